// Sessions, building envelopes and routing the received ones.
#include "chat/ChatClient.h"

#include "chat/ChatEnvelope.h"
#include "chat/ChatSession.h"
#include "foundation/net/Service.h"
#include "foundation/session/SessionGlobals.h"

#include <QDebug>
#include <QJsonDocument>
#include <QUuid>

namespace {

/// The keys that every envelope has.
QJsonObject baseEnvelope(uint roomId, int receiverId, ChatType type, const QString& content, int sendUserId,
                         const QString& sendUsername)
{
    // Ids travel as decimal strings. A receiver id of 0 or -1 becomes "*", 42 becomes "42". Each
    // call draws a new uuid, so two envelopes with the same content can still be told apart.
    return {
        {"content", content},
        {"reviceUserId", receiverId < 1 ? QString(ChatClient::Everybody) : QString::number(receiverId)},
        {"roomId", QString::number(static_cast<int>(roomId))},
        {"sendUserId", QString::number(sendUserId)},
        {"sendUsername", sendUsername},
        {"typeId", envelope::typeText(type)},
        {"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
    };
}

// Decides which received kinds become records. ChatType::Unknown is not listed, so a kind that
// normalizeTypeId does not know is not kept.
bool isStored(ChatType type)
{
    static const QList<ChatType> stored = {
        ChatType::Text,        ChatType::Picture,     ChatType::Voice,  ChatType::StoredOnly,
        ChatType::ServiceText, ChatType::ClassNotice, ChatType::Recall, ChatType::TeacherDelete};
    return stored.contains(type);
}

} // namespace

ChatClient* ChatClient::s_instance = nullptr;

ChatClient::ChatClient()
{
    // Lets a ChatType argument pass through queued signal connections, which copy their arguments
    // by registered type.
    qRegisterMetaType<ChatType>();
}

// Defined here because unique_ptr needs the complete ChatSession to delete it, and the header only
// declares that class.
ChatClient::~ChatClient() = default;

ChatClient* ChatClient::getInstance()
{
    if (!s_instance)
        s_instance = new ChatClient;
    return s_instance;
}

void ChatClient::addSession(uint userId, uint roomId, const char* host, ushort port)
{
    qDebug("ChatClient::addSession");
    if (m_sessions.count(roomId))
        return;
    auto chatSession = std::make_unique<ChatSession>(userId, roomId, host, port);
    // The connection belongs to the session object, which moving the unique_ptr does not change;
    // it ends when ClearDate destroys the session.
    connect(chatSession.get(), &ChatSession::signal_msg_received, this, &ChatClient::slot_msg_received);
    m_sessions.emplace(roomId, std::move(chatSession));
}

void ChatClient::addSession(uint roomId)
{
    // The Latin-1 bytes live until this statement ends, so the callee may read the host pointer
    // during the call but must copy what it wants to keep.
    addSession(session().uiId, roomId, session().chatHost.toLatin1().constData(),
               static_cast<ushort>(session().chatPort));
}

bool ChatClient::isSessionExist(uint roomId) const
{
    qDebug("ChatClient::isSessionExist");
    return m_sessions.count(roomId) != 0;
}

void ChatClient::sendChatMsg(uint roomId, const QJsonObject& msg, const QString& receivers)
{
    qDebug("ChatClient::sendChatMsg");
    addSession(roomId);
    m_sessions.at(roomId)->sendChatMsg(compactJson(msg), receivers);

    // A course room delivers the own message back; the personal channel does not.
    if (roomId != ChatRoom::Personal)
        return;
    // The sent message is stored and announced as if it had arrived. A message to user 42 goes
    // under friend 42, whereas slot_msg_received files an incoming one under its sender, so both
    // sides of a conversation share one list. It counts as read, being the user's own.
    const ChatMsgRecord record = recordOf(msg);
    const uint receiverId = envelope::number(msg, "reviceUserId");
    addChatMsgRecord(roomId, receiverId, record.sendTime, record.sendUserId, record.msgType, msg, true, true);
    emit signal_friend_chat_msg_received(record.sendTime, record.sendUserId, receiverId, record.msgType, msg);
}

void ChatClient::ClearSession()
{
    qDebug("ChatClient::ClearSession");
    if (s_instance)
        s_instance->ClearDate();
}

void ChatClient::ClearDate()
{
    m_sessions.clear();
    clearRecords();
}

QJsonObject ChatClient::genCommonChatMsg(uint roomId, int receiverId, ChatType typeId, const QString& content,
                                         int sendUserId, const QString& sendUserImg,
                                         const QString& sendUsername)
{
    qDebug("ChatClient::genCommonChatMsg");
    QJsonObject msg = baseEnvelope(roomId, receiverId, typeId, content, sendUserId, sendUsername);
    msg["msgSendTime"] = envelope::timeText(QDateTime::currentDateTime());
    msg["sendUserImg"] = sendUserImg;
    msg["sendUserRole"] = "*";
    return msg;
}

QJsonObject ChatClient::genCommonChatMsg(uint roomId, int receiverId, ChatType typeId, const QString& content)
{
    return genCommonChatMsg(roomId, receiverId, typeId, content, session().uiId, session().headImg,
                            session().nickName);
}

// The uuid of the message to act on goes inside the content, which is itself JSON written as a
// string; the envelope's own uuid is a new one and names this control message.
QJsonObject ChatClient::genControlMsg(uint roomId, const QString& targetUuid, const QString& noticeText,
                                      ChatType typeId, int sendUserId, const QString& sendUsername,
                                      int receiverId)
{
    qDebug("ChatClient::genControlMsg");
    const QString content = compactJson({{"content", noticeText}, {"uuid", targetUuid}});
    return baseEnvelope(roomId, receiverId, typeId, content, sendUserId, sendUsername);
}

// A kind must be listed here to be recognized, for any other number becomes ChatType::Unknown.
// RoomClosed412 is folded into RoomClosed, so routeCourseMsg needs only one case for both.
ChatType ChatClient::normalizeTypeId(int typeId)
{
    const auto type = static_cast<ChatType>(typeId);
    switch (type) {
    case ChatType::Text:
    case ChatType::Picture:
    case ChatType::Voice:
    case ChatType::StoredOnly:
    case ChatType::RoomCommand60:
    case ChatType::ChatBan:
    case ChatType::ServiceText:
    case ChatType::ClassNotice:
    case ChatType::PersonalNotice120:
    case ChatType::Recall:
    case ChatType::QuizQuestion:
    case ChatType::QuizAnswer:
    case ChatType::QuizStop:
    case ChatType::TeacherDelete:
    case ChatType::OtherClassroomAnswers:
    case ChatType::RoomFrozen:
    case ChatType::RoomCommand402:
    case ChatType::RoomCommand403:
    case ChatType::CloudDiskChanged:
    case ChatType::RoomClosed:
    case ChatType::PersonalNotice567:
    case ChatType::PersonalNotice678:
    case ChatType::PersonalNotice789:
    case ChatType::PersonalNotice790:
        return type;
    case ChatType::RoomClosed412:
        return ChatType::RoomClosed;
    default:
        return ChatType::Unknown;
    }
}

// The type is normalized here, so storing and routing see the same kind; msg keeps the whole
// envelope with its typeId as received.
ChatMsgRecord ChatClient::recordOf(const QJsonObject& msg)
{
    ChatMsgRecord record;
    record.sendTime = envelope::sendTime(msg);
    record.sendUserId = envelope::number(msg, "sendUserId");
    record.msgType = normalizeTypeId(envelope::number(msg, "typeId"));
    record.msg = msg;
    return record;
}

void ChatClient::slot_msg_received(uint roomId, uint uiId, const QJsonObject& obj)
{
    qDebug("ChatClient::slot_msg_received");
    const ChatMsgRecord received = recordOf(obj);

    // The record is stored before any signal goes out, so a receiver that looks in the records
    // finds the message there.
    if (isStored(received.msgType)) {
        // Own messages that come back from a room start as read. A ServiceText starts as unread
        // even when it bears the user's own id.
        const bool read = received.sendUserId == session().uiId && received.msgType != ChatType::ServiceText;
        addChatMsgRecord(roomId, received.sendUserId, received.sendTime, received.sendUserId,
                         received.msgType, obj, true, read);
    }
    // This comes on top of the routing below: such a message in a course room also raises
    // signal_course_chat_msg_received.
    if (received.msgType == ChatType::OtherClassroomAnswers)
        announceAnswerList(obj["content"].toObject());

    // Messages of the Spirit room raise none of the routing signals; they are stored above if
    // their kind is.
    if (roomId == ChatRoom::Personal)
        routePersonalMsg(uiId, received);
    else if (roomId != ChatRoom::Spirit)
        routeCourseMsg(roomId, received);
}

void ChatClient::announceAnswerList(const QJsonObject& content)
{
    // The list is JSON text within a JSON string and so needs a second parse; text that does not
    // parse gives an empty array.
    const QByteArray answers = content["coursePeroidAnswersList"].toString().toUtf8();
    emit signal_answer_other_classroom_msg_received(content["tiId"].toInt(), content["isTeacher"].toInt(),
                                                    QJsonDocument::fromJson(answers).array());
}

void ChatClient::routePersonalMsg(uint uiId, const ChatMsgRecord& received)
{
    switch (received.msgType) {
    case ChatType::CloudDiskChanged:
        emit signal_clouddisk_changed(envelope::number(received.msg, "nrfParentId"));
        break;
    // These notices end here without a signal. The default takes the rest, ChatType::Unknown
    // included, so an unrecognized kind is announced as a friend's message.
    case ChatType::PersonalNotice120:
    case ChatType::PersonalNotice567:
    case ChatType::PersonalNotice678:
    case ChatType::PersonalNotice789:
    case ChatType::PersonalNotice790:
        break;
    default:
        emit signal_friend_chat_msg_received(received.sendTime, received.sendUserId, uiId, received.msgType,
                                             received.msg);
    }
}

void ChatClient::routeCourseMsg(uint roomId, const ChatMsgRecord& received)
{
    switch (received.msgType) {
    case ChatType::RoomCommand60:
    case ChatType::ChatBan:
    case ChatType::RoomFrozen:
    case ChatType::RoomCommand402:
    case ChatType::RoomCommand403:
    case ChatType::RoomClosed:
        emit signal_room_cmd_msg_received(roomId, received.sendUserId, received.msgType, received.msg);
        break;
    case ChatType::QuizQuestion:
    case ChatType::QuizAnswer:
    case ChatType::QuizStop:
        emit signal_answer_chat_msg_received(roomId, received.sendUserId,
                                             envelope::number(received.msg, "questionId"), received.msgType,
                                             received.msg);
        break;
    // Ordinary chat, recalls, teacher's deletes and unknown kinds leave through the same signal,
    // so its receivers must look at msgType.
    default:
        emit signal_course_chat_msg_received(roomId, received.sendTime, received.sendUserId, received.msgType,
                                             received.msg);
    }
}
