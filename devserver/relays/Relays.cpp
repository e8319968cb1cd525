// Starts the relays, and keeps the chat history that passes through them.
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/relays/RelayServer.h"

#include <QDateTime>

namespace devserver {
namespace {

// The index matches reading one course's records in the order they were stored, as ccrId only
// grows.
void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE chat_records (
            ccrId INTEGER PRIMARY KEY AUTOINCREMENT,
            ciId INTEGER NOT NULL,
            uiId INTEGER NOT NULL,
            ccrType INTEGER NOT NULL,
            ccrContent TEXT NOT NULL DEFAULT '',
            uuid TEXT NOT NULL DEFAULT '',
            voiceSeconds INTEGER NOT NULL DEFAULT 0,
            createTime TEXT NOT NULL,
            uiNickname TEXT NOT NULL DEFAULT '',
            uiHeadimg TEXT NOT NULL DEFAULT '',
            flag INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX chat_records_by_course ON chat_records (ciId, ccrId))");
}

/// Texts, pictures, voice messages and the service's own texts; not commands, recalls or quizzes.
bool belongsInHistory(int typeId)
{
    return typeId == 0 || typeId == 10 || typeId == 20 || typeId == 50 || typeId == 100;
}

/// Clients sort the history among the live messages by the sender's time, so that is the one to keep.
QString sendTimeOf(const QJsonObject& message)
{
    const QString format = "yyyy-MM-dd hh:mm:ss";
    const QString claimed = message["msgSendTime"].toString();
    // A claimed time is kept word for word if it parses. A missing one, or one with month 13,
    // gives way to the server's clock.
    return QDateTime::fromString(claimed, format).isValid() ? claimed
                                                            : QDateTime::currentDateTime().toString(format);
}

void store(Database& db, uint roomId, const QJsonObject& message)
{
    // Going through QVariant lets a client send a number or its text: 10 and "10" both give type
    // 10. A missing key gives an empty text, which toInt turns into 0.
    const auto text = [&](const char* key) { return message[key].toVariant().toString(); };
    const int typeId = text("typeId").toInt();
    // The type is checked first, which spares the query for messages that are not kept. A room's
    // id is its course's id, and a room without a course has no history.
    if (!belongsInHistory(typeId) || db.row("SELECT ciId FROM courses WHERE ciId = ?", {roomId}).isEmpty())
        return;
    db.run("INSERT INTO chat_records"
           " (ciId, uiId, ccrType, ccrContent, uuid, voiceSeconds, createTime, uiNickname, uiHeadimg)"
           " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {roomId, text("sendUserId").toInt(), typeId, text("content"), text("uuid"),
            text("voiceSeconds").toInt(), sendTimeOf(message), text("sendUsername"), text("sendUserImg")});
}

} // namespace

void installRelays(Backend& backend)
{
    Database& db = backend.db;
    // The table has to exist before the relays start, since the first message may come right
    // after.
    db.setUpOnce("chat_records", [&] { setUp(db); });

    auto* relays = backend.addRelay<RelayServer>(backend.folder("transfers"));
    // With the server as context object the insert runs on the relay thread. The lambda holds the
    // database by reference, so that must outlive the relays.
    QObject::connect(relays, &RelayServer::roomMessage, relays,
                     [&db](uint roomId, const QJsonObject& message) { store(db, roomId, message); });

    const QString address = QString("127.0.0.1:%1").arg(relays->port());
    // One address serves all three, because the lane in the URL tells the connections apart.
    backend.addresses.chat = address;
    backend.addresses.files = address;
    backend.addresses.classroom = address;
}

} // namespace devserver
