#include "AccountTest.h"

#include "account/SinglePointLogin.h"
#include "chat/ChatClient.h"
#include "devserver/relays/RelayServer.h"
#include "foundation/session/Files.h"
#include "foundation/widgets/MessageTips.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>

AccountTest::~AccountTest()
{
    closeEverything();
    QFile::remove(dataDirectory() + "config.data");
    session().settings->remove("set/ticketId");
}

void AccountTest::closeEverything()
{
    session().tips->reject();
    delete session().homepage;
    delete session().loginDialog;
    ChatClient::ClearSession();
    session().uiId = -1;
    session().ticketId.clear();
}

void AccountTest::start()
{
    closeEverything();
    session().loginDialog = new LoginDialog;
    login()->slot_UpdateVer(false);
}

void AccountTest::fill(const QObject* window, const QString& name, const QString& text)
{
    QWidget* widget = child(window, name);
    widget->setFocus();
    auto* box = qobject_cast<QComboBox*>(widget);
    QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(widget);
    edit->clear();
    typeText(edit, text);
}

void AccountTest::submitAccount(const QString& name, const QString& password)
{
    click(login(), "pushButtonPWLogin");
    fill(login(), "CBoxUser", name);
    fill(login(), "LEditPassword", password);
    click(login(), "PButtonLogin");
}

void AccountTest::submitCourseNumber(const QString& number, const QString& passCode, const QString& alias)
{
    click(login(), "pushButtonSMLogin");
    fill(login(), "comboSubjectNumber", number);
    fill(login(), "LEditVerifyNo", passCode);
    fill(login(), "lineEditName", alias);
    click(login(), "PButtonLogin");
}

void AccountTest::logIn(const seed::User& user)
{
    submitAccount(user.username);
    ASSERT_SOON(isAtHomepage());
}

bool AccountTest::isThrownOutByAnotherClient()
{
    // The watch may still be connecting, so this is asked again and again.
    const QJsonObject presence{{"content", "another token"}, {"sendUserId", QString::number(session().uiId)}};
    if (session().singlePointLogin)
        server.backend().relay<devserver::RelayServer>()->sendAsService(SinglePointLogin::room, presence,
                                                                        session().uiId);
    return boxText() == "账号在其他地方登录！";
}
