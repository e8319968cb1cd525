// Makes a new account and logs it in. When the run ends as accepted, the session values are the new user's.
#pragma once

#include "account/signup/CodeDialog.h"
#include "account/signup/SignupForms.h"

class RegisterDialog : public CodeDialog
{
    Q_OBJECT

public:
    explicit RegisterDialog(QWidget* parent = nullptr);

private slots:
    void on_pushButtonUserAgreement_clicked();
    void on_pushButtonRegister_clicked();
    void slot_register_reply_finished(const QJsonObject& obj, const PhoneClaim& sent);
    void slot_reply_login(const QJsonObject& obj);

private:
    std::optional<QString> codeRequestError(const QJsonObject& reply) const override;

    RegisterForm form{this};
};
