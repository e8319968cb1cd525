/*
 * Runs the reset as a chain of service calls in which each reply handler starts the next call, and
 * the last one accepts the dialog. An error at any step shows a toast and leaves the window open
 * with its fields as they are. Beside the chain, a warning about the length of the password can
 * appear while the user is still typing.
 */
#include "account/signup/PasswordResetDialog.h"

#include "foundation/net/Service.h"
#include "foundation/widgets/Notices.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>

PasswordResetDialog::PasswordResetDialog(QWidget* parent) : CodeDialog(parent)
{
    // `form` is a member with an initializer, so its widgets exist before this body runs, and the
    // base class may keep its address.
    connectCodeForm(form, "1");
    connect(form.pushButtonClose, &QPushButton::clicked, this, &PasswordResetDialog::slot_reject);
    connect(form.pushButtonResetPassword, &QPushButton::clicked, this,
            &PasswordResetDialog::on_pushButtonResetPassword_clicked);
    // The form has no default button, so Enter in the password field reaches the reset button only
    // through this connection.
    connect(form.lineEditInputPassword, &QLineEdit::returnPressed, form.pushButtonResetPassword,
            &QPushButton::click);

    connect(form.lineEditInputPhoneNO, &QLineEdit::editingFinished, this,
            &PasswordResetDialog::warnOfShortPassword);
    // A field that is filled to its maximum length counts as finished, so the warning need not
    // wait for the user to leave it.
    for (QLineEdit* edit : {form.lineEditInputPhoneNO, form.lineEditInputVerifyNO}) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
            if (text.size() == edit->maxLength())
                warnOfShortPassword();
        });
    }
}

PasswordResetDialog::~PasswordResetDialog()
{
    // The field still signals when it loses the focus, which is after this part of the object is gone.
    form.lineEditInputPhoneNO->disconnect(this);
}

std::optional<QString> PasswordResetDialog::codeRequestError(const QJsonObject& reply) const
{
    return replyError(reply, "获取验证码失败");
}

void PasswordResetDialog::warnOfShortPassword()
{
    // Closing the window also ends the editing of a field.
    if (!isVisible())
        return;
    const PhoneClaim typed = claim();
    // Stays silent until all three fields hold something, so nobody is warned about a password not
    // yet typed.
    if (typed.phone.isEmpty() || typed.code.isEmpty() || typed.password.isEmpty())
        return;
    if (const auto error = resetPasswordLengthError(typed.password))
        showToast(*error, this);
}

void PasswordResetDialog::on_pushButtonResetPassword_clicked()
{
    // Taken once and then passed by value through the lambdas, so edits made during a call change
    // neither the number nor the password that is stored.
    const PhoneClaim typed = claim();
    if (const auto error = resetError(typed))
        return showToast(*error, this);
    callService(
        Service::Cds, "sysCode", "checkCode", {{"code", typed.code}, {"phone", typed.phone}}, this,
        [this, typed](const QJsonObject& obj) { slot_check_verify_number_reply_finished(obj, typed); });
}

void PasswordResetDialog::slot_check_verify_number_reply_finished(const QJsonObject& obj,
                                                                  const PhoneClaim& checked)
{
    if (const auto error = replyError(obj))
        return showToast(*error, this);
    callService(
        Service::Aas, "user", "findUserByNameOrPhone", {{"nickName", checked.phone}}, this,
        [this, checked](const QJsonObject& reply) { slot_get_userInfo_reply_finished(reply, checked); });
}

void PasswordResetDialog::slot_get_userInfo_reply_finished(const QJsonObject& obj, const PhoneClaim& checked)
{
    if (const auto error = replyError(obj))
        return showToast(*error, this);
    const QJsonArray users = replyBody(obj).value("rows").toArray();
    // An empty list is not an error to replyError(), and first() below requires at least one
    // element.
    if (users.isEmpty())
        return showToast("网络异常，请求失败", this);

    // The uiId names the existing user to change. RegisterDialog calls the same method with
    // another flag and without a uiId to make a new one.
    callService(Service::Aas, "user", "saveOrUpdate",
                {{"flag", "2"}, {"uiId", jsonInt(users.first()["uiId"])}, {"userPwd", checked.password}},
                this, &PasswordResetDialog::slot_reset_password_reply_finished);
}

void PasswordResetDialog::slot_reset_password_reply_finished(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showToast(*error, this);
    showToast("找回密码成功", this);
    accept();
}
