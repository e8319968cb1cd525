/*
 * Exercises the chat client from both ends: envelopes are handed straight to its receiving slot,
 * or sent through a session to the test server and awaited on the way back. What arrives is judged
 * by the signals it raises and by the records it leaves, which read newest first. Records and
 * sessions are cleared through static calls, so a test that counts them has to clear what an
 * earlier step stored. History tests seed the server's database and check that overlapping pages
 * add no record twice.
 */
#include "ChatTest.h"

#include "chat/ChatEnvelope.h"
#include "foundation/session/SessionGlobals.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>

namespace {

QStringList contents(const ChatMsgRecords& records)
{
    QStringList texts;
    for (const ChatMsgRecord& record : records)
        texts << envelope::content(record.msg);
    return texts;
}

class ChatClientTest : public ChatTest
{
protected:
    /// Hands the client one envelope and names the signals that come of it.
    QString route(uint roomId, const QJsonObject& msg)
    {
        QStringList log;
        // Every connection below hangs on this object, so all of them end when the method returns.
        // Without it, a second call would also run the lambdas of the first, whose captured log no
        // longer exists.
        QObject context;
        const auto note = [&](const QString& what, auto number) {
            log << what + QString::number(int(number));
        };
        QObject::connect(&client, &ChatClient::signal_course_chat_msg_received, &context,
                         [&](uint, const QDateTime&, uint, ChatType type) { note("chat ", type); });
        QObject::connect(&client, &ChatClient::signal_friend_chat_msg_received, &context,
                         [&](const QDateTime&, uint, uint receiver) { note("friend to ", receiver); });
        QObject::connect(&client, &ChatClient::signal_room_cmd_msg_received, &context,
                         [&](uint, uint, ChatType type) { note("command ", type); });
        QObject::connect(&client, &ChatClient::signal_answer_chat_msg_received, &context,
                         [&](uint, uint, uint question) { note("quiz ", question); });
        QObject::connect(&client, &ChatClient::signal_answer_other_classroom_msg_received, &context,
                         [&](int tiId, int, const QJsonArray& answers) {
                             note(QString("%1 answers of ").arg(answers.size()), tiId);
                         });
        QObject::connect(&client, &ChatClient::signal_clouddisk_changed, &context,
                         [&](int folder) { note("disk ", folder); });
        // The slot is called directly and the lambdas run during the call, so the log is complete,
        // and in order of emission, when it returns.
        client.slot_msg_received(roomId, session().uiId, msg);
        return log.join(", ");
    }
};

} // namespace

TEST_F(ChatClientTest, RoutesAndStoresByRoomAndType)
{
    // The outcome lists the signals in the order they are raised, and an empty one means that none
    // is. The room counts as much as the type: 404 is chat in room 31 but a disk change in room
    // 888. Types -1 and 1 are both reported as 999, 412 is reported as 411, and 304 raises two
    // signals.
    const struct {
        uint roomId;
        const char* typeId;
        const char* outcome;
        bool stored;
    } cases[] = {
        {31, "0", "chat 0", true},
        {31, "", "chat 0", true},
        {31, "20", "chat 20", true},
        {31, "50", "chat 50", true},
        {31, "207", "chat 207", true},
        {31, "-1", "chat 999", false},
        {31, "1", "chat 999", false},
        {31, "61", "command 61", false},
        {31, "412", "command 411", false},
        {31, "203", "quiz 8", false},
        {31, "304", "2 answers of 5, chat 304", false},
        {31, "404", "chat 404", false},
        {888, "404", "disk 77", false},
        {888, "110", "friend to 101", true},
        {888, "567", "", false},
        {666, "0", "", true},
    };
    // The answer list is a string that itself holds a JSON array. Its two empty objects make the
    // "2 answers of 5" expected for type 304.
    const QJsonObject answers{{"tiId", 5}, {"isTeacher", 1}, {"coursePeroidAnswersList", "[{},{}]"}};
    for (const auto& [roomId, typeId, outcome, stored] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << typeId << " in room " << roomId);
        // Most cases share room 31, so records left by one case would spoil the count of the next.
        ChatClient::ClearChatMsgRecord();
        // One envelope carries the fields for every type, so only the room and typeId decide which
        // of them are used.
        EXPECT_EQ(route(roomId, {{"typeId", typeId},
                                 {"sendUserId", "25"},
                                 {"questionId", "8"},
                                 {"nrfParentId", "77"},
                                 {"content", answers}}),
                  outcome);
        EXPECT_EQ(client.getChatMsgRecord(roomId, 25).size(), stored ? 1 : 0);
    }
}

TEST_F(ChatClientTest, OwnMessagesAreReadAndRemovedOnesKeepTheirPlace)
{
    const QJsonObject own = ChatClient::genCommonChatMsg(room, 0, ChatType::Text, "own");
    route(room, own);
    route(room, ChatClient::genCommonChatMsg(room, 0, ChatType::ServiceText, "service"));
    route(room, ChatClient::genCommonChatMsg(room, 0, ChatType::Voice, "other", 25, "", ""));

    // The last message routed comes first. Only the user's own text starts as read: the service
    // text is unread although it was built with the same default sender.
    const ChatMsgRecords records = client.getChatMsgRecord(room);
    ASSERT_EQ(contents(records), QStringList({"other", "service", "own"}));
    EXPECT_FALSE(records[0].readState);
    EXPECT_FALSE(records[1].readState);
    EXPECT_TRUE(records[2].readState);

    // A removed record still counts in the store but is skipped by the filter. "own" is a Text and
    // would pass the type list, so its absence comes from the removal, while "service" is left out
    // by its type.
    client.removeChatMsgRecord(room, 0, envelope::uuid(own));
    EXPECT_EQ(client.getChatMsgRecord(room).size(), 3);
    EXPECT_EQ(contents(client.filterChatMsgRecord(room, 0, {ChatType::Text, ChatType::Voice})),
              QStringList("other"));
}

TEST_F(ChatClientTest, EnvelopesHaveTheServicesKeys)
{
    QJsonObject msg = ChatClient::genCommonChatMsg(31, 25, ChatType::Picture, "a.png", 7, "/h.png", "甲");
    // take() also removes the key. The uuid and the send time differ on every run, so they are
    // checked by form and removed before the rest is compared as a whole.
    EXPECT_TRUE(QRegExp("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}").exactMatch(msg.take("uuid").toString()));
    EXPECT_TRUE(envelope::sendTime(msg).isValid());
    msg.remove("msgSendTime");
    EXPECT_EQ(msg, QJsonObject({{"content", "a.png"},
                                {"reviceUserId", "25"},
                                {"roomId", "31"},
                                {"sendUserId", "7"},
                                {"sendUserImg", "/h.png"},
                                {"sendUserRole", "*"},
                                {"sendUsername", "甲"},
                                {"typeId", "10"}}));

    // The content of a control message is itself JSON text, holding the notice and the uuid of the
    // message it acts on. The receiver is "*", and the envelope has no send time, picture or role.
    QJsonObject control = ChatClient::genControlMsg(31, "u1", "gone", ChatType::Recall, 7, "甲", -1);
    EXPECT_EQ(control.take("uuid").toString().size(), 36);
    EXPECT_EQ(control, QJsonObject({{"content", R"({"content":"gone","uuid":"u1"})"},
                                    {"reviceUserId", "*"},
                                    {"roomId", "31"},
                                    {"sendUserId", "7"},
                                    {"sendUsername", "甲"},
                                    {"typeId", "202"}}));
}

TEST_F(ChatClientTest, ASendOpensTheSessionAndIsStoredWhenItComesBack)
{
    Peer student(seed::student1);
    const QJsonObject msg = ChatClient::genCommonChatMsg(room, 0, ChatType::Text, "你好 😀");
    client.sendChatMsg(room, msg);
    // Sending alone stores nothing: the record appears when the server hands the message back, so
    // the sender sees it by the same path as the others.
    EXPECT_TRUE(client.getChatMsgRecord(room).isEmpty());

    ASSERT_SOON(student.received.contains(msg) && client.getChatMsgRecord(room).size() == 1);
    ChatClient::ClearChatMsgRecord();
    EXPECT_TRUE(client.isSessionExist(room));
    ChatClient::ClearSession();
    EXPECT_FALSE(client.isSessionExist(room));
}

TEST_F(ChatClientTest, APersonalMessageIsFiledUnderItsReceiverAtOnce)
{
    QSignalSpy announced(&client, &ChatClient::signal_friend_chat_msg_received);
    client.sendChatMsg(ChatRoom::Personal,
                       ChatClient::genCommonChatMsg(ChatRoom::Personal, 25, ChatType::Text, "hi"), "25");
    // There is no wait here: the signal and the record must both exist when sendChatMsg returns.
    // The record is filed under receiver 25, not under the sender's own id.
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(contents(client.getChatMsgRecord(ChatRoom::Personal, 25)), QStringList("hi"));
    EXPECT_TRUE(client.getChatMsgRecord(ChatRoom::Personal, session().uiId).isEmpty());
}

TEST_F(ChatClientTest, ASessionReconnectsToItsOwnHostAndIgnoresWhatIsNoEnvelope)
{
    QByteArray host = session().chatHost.toLatin1();
    ChatSession chat(session().uiId, room, host.data(), session().chatPort);
    // Overwrites the caller's buffer after construction. The reconnect further down can only
    // succeed if the session kept its own copy of the host name.
    host.fill('x');
    int received = 0;
    QObject::connect(&chat, &ChatSession::signal_msg_received, &chat, [&] { ++received; });

    // A bare word, a JSON array and a broken object: none is a JSON object, so none may raise the
    // signal.
    for (const char* text : {"keepAlive", "[1]", "{"})
        chat.recieved_msg(text, 0, 0);
    EXPECT_EQ(received, 0);

    chat.disconnect_from_msgs();
    settle();
    // The session was disconnected above, so this send has to open the connection again before the
    // message can come back and be counted.
    chat.sendChatMsg(R"({"sendUserId":"101"})", "*");
    EXPECT_SOON(received == 1);
}

TEST_F(ChatClientTest, ASessionMayGoWhileItsSendWaitsForAConnection)
{
    // With an empty host and port 0 no connection can come about, so the send below is still
    // waiting when ClearSession drops the session.
    client.addSession(session().uiId, room, "", 0);
    client.sendChatMsg(room, ChatClient::genCommonChatMsg(room, 0, ChatType::Text, "lost"));
    ChatClient::ClearSession();

    // Its half second passes.
    bool waited = false;
    // Runs past the half second of the waiting send, so that its late callback happens within the
    // test, after the session has gone.
    QTimer::singleShot(600, [&] { waited = true; });
    ASSERT_SOON(waited);
    EXPECT_FALSE(client.isSessionExist(room));
}

TEST_F(ChatClientTest, TheFirstPageIsStoredOnceHoweverOftenItIsAskedFor)
{
    seedHistory(12);
    client.loadCourseChatRecordFirstPage(room);
    ASSERT_SOON(client.getChatMsgRecord(room).size() == 10);
    EXPECT_EQ(server.lastParams("courseChat.queryChatRecordByTime"),
              QJsonObject({{"ciId", "1007"}, {"page", "1"}, {"rows", "10"}}));

    // The second answer has one row that the first had not.
    server.db().run("UPDATE chat_records SET flag = 3 WHERE ccrContent = 'm12'");
    // The first answer held m12 to m3. With m12 flagged the second holds m11 to m2, so only m2 is
    // new: ten records become eleven, and m12 stays although the server no longer returns it.
    client.loadCourseChatRecordFirstPage(room);
    ASSERT_SOON(client.getChatMsgRecord(room).size() > 10);
    EXPECT_EQ(contents(client.getChatMsgRecord(room)).join(' '), "m12 m11 m10 m9 m8 m7 m6 m5 m4 m3 m2");
}

TEST_F(ChatClientTest, AnOlderPageAddsOnlyWhatIsNotStored)
{
    seedHistory(14);
    client.loadCourseChatRecordFirstPage(room);
    ASSERT_SOON(client.getChatMsgRecord(room).size() == 10);

    // From m12 on: m11 to m5 are there already, and m4 and m3 share their second with m5.
    QSignalSpy loaded(&client, &ChatClient::signal_course_chat_msg_loaded);
    client.loadCourseHistoryChatRecordNextPage(room, 10, "uuid-m12", -1);
    ASSERT_SOON(loaded.size() == 1);
    // The signal carries 10 although only m4, m3 and m2 were new; the other seven rows of the page
    // were stored before.
    EXPECT_EQ(loaded[0], QVariantList({room, 10, -1}));
    // The first page is m14 to m5, so index 9 is m5, the oldest record before the older page was
    // added.
    EXPECT_EQ(contents(client.getChatMsgRecord(room).mid(9)).join(' '), "m5 m4 m3 m2");
}

TEST_F(ChatClientTest, ARefusedFirstPageShowsTheReason)
{
    NoticeLog notices;
    // The notice must be the server's own text, not a general network message.
    server.refuse("courseChat.queryChatRecordByTime", "课程不存在");
    client.loadCourseChatRecordFirstPage(room);
    EXPECT_SOON(notices.texts == QStringList("课程不存在"));
}
