// What the registration and password-reset windows both do: have a code sent to a phone, and lead back to the
// login window.
#pragma once

#include "account/signup/SignupRules.h"

#include <QDialog>

struct CodeForm;

class CodeDialog : public QDialog
{
    Q_OBJECT

protected:
    using QDialog::QDialog;

    /// Called once by the constructor of the window that owns `form`. `codeType` tells the service what for.
    void connectCodeForm(const CodeForm& form, const QString& codeType);

    /// What is in the three fields now, trimmed.
    PhoneClaim claim() const;

    /// What to show when no code was sent; nothing when one was.
    virtual std::optional<QString> codeRequestError(const QJsonObject& reply) const = 0;

protected slots:
    void slot_reject();

private slots:
    void on_lineEditInputPhoneNO_textChanged();
    void on_pushButtonGetVerifyNO_clicked();
    void slot_get_verify_number_reply_finished(const QJsonObject& obj);

private:
    const CodeForm* m_fields = nullptr;
    QString m_codeType;
};
