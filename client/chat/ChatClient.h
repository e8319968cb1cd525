#pragma once

#include "chat/ChatMsgRecord.h"
#include "chat/ChatType.h"

#include <QJsonArray>
#include <QMap>
#include <QObject>

#include <map>
#include <memory>

class ChatSession;

/// The program's one way to the message service: a session for each room, the messages received so far, and
/// a signal for each kind of message. Made on first use and never destroyed; GUI thread only.
class ChatClient : public QObject
{
    Q_OBJECT

public:
    /// The receivers of a message for the whole room.
    static constexpr char Everybody[] = "*";
    static constexpr int HistoryPageSize = 10;

    static ChatClient* getInstance();

    // Sessions

    /// Opens the room's session. A room that has one keeps it, whatever the arguments.
    void addSession(uint userId, uint roomId, const char* host, ushort port);
    /// The same for the logged-in user, on the message server that the login named.
    void addSession(uint roomId);
    bool isSessionExist(uint roomId) const;
    /// Sends to `Everybody` or to one decimal user id, opening the room's session when it has none.
    void sendChatMsg(uint roomId, const QJsonObject& msg, const QString& receivers = Everybody);
    /// Closes every session and forgets every record. Does not create the client.
    static void ClearSession();
    void ClearDate();

    // Envelopes. A receiver id below 1 means the whole room.

    static QJsonObject genCommonChatMsg(uint roomId, int receiverId, ChatType typeId, const QString& content,
                                        int sendUserId, const QString& sendUserImg,
                                        const QString& sendUsername);
    /// The same with the logged-in user as the sender.
    static QJsonObject genCommonChatMsg(uint roomId, int receiverId, ChatType typeId, const QString& content);
    /// A recall or a teacher's delete of the message `targetUuid`.
    static QJsonObject genControlMsg(uint roomId, const QString& targetUuid, const QString& noticeText,
                                     ChatType typeId, int sendUserId, const QString& sendUsername,
                                     int receiverId);
    static ChatType normalizeTypeId(int typeId);

    // Records. The personal channel keeps a list for each `friendId`; other rooms ignore that argument.
    // Returned references hold until the store changes.

    void addChatMsgRecord(uint roomId, uint friendId, const QDateTime& sendTime, uint sendUserId,
                          ChatType msgType, const QJsonObject& msg, bool atFront, bool readState);
    const ChatMsgRecords& getChatMsgRecord(uint roomId, uint friendId = 0);
    const ChatMsgRecords& filterChatMsgRecord(uint roomId, uint friendId, const QList<ChatType>& types);
    /// The record keeps its place, so that history pages still line up, but becomes `ChatType::Unknown`.
    void removeChatMsgRecord(uint roomId, uint friendId, const QString& uuid);
    void setChatMsgRecordReadState(uint roomId, uint friendId, const QString& uuid, bool readState);
    /// Forgets every record; the sessions stay. Does not create the client.
    static void ClearChatMsgRecord();

    // History

    void loadCourseChatRecordFirstPage(int ciId);
    /// Asks for the messages before `maxMsgId`, or, when that is -1, before the message `uuid`.
    void loadCourseHistoryChatRecordNextPage(int ciId, int rows, const QString& uuid, int maxMsgId);
    /// False when a history row with this time and uuid is already among `records`.
    static bool isValidByDuplicateCheck(const ChatMsgRecords& records, const QDateTime& sendTime,
                                        const QString& uuid);

public slots:
    /// Stores and routes one envelope that the session of `roomId`, opened for `uiId`, received.
    void slot_msg_received(uint roomId, uint uiId, const QJsonObject& obj);

signals:
    void signal_course_chat_msg_received(uint roomId, const QDateTime& sendTime, uint sendUserId,
                                         ChatType msgType, const QJsonObject& obj);
    void signal_friend_chat_msg_received(const QDateTime& sendTime, uint sendUserId, uint receiverId,
                                         ChatType msgType, const QJsonObject& obj);
    void signal_room_cmd_msg_received(uint roomId, uint sendUserId, ChatType msgType, const QJsonObject& obj);
    void signal_answer_chat_msg_received(uint roomId, uint sendUserId, uint questionId, ChatType msgType,
                                         const QJsonObject& obj);
    void signal_answer_other_classroom_msg_received(int tiId, int isTeacher, const QJsonArray& answerArray);
    void signal_clouddisk_changed(int parentId);
    /// An older page was stored from position `index` of the course's list on (-1: it brought nothing new).
    /// `nLastHistoryMsg` is the size of the page when it is the last one, else -1.
    void signal_course_chat_msg_loaded(int ciId, int index, int nLastHistoryMsg);
    void signal_course_chat_msg_load_failed();

private:
    ChatClient();
    ~ChatClient() override;

    static ChatMsgRecord recordOf(const QJsonObject& msg);
    void announceAnswerList(const QJsonObject& content);
    void routePersonalMsg(uint uiId, const ChatMsgRecord& received);
    void routeCourseMsg(uint roomId, const ChatMsgRecord& received);

    ChatMsgRecords& recordsOf(uint roomId, uint friendId);
    QList<ChatMsgRecord*> recordsWithUuid(uint roomId, uint friendId, const QString& uuid);
    void clearRecords();

    void addHistoryRecord(const ChatMsgRecord& record);
    void slot_QueryCourseChatRecord_reply(const QJsonObject& obj, void*);
    void slot_QueryHistoryChatRecord_reply(const QJsonObject& obj, void*);

    static ChatClient* s_instance;

    std::map<uint, std::unique_ptr<ChatSession>> m_sessions;
    QMap<uint, ChatMsgRecords> m_friendRecords;
    QMap<uint, ChatMsgRecords> m_roomRecords;
    ChatMsgRecords m_filteredRecords;
    /// Rises whenever the records are emptied: an older page asked for before that continues nothing.
    int m_recordsGeneration = 0;
};
