/*
 * Sends the registration, logs in with the same phone and password once it succeeds, and stores
 * the login reply before accepting. Each reply handler shows an error as a toast and returns, so
 * the dialog is accepted only after both calls have succeeded. The code request and the reading of
 * the phone, code and password fields come from CodeDialog.
 */
#include "account/signup/RegisterDialog.h"

#include "account/LoginSession.h"
#include "account/signup/UserAgreementDialog.h"
#include "foundation/net/Service.h"
#include "foundation/widgets/Notices.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

RegisterDialog::RegisterDialog(QWidget* parent) : CodeDialog(parent)
{
    connectCodeForm(form, "sendRegistered");
    connect(form.pushButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(form.pushButtonLogin, &QPushButton::clicked, this, &QDialog::reject);
    connect(form.pushButtonUserAgreement, &QPushButton::clicked, this,
            &RegisterDialog::on_pushButtonUserAgreement_clicked);
    connect(form.pushButtonRegister, &QPushButton::clicked, this,
            &RegisterDialog::on_pushButtonRegister_clicked);
}

std::optional<QString> RegisterDialog::codeRequestError(const QJsonObject& reply) const
{
    const auto error = replyError(reply, "网络异常，获取验证码失败");
    // The service's text about a failed signature check is shown as a wrong code instead. The
    // match is on the exact text. An empty optional equals no text, so a reply without an error
    // still returns nothing.
    return error == "签名校验失败" ? "验证码错误" : error;
}

void RegisterDialog::on_pushButtonUserAgreement_clicked()
{
    UserAgreementDialog agreement;
    // exec() waits here in an event loop of its own. If this window finishes meanwhile, the
    // agreement is rejected too and exec() returns; otherwise it would stay open by itself.
    connect(this, &QDialog::finished, &agreement, &QDialog::reject);
    agreement.exec();
}

void RegisterDialog::on_pushButtonRegister_clicked()
{
    const QString name = form.lineEditInputName->text().trimmed();
    // A copy of the fields at the time of the click. The login after the registration uses it,
    // because the fields may hold something else by then.
    const PhoneClaim sent = claim();
    if (const auto error = registrationError(name, sent, form.checkBoxAgreement->isChecked()))
        return showToast(*error, this);

    const QJsonObject params{{"nickName", name},         {"phone", sent.phone}, {"captcha", sent.code},
                             {"userPwd", sent.password}, {"flag", "1"},         {"isManager", "0"},
                             {"registerType", "2"}};
    callService(Service::Aas, "user", "saveOrUpdate", params, this,
                [this, sent](const QJsonObject& obj) { slot_register_reply_finished(obj, sent); });
}

void RegisterDialog::slot_register_reply_finished(const QJsonObject& obj, const PhoneClaim& sent)
{
    if (const auto error = replyError(obj))
        return showToast(*error, this);
    showToast("注册成功", this);
    // Logs in by phone number, not by the name just registered.
    callService(Service::Aas, "user", "login", loginParams(LoginKind::Account, sent.phone, sent.password),
                this, &RegisterDialog::slot_reply_login);
}

void RegisterDialog::slot_reply_login(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showToast(*error, this);
    // Stored before accept(), so that whoever waits for the accepted result finds the session
    // values in place.
    storeLoginReply(replyBody(obj), LoginKind::Account);
    accept();
}
