// Gives the account of a phone number a new password: checks the code, finds the user, stores the password.
#pragma once

#include "account/signup/CodeDialog.h"
#include "account/signup/SignupForms.h"

class PasswordResetDialog : public CodeDialog
{
    Q_OBJECT

public:
    explicit PasswordResetDialog(QWidget* parent = nullptr);
    ~PasswordResetDialog() override;

private slots:
    void on_pushButtonResetPassword_clicked();
    // Each step hands on what the code was checked for. The fields may have been edited since, and a number
    // read from them now would be one that nobody has proved to own.
    void slot_check_verify_number_reply_finished(const QJsonObject& obj, const PhoneClaim& checked);
    void slot_get_userInfo_reply_finished(const QJsonObject& obj, const PhoneClaim& checked);
    void slot_reset_password_reply_finished(const QJsonObject& obj);

private:
    std::optional<QString> codeRequestError(const QJsonObject& reply) const override;
    void warnOfShortPassword();

    PasswordResetForm form{this};
};
