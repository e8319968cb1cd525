/*
 * Fills the settings menu from the session and the stored hot keys, and writes the keys back when
 * the menu is closed from their page. While the menu is open, the two buttons, the combo box and
 * the check box are the only place that holds the edited keys. A new key for undo or clear is
 * captured by the message box in session().tips, which answers through signal_HotKeyUse with the
 * id it was given. Logging out and a login elsewhere close the menu without storing.
 */
#include "account/MenuSetWidget.h"

#include "BuildSettings.h"
#include "foundation/config/ConfigureManage.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"
#include "foundation/widgets/Window.h"
#include "platform/HotKey.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

namespace {

// These ids go to the message box with a capture and come back with the key, where buttonOf turns
// them into the button to change.
constexpr WM_HOTKEY_ID undoKeyId = 1;
constexpr WM_HOTKEY_ID clearKeyId = 2;

// Stands in when no record is stored, and is what the reset button shows. Resetting only changes
// the widgets, so nothing is written before the menu is closed.
const HotKeyRecord defaultHotKeys{"Ctrl+Return", "Ctrl+Z", "Del", "false"};

/// The capture also confirms what it shows when it has no key.
bool isKey(const QString& captured)
{
    return !captured.isEmpty() && captured != MessageTips::hotKeyTakenText &&
           captured != MessageTips::noHotKeyText;
}

// A button would take the "&" of "Ctrl+&" for a mnemonic.
void showKey(QPushButton* button, QString key)
{
    // "Ctrl+&" is set as "Ctrl+&&" and appears as "Ctrl+&".
    button->setText(key.replace("&", "&&"));
}

// Undoes the doubling of showKey. Read the buttons through this, or a key with "&" would be stored
// and compared in its doubled form.
QString keyOf(const QPushButton* button)
{
    return button->text().replace("&&", "&");
}

} // namespace

MenuSetWidget::MenuSetWidget(QWidget* parent, int centerX, int centerY) : QWidget(parent)
{
    makeFrameless(this, this);
    // move() places the top left corner, so half the size is taken off: a menu 600 wide, centred
    // on 1000, starts at 700.
    move(centerX - width() / 2, centerY - height() / 2);
    form.le_Username->setText(session().nickName);
    // Runs before the combo box is connected below, so filling in the stored keys does not try to
    // register a hot key.
    showHotKeys(configuration().readHotKeyRecords().value(0, defaultHotKeys));

    using Self = MenuSetWidget;
    connectClicks(this, {
                            {form.pushButtonClose, &Self::on_pushButtonClose_clicked},
                            {form.pbLogOut, &Self::on_pbLogOut_clicked},
                            {form.pbHotKeyCancel, &Self::on_pbHotKeyCancel_clicked},
                            {form.pbHotKeyDel, &Self::on_pbHotKeyDel_clicked},
                            {form.pbResetDefault, &Self::on_pbResetDefault_clicked},
                            {form.pbForhelp, &Self::on_pbForhelp_clicked},
                        });
    connect(form.cb_SendMsg, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MenuSetWidget::on_cb_SendMsg_currentIndexChanged);
    connect(this, &MenuSetWidget::signal_SelfLogin, session().tips, &MessageTips::slot_SelfLogin);
    connect(session().tips, &MessageTips::signal_HotKeyUse, this, &MenuSetWidget::slot_HotKeyUse);

    // Connected before the load starts, so the picture cannot arrive unheard.
    connect(&headLoader, &PictureLoader::loaded, this, &MenuSetWidget::slot_GetIconImg);
    headLoader.load(session().headImg);
}

void MenuSetWidget::slot_GetIconImg(const QPixmap& pix)
{
    form.labelPhoto->setImage(headOrDefault(pix));
    emit signal_update_head_image();
}

void MenuSetWidget::on_pbForhelp_clicked()
{
    QDesktopServices::openUrl(QUrl(QString("http://%1/page/helpCenter.html").arg(build::helpHost)));
}

// --- The ways out

void MenuSetWidget::on_pushButtonClose_clicked()
{
    storeHotKeys();
    close();
}

void MenuSetWidget::on_pbLogOut_clicked()
{
    // A close from code is not spontaneous, so closeEvent stores no hot keys here. The mask is
    // lifted before the logout is announced.
    close();
    emit Signal_LogOUt();
}

void MenuSetWidget::slot_SelfLogin()
{
    // Emitted before the close, so the message box hears of the login elsewhere while the menu
    // still stands.
    emit signal_SelfLogin();
    close();
}

// Only a close that comes from the window system stores the keys here. The close button has stored
// them already by then, and the other ways out are meant to leave them alone.
void MenuSetWidget::closeEvent(QCloseEvent* event)
{
    // Alt+F4 is the close button.
    if (event->spontaneous())
        storeHotKeys();
    emit Signal_ShowMask(false);
}

// --- Hot keys

void MenuSetWidget::showHotKeys(const HotKeyRecord& keys)
{
    showKey(form.pbHotKeyCancel, keys.hotKeyCancel);
    showKey(form.pbHotKeyDel, keys.hotKeyDel);
    // findData gives -1 for a key that the box does not offer, and the first entry is taken
    // instead.
    form.cb_SendMsg->setCurrentIndex(std::max(0, form.cb_SendMsg->findData(keys.sendMsg)));
    form.checkBox->setChecked(keys.checkConflict == "true");
}

void MenuSetWidget::storeHotKeys()
{
    // On the other pages the stored record stays as it was.
    if (form.stackedWidgetMenuSet->currentWidget() != form.pageHotKeySet)
        return;
    configuration().writeHotKeyRecord(sendKey(), keyOf(form.pbHotKeyCancel), keyOf(form.pbHotKeyDel),
                                      form.checkBox->isChecked() ? "true" : "false");
}

void MenuSetWidget::on_pbResetDefault_clicked()
{
    showHotKeys(defaultHotKeys);
}

void MenuSetWidget::on_cb_SendMsg_currentIndexChanged(int)
{
    // Drops the last part of the key: "Ctrl+Return" leaves "Ctrl", and a plain "Return" leaves an
    // empty modifier.
    const QString modifier = sendKey().section('+', 0, -2);
    // With the check box off, registerHotKey is not even called, so no conflict is looked for.
    if (!form.checkBox->isChecked() || session().tips->registerHotKey(modifier, platform::enterKey))
        return;
    // Not waited for: the combo box is in the middle of its own event, and may be deleted while the box is
    // open.
    session().tips->setMessage(MessageTips::hotKeyTakenText, "确定", {}, 0, false);
    session().tips->showWithoutWaiting();
}

void MenuSetWidget::on_pbHotKeyCancel_clicked()
{
    captureHotKey(undoKeyId);
}

void MenuSetWidget::on_pbHotKeyDel_clicked()
{
    captureHotKey(clearKeyId);
}

// Blocks until the box is closed. The new key does not come from exec() but through
// slot_HotKeyUse, and the button's present key is the first message shown.
void MenuSetWidget::captureHotKey(WM_HOTKEY_ID id)
{
    MessageTips* box = session().tips;
    box->setHotKeyMode("请直接在键盘上输入新的快捷键", id, form.checkBox->isChecked());
    box->setMessage(keyOf(buttonOf(id)), "确定", "取消", 0, true);
    box->exec();
}

void MenuSetWidget::slot_HotKeyUse(WM_HOTKEY_ID wmId, const QString& strKey)
{
    // An id that belongs to neither button gives null, and the answer is ignored.
    QPushButton* button = buttonOf(wmId);
    if (button && isKey(strKey) && isHotKeyFree(strKey))
        showKey(button, strKey);
}

QPushButton* MenuSetWidget::buttonOf(WM_HOTKEY_ID id) const
{
    if (id == undoKeyId)
        return form.pbHotKeyCancel;
    return id == clearKeyId ? form.pbHotKeyDel : nullptr;
}

QString MenuSetWidget::sendKey() const
{
    return form.cb_SendMsg->currentData().toString();
}

// The button's own present key counts as taken too, so confirming it unchanged changes nothing.
// With "Ctrl+Z" on undo, the same key for clear is refused and clear keeps its old one.
bool MenuSetWidget::isHotKeyFree(const QString& key) const
{
    return key != keyOf(form.pbHotKeyCancel) && key != keyOf(form.pbHotKeyDel) && key != sendKey();
}
