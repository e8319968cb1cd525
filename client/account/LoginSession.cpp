/*
 * Builds the parameters of a login request and copies a login reply into the shared session
 * values. The reply's user id is compared with the session's before anything is overwritten, so
 * that what belongs to a different former user is dropped first. A ticket goes to the session
 * after either kind of login, but to the settings only after an account login, and storedTicket
 * reads it back from the settings.
 */
#include "account/LoginSession.h"

#include "chat/ChatClient.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/SessionGlobals.h"

#include <QSettings>

namespace {

const char ticketKey[] = "set/ticketId";

QString hostOf(const QString& server)
{
    // "host:9000" gives "host"; a text without a colon comes back whole.
    return server.section(':', 0, 0);
}

/// 0 when the address has no port, or none that fits 16 bits.
int portOf(const QString& server)
{
    return server.section(':', 1, 1).toUShort();
}

void forgetFormerUser()
{
    ChatClient::ClearSession();
    DataCenter::instance()->setTeachCourseIds({});
    DataCenter::instance()->setJoinType4CourseIds({});
}

} // namespace

QJsonObject loginParams(LoginKind kind, const QString& username, const QString& password)
{
    return {{"username", username},
            {"password", password},
            {"source", "1"},
            {"flag", int(kind)},
            {"address", "未知"}};
}

void storeLoginReply(const QJsonObject& body, LoginKind kind)
{
    SessionGlobals& values = session();
    // This has to come before uiId is assigned, or the two ids would be equal every time. The same
    // user logging in again keeps the chat session and the course lists.
    if (jsonInt(body["uiId"]) != values.uiId)
        forgetFormerUser();

    values.uiId = jsonInt(body["uiId"]);
    values.niId = jsonInt(body["niId"]);
    values.role = jsonInt(body["role"]);
    values.nickName = body["nickName"].toString();
    values.userPwd = body["userPwd"].toString();
    values.phone = body["phone"].toString();
    values.headImg = body["headimg"].toString();

    values.chatServer = body["chat_server"].toString();
    values.chatHost = hostOf(values.chatServer);
    values.chatPort = portOf(values.chatServer);
    values.fileServer = body["file_server"].toString();
    values.fileHost = hostOf(values.fileServer);
    values.filePort = portOf(values.fileServer);
    values.fdfsServer = body["fdfs_server"].toString();

    // By now the rest of the session is updated. A reply without a ticket leaves the former one in
    // the session and in the settings.
    const QJsonValue ticket = body["ticketId"];
    if (ticket.isNull() || ticket.isUndefined())
        return;
    values.ticketId = jsonText(ticket);
    // Comparing first spares a write to the settings when the ticket is unchanged.
    if (kind == LoginKind::Account && values.ticketId != storedTicket()) {
        values.settings->setValue(ticketKey, values.ticketId);
        values.settings->sync();
    }
}

QString storedTicket()
{
    return session().settings->value(ticketKey).toString();
}
