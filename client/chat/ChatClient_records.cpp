// The record store, and filling it from a course's chat history.
#include "chat/ChatClient.h"

#include "chat/ChatEnvelope.h"
#include "foundation/gates/SafeText.h"
#include "foundation/net/Service.h"
#include "foundation/widgets/Notices.h"

#include <QDebug>

namespace {

uint roomOf(const ChatMsgRecord& record)
{
    return envelope::number(record.msg, "roomId");
}

QJsonArray historyRows(const QJsonObject& reply)
{
    return replyBody(reply)["rows"].toArray();
}

} // namespace

ChatMsgRecords& ChatClient::recordsOf(uint roomId, uint friendId)
{
    return roomId == ChatRoom::Personal ? m_friendRecords[friendId] : m_roomRecords[roomId];
}

QList<ChatMsgRecord*> ChatClient::recordsWithUuid(uint roomId, uint friendId, const QString& uuid)
{
    QList<ChatMsgRecord*> found;
    for (ChatMsgRecord& record : recordsOf(roomId, friendId)) {
        if (envelope::uuid(record.msg) == uuid)
            found.append(&record);
    }
    return found;
}

void ChatClient::addChatMsgRecord(uint roomId, uint friendId, const QDateTime& sendTime, uint sendUserId,
                                  ChatType msgType, const QJsonObject& msg, bool atFront, bool readState)
{
    ChatMsgRecords& records = recordsOf(roomId, friendId);
    records.insert(atFront ? 0 : records.size(),
                   {sendTime, static_cast<int>(sendUserId), msgType, readState, msg});
}

const ChatMsgRecords& ChatClient::getChatMsgRecord(uint roomId, uint friendId)
{
    qDebug("ChatClient::getChatMsgRecord");
    return recordsOf(roomId, friendId);
}

const ChatMsgRecords& ChatClient::filterChatMsgRecord(uint roomId, uint friendId,
                                                      const QList<ChatType>& types)
{
    qDebug("ChatClient::filterChatMsgRecord");
    m_filteredRecords.clear();
    for (const ChatMsgRecord& record : qAsConst(recordsOf(roomId, friendId))) {
        if (types.contains(record.msgType))
            m_filteredRecords.append(record);
    }
    return m_filteredRecords;
}

void ChatClient::removeChatMsgRecord(uint roomId, uint friendId, const QString& uuid)
{
    qDebug("ChatClient::removeChatMsgRecord");
    for (ChatMsgRecord* record : recordsWithUuid(roomId, friendId, uuid))
        record->msgType = ChatType::Unknown;
}

void ChatClient::setChatMsgRecordReadState(uint roomId, uint friendId, const QString& uuid, bool readState)
{
    qDebug("ChatClient::setChatMsgRecordReadState");
    for (ChatMsgRecord* record : recordsWithUuid(roomId, friendId, uuid))
        record->readState = readState;
}

void ChatClient::ClearChatMsgRecord()
{
    if (s_instance)
        s_instance->clearRecords();
}

void ChatClient::clearRecords()
{
    m_friendRecords.clear();
    m_roomRecords.clear();
    m_filteredRecords.clear();
    ++m_recordsGeneration;
}

void ChatClient::loadCourseChatRecordFirstPage(int ciId)
{
    const QJsonObject params{{"ciId", ciId}, {"page", 1}, {"rows", HistoryPageSize}};
    callService(Service::Cs, "courseChat", "queryChatRecordByTime", params, this,
                &ChatClient::slot_QueryCourseChatRecord_reply);
}

void ChatClient::loadCourseHistoryChatRecordNextPage(int ciId, int rows, const QString& uuid, int maxMsgId)
{
    QJsonObject params{{"ciId", ciId}, {"rows", rows}};
    if (maxMsgId == -1)
        params["uuid"] = uuid;
    else
        params["maxMsgId"] = maxMsgId;
    qDebug() << "ChatClient::loadCourseHistoryChatRecordNextPage" << forLog(params);

    callService(Service::Cs, "courseChat", "queryChatRecordByTime", params, this,
                [this, generation = m_recordsGeneration](const QJsonObject& obj, void* data) {
                    if (generation == m_recordsGeneration)
                        slot_QueryHistoryChatRecord_reply(obj, data);
                });
}

void ChatClient::addHistoryRecord(const ChatMsgRecord& record)
{
    addChatMsgRecord(roomOf(record), 0, record.sendTime, record.sendUserId, record.msgType, record.msg, false,
                     true);
}

void ChatClient::slot_QueryCourseChatRecord_reply(const QJsonObject& obj, void*)
{
    // Nobody waits for this page, so a network failure goes unreported.
    if (const QString error = obj["msg"].toString(); !error.isEmpty())
        return showNotice(error);

    // The page can be asked for twice, and a live message can overtake it.
    for (const QJsonValue& row : historyRows(obj)) {
        const ChatMsgRecord record = recordOf(envelope::fromHistoryRow(row.toObject()));
        const QString uuid = envelope::uuid(record.msg);
        if (uuid.isEmpty() || recordsWithUuid(roomOf(record), 0, uuid).isEmpty())
            addHistoryRecord(record);
    }
}

void ChatClient::slot_QueryHistoryChatRecord_reply(const QJsonObject& obj, void*)
{
    if (const auto error = replyError(obj, "网络异常，请求失败！")) {
        emit signal_course_chat_msg_load_failed();
        return showNotice(*error);
    }

    int ciId = -1;
    int index = -1;
    for (const QJsonValue& row : historyRows(obj)) {
        const ChatMsgRecord record = recordOf(envelope::fromHistoryRow(row.toObject()));
        ciId = static_cast<int>(roomOf(record));
        const ChatMsgRecords& stored = recordsOf(ciId, 0);
        if (!isValidByDuplicateCheck(stored, record.sendTime, envelope::uuid(record.msg)))
            continue;
        if (index == -1)
            index = stored.size();
        addHistoryRecord(record);
    }

    const int total = replyBody(obj)["totalCount"].toInt();
    emit signal_course_chat_msg_loaded(ciId, index, total <= HistoryPageSize ? total : -1);
}

bool ChatClient::isValidByDuplicateCheck(const ChatMsgRecords& records, const QDateTime& sendTime,
                                         const QString& uuid)
{
    qDebug("ChatClient::isValidByDuplicateCheck");
    if (!records.isEmpty() && records.last().sendTime < sendTime)
        return false;
    for (auto record = records.crbegin(); record != records.crend() && record->sendTime == sendTime;
         ++record) {
        if (envelope::uuid(record->msg) == uuid)
            return false;
    }
    return true;
}
