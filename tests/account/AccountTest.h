// The fixture of the account tests: a development server, and a login window that is worked as a user does.
#pragma once

#include "account/LoginDialog.h"
#include "foundation/session/SessionGlobals.h"
#include "homepage/HomepageDialog.h"
#include "support/ServerTest.h"
#include "support/Ui.h"

class AccountTest : public ServerTest
{
protected:
    ~AccountTest() override;

    /// Ends what is open and shows a new login window, as the next start of the client does.
    void start();
    static LoginDialog* login() { return session().loginDialog; }
    static bool isAtHomepage() { return session().homepage && session().homepage->isVisible(); }

    /// Replaces the text of a line edit or combo box by typing.
    static void fill(const QObject* window, const QString& name, const QString& text);
    static void submitAccount(const QString& name, const QString& password = seed::password);
    static void submitCourseNumber(const QString& number, const QString& passCode, const QString& alias = {});
    /// Logs in from the current login window and waits for the homepage.
    static void logIn(const seed::User& user);

    /// Announces another client of the session's user. True once this one has been thrown out.
    bool isThrownOutByAnotherClient();

private:
    static void closeEverything();
};
