/*
 * Handles the phone, code and password fields that two windows share, from typing a number to the
 * reply about the code. Editing the number enables or disables the code button; a click on it
 * starts the countdown and calls the service, and an error in the reply stops the countdown again.
 * What counts as an error is left to the derived class through codeRequestError().
 */
#include "account/signup/CodeDialog.h"

#include "account/AccountFields.h"
#include "account/LoginDialog.h"
#include "account/signup/CountdownButton.h"
#include "account/signup/SignupForms.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"

#include <QLineEdit>

void CodeDialog::connectCodeForm(const CodeForm& form, const QString& codeType)
{
    // Only the address is kept, so the form must live as long as these slots can run. claim() and
    // the slots use it unchecked, so nothing may call them earlier.
    m_fields = &form;
    m_codeType = codeType;
    connect(form.pushButtonReturn, &QPushButton::clicked, this, &CodeDialog::slot_reject);
    connect(form.lineEditInputPhoneNO, &QLineEdit::textChanged, this,
            &CodeDialog::on_lineEditInputPhoneNO_textChanged);
    // When a count ends, the button enables itself whatever the field holds. This checks the
    // number again and disables the button if it is not valid.
    connect(form.pushButtonGetVerifyNO, &CountdownButton::ranOut, this,
            &CodeDialog::on_lineEditInputPhoneNO_textChanged);
    connect(form.pushButtonGetVerifyNO, &QPushButton::clicked, this,
            &CodeDialog::on_pushButtonGetVerifyNO_clicked);
}

PhoneClaim CodeDialog::claim() const
{
    return {m_fields->lineEditInputPhoneNO->text().trimmed(),
            m_fields->lineEditInputVerifyNO->text().trimmed(),
            m_fields->lineEditInputPassword->text().trimmed()};
}

void CodeDialog::slot_reject()
{
    // Closes this window before the login window appears; there may be no login window, hence the
    // test.
    reject();
    if (session().loginDialog)
        session().loginDialog->showLogin();
}

void CodeDialog::on_lineEditInputPhoneNO_textChanged()
{
    // Also during a count: who mistyped his number need not wait for it.
    m_fields->pushButtonGetVerifyNO->setEnabled(!field::phoneError(claim().phone));
}

void CodeDialog::on_pushButtonGetVerifyNO_clicked()
{
    const QString phone = claim().phone;
    if (const auto error = field::phoneError(phone))
        return showToast(*error, this);
    // Done before start() disables the button, because Qt hands the focus of a widget being
    // disabled to the next one in the tab order.
    m_fields->lineEditInputVerifyNO->setFocus();
    m_fields->pushButtonGetVerifyNO->start();
    callService(Service::Cds, "sysCode", "putCode", {{"phone", phone}, {"type", m_codeType}}, this,
                &CodeDialog::slot_get_verify_number_reply_finished);
}

void CodeDialog::slot_get_verify_number_reply_finished(const QJsonObject& obj)
{
    // The count began with the request, not with this reply. After an error it is ended early, so
    // the user can ask again at once.
    if (const auto error = codeRequestError(obj)) {
        showToast(*error, this);
        m_fields->pushButtonGetVerifyNO->stop();
    }
}
