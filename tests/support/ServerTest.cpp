/*
 * Ties the client's global session to a development server that lives inside the fixture:
 * construction starts the server and sets the hosts, and signing in copies a seeded user and the
 * server's addresses into the same session.
 */
#include "support/ServerTest.h"

#include "foundation/net/NAManager.h"
#include "foundation/session/SessionGlobals.h"

#include <stdexcept>

void signIn(devserver::DevServer& server, const seed::User& user)
{
    SessionGlobals& values = session();
    values.uiId = user.uiId;
    values.niId = seed::niId;
    values.role = user.role;
    values.nickName = user.nickName;
    values.userPwd = seed::password;
    values.phone = user.phone;
    values.headImg = user.headimg;

    const devserver::Addresses& addresses = server.backend().addresses;
    values.chatServer = addresses.chat;
    values.chatHost = addresses.chat.section(':', 0, 0);
    values.chatPort = addresses.chat.section(':', 1).toInt();
    values.fileServer = addresses.files;
    values.fileHost = addresses.files.section(':', 0, 0);
    values.filePort = addresses.files.section(':', 1).toInt();
    values.fdfsServer = addresses.http;
}

ServerTest::ServerTest()
{
    if (!server.start())
        throw std::runtime_error("the development server " + server.errorString().toStdString());
    session().serverHost = server.host();
    session().uploadHost = server.host();
}

ServerTest::~ServerTest()
{
    // Runs before the `server` member is destroyed, so the server still lives meanwhile.
    settle();
}

bool ServerTest::waitForCalls(const QString& name, int count)
{
    return waitUntil([&] { return server.count(name) >= count; });
}

bool ServerTest::isAllAnswered()
{
    return NAManager::openCount() == 0;
}
