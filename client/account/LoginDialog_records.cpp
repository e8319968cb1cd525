// The remembered logins and their two drop-down lists. Row n of a list is always record n.
#include "account/LoginDialog.h"

#include "account/login/LoginComboBox.h"
#include "foundation/session/SessionGlobals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

void LoginDialog::loadLoginRecords()
{
    if (!configuration().load())
        return;
    userRecords = configuration().userRecords();
    phoneRecords = configuration().phoneRecords();
}

void LoginDialog::reloadLoginRecords()
{
    loadLoginRecords();
    if (form.pushButtonPWLogin->isChecked())
        fillAccountList();
    else
        fillCourseNumberList();
}

void LoginDialog::saveLoginRecord()
{
    if (sentLogin.kind == LoginKind::Account) {
        const bool remember = form.CBoxRememberPassword->isChecked();
        configuration().saveOrUpdateUserRecord(sentLogin.name, remember ? sentLogin.password : QString(),
                                               remember, form.CBoxAutomaticLogon->isChecked(), true);
        userRecords = configuration().userRecords();
    } else {
        const QString alias = sentLogin.alias.isEmpty() ? session().nickName : sentLogin.alias;
        configuration().saveOrUpdatePhoneRecord(sentLogin.name, sentLogin.password, alias, true);
        phoneRecords = configuration().phoneRecords();
    }
}

/// The login just saved is the last record of its list.
void LoginDialog::appendCurrentLoginRow()
{
    if (sentLogin.kind == LoginKind::Account)
        listAccounts();
    else
        listCourseNumbers();
}

// --- Accounts

void LoginDialog::listAccounts()
{
    QStringList rows;
    for (const LoginUserRecord& record : qAsConst(userRecords))
        rows << record.Username;
    form.CBoxUser->setRows(rows);
}

void LoginDialog::fillAccountList()
{
    listAccounts();
    fillAccountPage(userRecords.value(configuration().lastLoginPosition()));
}

void LoginDialog::fillAccountPage(const LoginUserRecord& record)
{
    form.CBoxUser->setValue(record.Username);
    form.LEditPassword->setText(record.RememberPassword ? record.Password : QString());
    form.CBoxRememberPassword->setChecked(record.RememberPassword);
    form.CBoxAutomaticLogon->setChecked(record.AutoLogin);
}

void LoginDialog::on_CBoxUser_activated(int row)
{
    fillAccountPage(userRecords.value(row));
}

void LoginDialog::slot_comboxUser_IconClicke(int row)
{
    const QString username = userRecords.value(row).Username;
    configuration().removeUserRecord(username, true);
    userRecords = configuration().userRecords();

    if (form.CBoxUser->value() == username)
        fillAccountList();
    else
        listAccounts();
    form.CBoxUser->reopenPopup();
}

// --- Course numbers

void LoginDialog::listCourseNumbers()
{
    QStringList rows;
    for (const LoginPhoneRecord& record : qAsConst(phoneRecords))
        rows << courseRowText(record);
    form.comboSubjectNumber->setRows(rows);
}

void LoginDialog::fillCourseNumberList()
{
    listCourseNumbers();
    if (!phoneRecords.isEmpty())
        on_comboSubjectNumber_activated(0);
}

void LoginDialog::fillCourseNumberPage(const CourseLogin& login, const QString& alias)
{
    // The name comes last, since a change of the other two empties it.
    form.comboSubjectNumber->setValue(login.courseNumber);
    form.LEditVerifyNo->setText(login.passCode);
    form.lineEditName->setText(alias);
}

void LoginDialog::on_comboSubjectNumber_activated(int row)
{
    const LoginPhoneRecord record = phoneRecords.value(row);
    fillCourseNumberPage({record.PhoneNumber, record.veryfiNo}, record.alias);
}

void LoginDialog::slot_combox_IconClicke(int row)
{
    const LoginPhoneRecord record = phoneRecords.value(row);
    configuration().removePhoneRecord(record.PhoneNumber, record.veryfiNo, record.alias, true);
    phoneRecords = configuration().phoneRecords();

    if (form.comboSubjectNumber->value() == record.PhoneNumber) {
        fillCourseNumberPage({record.PhoneNumber, {}}, {});
        fillCourseNumberList();
    } else {
        listCourseNumbers();
    }
    form.comboSubjectNumber->reopenPopup();
}
