// The message box, which can also capture a hot key. The shared one is session().tips; most callers use it
// through Notices.h.
#pragma once

#include "foundation/widgets/MessageTipsForm.h"

#include <QDialog>
#include <QTimer>

using WM_HOTKEY_ID = int;

class MessageTips : public QDialog
{
    Q_OBJECT

public:
    /// What the capture shows in place of a key combination.
    static inline const QString hotKeyTakenText = "热键已被占用";
    static inline const QString noHotKeyText = "无";

    explicit MessageTips(QWidget* parent = nullptr);

    /// Fills and centres the box without showing it. An empty `okText` hides the button row, an empty
    /// `cancelText` the cancel button; a positive `autoCloseMs` rejects the box after that time.
    void setMessage(const QString& content, const QString& okText, const QString& cancelText, int autoCloseMs,
                    bool showCancel);
    void showCentered();

    /// Runs the box modally, also while it already runs: the new message then takes the place of the old,
    /// whose run ends as rejected when the box closes. A notice that closes by itself joins such a run and
    /// returns.
    int exec() override;
    void showWithoutWaiting();

    /// Makes the next message capture a key combination, until the box closes.
    void setHotKeyMode(const QString& title, WM_HOTKEY_ID id, bool checkConflict);
    /// Whether the system accepts the hot key; it is released again at once. `modifiers` is a text such as
    /// "Shift+Ctrl", `key` the system's code of the key.
    bool registerHotKey(const QString& modifiers, int key);

    void setVisible(bool visible) override;

signals:
    void signal_HotKeyUse(WM_HOTKEY_ID wmId, const QString& strKey);
    void signal_closed(QPrivateSignal);

public slots:
    void slot_reject();
    void slot_SelfLogin() { reject(); }
    void on_PButtonOk_clicked();
    void on_PButtonCancel_clicked() { reject(); }
    void on_PButtonClose_clicked() { reject(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showModally();
    void leaveHotKeyMode();

    MessageTipsForm form{this};
    QTimer autoClose{this};
    int messageNumber = 0;
    bool running = false;
    bool hotKeyMode = false;
    bool checkConflict = false;
    WM_HOTKEY_ID hotKeyId = 0;
    int hotKeyMessageNumber = 0;
};
