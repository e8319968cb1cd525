// Reading and withdrawing the chat messages that the relay has stored.
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int removedFlag = 3;
constexpr int maxPageSize = 100;

/// The message that the call wants to go on from; empty when it names none that is known.
QJsonObject anchorOf(Database& db, const Call& call)
{
    if (call.has("maxMsgId"))
        return db.row("SELECT * FROM chat_records WHERE ccrId = ?", {call.number("maxMsgId")});
    return db.row("SELECT * FROM chat_records WHERE uuid = ? ORDER BY ccrId", {call.text("uuid")});
}

/// Newest first. "totalCount" counts the messages from this page on, so a client can tell the last page.
Reply queryChatRecordByTime(Database& db, const Call& call)
{
    QString sql = "SELECT * FROM chat_records WHERE ciId = ? AND flag <> ?";
    QVariantList values{call.number("ciId"), removedFlag};
    if (call.has("maxMsgId") || call.has("uuid")) {
        const QJsonObject anchor = anchorOf(db, call);
        if (anchor.isEmpty())
            return refusal("消息不存在");
        sql += " AND (createTime, ccrId) < (?, ?)";
        values << anchor["createTime"].toString() << anchor["ccrId"].toInt();
    }

    const int pageNo = std::max(call.number("page"), 1);
    const int pageSize = std::clamp(call.number("rows"), 1, maxPageSize);
    const QJsonObject page = db.page(sql + " ORDER BY createTime DESC, ccrId DESC", values, pageNo, pageSize);
    return QJsonObject{{"rows", page["rows"]}, {"totalCount", page["total"]}, {"pageNo", pageNo}};
}

/// A withdrawn message stays in the table, since a client may still page on from it.
Reply saveOrUpdate(Database& db, const Call& call)
{
    if (db.run("UPDATE chat_records SET flag = ? WHERE uuid = ?", {call.number("flag"), call.text("uuid")}) ==
        0)
        return refusal("消息不存在");
    return {};
}

} // namespace

void installChatHistory(Backend& backend)
{
    Database& db = backend.db;
    backend.on("cs", "courseChat.queryChatRecordByTime",
               [&db](const Call& call) { return queryChatRecordByTime(db, call); });
    backend.on("cs", "courseChat.saveOrUpdate", [&db](const Call& call) { return saveOrUpdate(db, call); });
}

} // namespace devserver
