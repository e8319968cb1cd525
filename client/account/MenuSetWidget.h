// The settings menu: the account with its logout button, the hot keys, and the about page. Changed hot keys
// are stored when the menu is closed from their page.
#pragma once

#include "account/settings/MenuSetForm.h"
#include "foundation/net/PictureLoader.h"
#include "foundation/widgets/MessageTips.h"

struct HotKeyRecord;

class MenuSetWidget : public QWidget
{
    Q_OBJECT

public:
    /// Stands centred on the given point of the screen.
    MenuSetWidget(QWidget* parent, int centerX, int centerY);

signals:
    void Signal_ShowMask(bool bState);
    void signal_update_head_image();
    void Signal_LogOUt();
    void signal_SelfLogin();

public slots:
    void slot_SelfLogin();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slot_GetIconImg(const QPixmap& pix);
    void on_pbLogOut_clicked();
    void on_cb_SendMsg_currentIndexChanged(int index);
    void on_pbHotKeyCancel_clicked();
    void on_pbHotKeyDel_clicked();
    void on_pbResetDefault_clicked();
    void slot_HotKeyUse(WM_HOTKEY_ID wmId, const QString& strKey);
    void on_pbForhelp_clicked();
    void on_pushButtonClose_clicked();

private:
    void showHotKeys(const HotKeyRecord& keys);
    void storeHotKeys();
    void captureHotKey(WM_HOTKEY_ID id);
    QPushButton* buttonOf(WM_HOTKEY_ID id) const;
    QString sendKey() const;
    bool isHotKeyFree(const QString& key) const;

    MenuSetForm form{this};
    PictureLoader headLoader{this};
};
