// Logging in without a click: by the web page's launch link, or by the ticket of the last account login.
// The link is as good as a pass code, so no part of it is logged.
#include "account/LoginDialog.h"

#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

#include <QCheckBox>
#include <QDebug>
#include <QPushButton>
#include <QTimer>

#include <utility>

void LoginDialog::slot_UpdateVer(bool newerVersion)
{
    if (newerVersion)
        return;
    showInFront(this);
    loginAutomaticallyIfDue();
}

void LoginDialog::showLogin()
{
    restoreAndRaise(this);
    loginAutomaticallyIfDue();
}

void LoginDialog::loginAutomaticallyIfDue()
{
    if (!afterLogout && (form.CBoxAutomaticLogon->isChecked() || !session().launchArg.isEmpty()))
        QTimer::singleShot(0, this, &LoginDialog::slot_auto_login);
}

void LoginDialog::slot_auto_login()
{
    qDebug() << "void LoginDialog::slot_auto_login()";
    if (!form.PButtonLogin->isEnabled())
        return;
    session().ticketId = storedTicket();

    if (!session().launchArg.isEmpty())
        return followLaunchLink(std::exchange(session().launchArg, {}));

    // The ticket is an account's, and means nothing to the other page.
    const LoginInput login = input();
    if (!session().ticketId.isEmpty() && login.kind == LoginKind::Account)
        sendLogin(login, {{"ticketId", session().ticketId}});
}

void LoginDialog::followLaunchLink(const QString& link)
{
    const auto parts = parseLaunchLink(link);
    if (!parts)
        return;
    callService(Service::Aas, "launchStatus", "queryLaunchStatus",
                {{"slsSn", parts->serialNumber}, {"slsStatus", "2"}, {"flag", "2"}}, this,
                &LoginDialog::slot_reply_modify_uuid);
    callService(Service::Aas, "system", "getContentByAes", {{"content", parts->encodedCourse}, {"type", "2"}},
                this, &LoginDialog::slot_reply_get_cipher_text);
}

void LoginDialog::slot_reply_modify_uuid(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        showToast(*error, this);
}

void LoginDialog::slot_reply_get_cipher_text(const QJsonObject& obj)
{
    if (const auto error = replyError(obj))
        return showToast(*error, this);
    const auto login = parseCourseLogin(replyBody(obj).value("content").toString());
    const bool userWasFaster = isHidden() || !form.PButtonLogin->isEnabled();
    if (!login || userWasFaster)
        return;

    fillCourseNumberPage(*login, {});
    showPage(LoginKind::CourseNumber);
    sendLogin({LoginKind::CourseNumber, login->courseNumber, login->passCode, {}}, {});
}
