/*
 * Shows the user from the session and changes one value at a time through saveUser, whose reply
 * slots update the session only after the service has accepted the value. A new head picture takes
 * a longer way: the view's poster is shown at once, written to a temporary file and uploaded, and
 * then its server path is saved like the other values. The password field holds a row of asterisks
 * except while it is edited or the eye button is on.
 */
#include "account/userInformationWidget.h"

#include "account/AccountFields.h"
#include "foundation/gates/SafePath.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/FilePicker.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/NetworkImageLabel.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/widgetImageCut.h"
#include "homepage/HomepageDialog.h"

#include <QDebug>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Its length is fixed, so the concealed field does not tell how long the password is.
const QString concealedPassword = "********";
const QString uploadFailed = "上传文件失败";
const QString passwordTooShort = "请输入6-20位密码！";

bool isIssuedAccount()
{
    return session().role == RoleDistributed;
}

// The phone number becomes part of a path, so a name that isSafeFileName refuses gives way to a
// fixed one.
QString uploadFilePath()
{
    const QString name = session().phone + ".png";
    return uploadTempFile(isSafeFileName(name) ? name : "head.png");
}

std::optional<QString> nameError(const QString& name)
{
    if (!DataCenter::instance()->isTextAllowed(name))
        return "姓名有敏感词";
    if (name.isEmpty())
        return "请输入姓名";
    if (name.size() < field::minNameLength)
        return "用户名不能小于2位";
    return std::nullopt;
}

std::optional<QString> passwordError(const QString& password)
{
    if (password.isEmpty())
        return "请输入密码";
    if (password.size() < field::minPasswordLength)
        return passwordTooShort;
    if (!password.contains(QRegularExpression(field::lettersAndDigits)))
        return "密码格式有误";
    return std::nullopt;
}

} // namespace

userInformationWidget::userInformationWidget(QWidget* parent) : QWidget(parent)
{
    form.name.edit->setText(session().nickName);
    form.labelPhoneNo->setText(session().phone);
    for (QLabel* label : {form.labelPhoneCaption, form.labelPhoneNo})
        label->setHidden(isIssuedAccount());
    concealPassword();

    connectForm();
    // Connected before load, so that a picture delivered at once is not missed.
    connect(&headLoader, &PictureLoader::loaded, this, &userInformationWidget::slot_GetIconImg);
    headLoader.load(session().headImg);
}

userInformationWidget::~userInformationWidget()
{
    // The field still signals when it loses the focus, which is after this part of the object is gone.
    form.password.edit->disconnect(this);
}

void userInformationWidget::connectForm()
{
    using Page = userInformationWidget;
    connectClicks(this, {
                            {form.pushButtonFile, &Page::on_pushButtonFile_clicked},
                            {form.pushButtonAdd, &Page::on_pushButtonAdd_clicked},
                            {form.pushButtonDown, &Page::on_pushButtonDown_clicked},
                            {form.PButtonOk, &Page::on_PButtonOk_clicked},
                            {form.PButtonCancel, &Page::on_PButtonCancel_clicked},
                            {form.name.modify, &Page::on_pushButtonModifyUserName_clicked},
                            {form.name.cancel, &Page::on_pushButtonCancelUserName_clicked},
                            {form.name.set, &Page::on_pushButtonSetUserName_clicked},
                            {form.password.modify, &Page::on_pushButtonModifyPassword_clicked},
                            {form.password.cancel, &Page::on_pushButtonCancelPassword_clicked},
                            {form.password.set, &Page::on_pushButtonSetPassword_clicked},
                            {form.pushButtonShowEye, &Page::on_pushButtonShowEye_clicked},
                        });
    connect(form.password.edit, &QLineEdit::editingFinished, this,
            &Page::on_lineEditPassword_editingFinished);
    connect(form.pushButtonHelp, &QPushButton::toggled, form.widgetHelpTips, &QWidget::setVisible);

    widgetImageCut* view = form.widgetFile;
    // The cut button and PButtonOk both call sendPoster; the picture comes back through
    // signal_PosterSend, whose slot uploads it.
    connect(form.pushButtonCut, &QPushButton::clicked, view, &widgetImageCut::sendPoster);
    connect(view, &widgetImageCut::signal_PosterSend, this, &Page::slot_widgetFile_PosterSend);
    // Queued: the picker must not run inside the view's mouse handler, for the view may be deleted meanwhile.
    connect(view, &widgetImageCut::signal_uploadImg, this, &Page::on_pushButtonFile_clicked,
            Qt::QueuedConnection);
}

void userInformationWidget::slot_SelfLogin()
{
    qDebug() << "userInformationWidget::slot_SelfLogin";
    emit signal_SelfLogin();
    close();
}

// The slot is a parameter so that picture, name and password share one request; Sent is deduced as
// QPixmap or QString. The lambda copies `sent`, because the caller's variable is gone when the
// reply comes.
template <class Sent>
void userInformationWidget::saveUser(const QString& key, const QString& value, const Sent& sent,
                                     void (userInformationWidget::*slot)(const QJsonObject&, const Sent&))
{
    callService(Service::Aas, "user", "saveOrUpdate", {{"uiId", session().uiId}, {key, value}, {"flag", "2"}},
                this, [this, sent, slot](const QJsonObject& obj) { (this->*slot)(obj, sent); });
}

// --- The head picture

void userInformationWidget::slot_GetIconImg(const QPixmap& pix)
{
    form.labelPhoto->setImage(headOrDefault(pix));
    emit signal_update_head_image();
}

void userInformationWidget::on_pushButtonFile_clicked()
{
    const QString path = pickPictureToOpen(this);
    if (path.isEmpty())
        return;
    if (isOversizedPicture(path))
        return toastOnHomepage("图片大小超过10M");
    form.widgetFile->setImage(path);
    // The view is asked rather than the path, so the label stays as long as the view holds no
    // image.
    form.labelNoPicture->setHidden(form.widgetFile->hasImage());
}

void userInformationWidget::on_pushButtonAdd_clicked()
{
    form.widgetFile->zoom(false);
}

void userInformationWidget::on_pushButtonDown_clicked()
{
    form.widgetFile->zoom(true);
}

void userInformationWidget::on_PButtonOk_clicked()
{
    // The poster signal is connected directly, so when sendPoster emits a picture,
    // slot_widgetFile_PosterSend has stored it in posterPixmap before the test below.
    form.widgetFile->sendPoster();
    if (posterPixmap.isNull())
        toastOnHomepage("设置图像为空，请先上传");
}

void userInformationWidget::on_PButtonCancel_clicked()
{
    emit signal_back_to_course();
    form.widgetFile->clearImage();
    form.labelNoPicture->show();
}

void userInformationWidget::slot_widgetFile_PosterSend(const QPixmap& pp)
{
    if (pp.isNull())
        return;
    posterPixmap = pp;
    // An older head picture that is still loading could otherwise arrive later and replace the new
    // one in the label.
    headLoader.cancel();
    form.labelPhoto->setImage(pp);

    // Kept in a member because the file is deleted only when the reply to the save arrives.
    uploadTempPath = uploadFilePath();
    if (!savePicture(pp.toImage(), uploadTempPath))
        return toastOnHomepage(uploadFailed);
    uploadFile(QFileInfo(uploadTempPath).fileName(), uploadTempPath, this,
               [this, pp](const QJsonObject& obj) { slot_upload_file_reply(obj, pp); });
}

// The upload only delivers the file; the user's data changes with the saveUser request made here,
// so a failed upload leaves the old head in the session.
void userInformationWidget::slot_upload_file_reply(const QJsonObject& obj, const QPixmap& sent)
{
    if (const auto error = replyError(obj, uploadFailed))
        return toastOnHomepage(*error);
    const QString uploadedPath = obj["filename"].toString();
    if (uploadedPath.isEmpty())
        return toastOnHomepage(uploadFailed);
    saveUser("headimg", uploadedPath, sent, &userInformationWidget::slot_request_submit_photo_reply_finished);
}

void userInformationWidget::slot_request_submit_photo_reply_finished(const QJsonObject& obj,
                                                                     const QPixmap& sent)
{
    // Done before the reply is judged, so the file goes on failure as well as on success.
    QFile::remove(uploadTempPath);
    if (const auto error = replyError(obj, uploadFailed))
        return toastOnHomepage(*error);
    const QJsonValue headImg = replyBody(obj).value("headimg");
    if (!headImg.isString())
        return;

    // The session changes before the signal, so that a receiver which reads session().headImg gets
    // the new path. The pixmap is stored under the path from this reply, not under the one that
    // was sent.
    session().headImg = headImg.toString();
    PictureLoader::store(session().headImg, sent);
    emit signal_update_head_image();
    toastOnHomepage("修改成功");
}

// --- The name

void userInformationWidget::on_pushButtonModifyUserName_clicked()
{
    if (isIssuedAccount())
        return toastOnHomepage("机构分发的用户不允许修改姓名");
    form.name.setEditing(true);
}

void userInformationWidget::on_pushButtonCancelUserName_clicked()
{
    form.name.edit->setText(session().nickName);
    form.name.setEditing(false);
}

void userInformationWidget::on_pushButtonSetUserName_clicked()
{
    const QString name = form.name.edit->text();
    if (const auto error = nameError(name))
        return toastOnHomepage(*error);
    saveUser("nickName", name, name, &userInformationWidget::slot_modify_username_reply_finished);
}

// Either way the field ends up with the session's name. If the session holds "Blue" and a change
// to "Green" is refused, the field returns to "Blue" and stays open for editing; if it is
// accepted, the session takes "Green" first and editing ends.
void userInformationWidget::slot_modify_username_reply_finished(const QJsonObject& obj, const QString& sent)
{
    if (const auto error = replyError(obj)) {
        toastOnHomepage(*error);
    } else {
        session().nickName = sent;
        form.name.setEditing(false);
    }
    form.name.edit->setText(session().nickName);
}

// --- The password

void userInformationWidget::on_pushButtonModifyPassword_clicked()
{
    if (isIssuedAccount())
        return showNotice("机构分发的用户不允许修改密码");
    form.pushButtonShowEye->hide();
    form.password.edit->setEchoMode(QLineEdit::Password);
    form.password.edit->setText(session().userPwd);
    form.password.setEditing(true);
    // With everything selected, the first key typed replaces the whole old password.
    form.password.edit->selectAll();
}

void userInformationWidget::on_pushButtonCancelPassword_clicked()
{
    concealPassword();
    form.password.setEditing(false);
}

void userInformationWidget::on_pushButtonSetPassword_clicked()
{
    const QString password = form.password.edit->text();
    if (const auto error = passwordError(password))
        return toastOnHomepage(*error);
    saveUser("userPwd", password, password, &userInformationWidget::slot_modify_password_reply_finished);
}

void userInformationWidget::slot_modify_password_reply_finished(const QJsonObject& obj, const QString& sent)
{
    concealPassword();
    if (const auto error = replyError(obj))
        return toastOnHomepage(*error);
    // Taken from `sent`, because the field holds only asterisks since concealPassword ran above.
    session().userPwd = sent;
    form.password.setEditing(false);
    toastOnHomepage("修改成功");
}

void userInformationWidget::on_pushButtonShowEye_clicked()
{
    // clicked comes after the button has toggled, so isChecked is the new state. The button is
    // hidden during editing, so a click cannot overwrite a half-typed password.
    form.password.edit->setText(form.pushButtonShowEye->isChecked() ? session().userPwd : concealedPassword);
}

// Fires on Return and when the field loses the focus. It only warns;
// on_pushButtonSetPassword_clicked makes the check that stops a request.
void userInformationWidget::on_lineEditPassword_editingFinished()
{
    if (form.password.edit->text().size() < field::minPasswordLength)
        toastOnHomepage(passwordTooShort);
}

// Returns the field to its resting state and discards what was typed. The asterisks go in before
// the echo mode becomes Normal, for after that the field shows its text as it is. setChecked does
// not emit clicked, so switching the eye off does not run its slot.
void userInformationWidget::concealPassword()
{
    form.password.edit->setText(concealedPassword);
    form.password.edit->setEchoMode(QLineEdit::Normal);
    form.password.edit->setEnabled(false);
    form.pushButtonShowEye->setChecked(false);
    form.pushButtonShowEye->show();
}
