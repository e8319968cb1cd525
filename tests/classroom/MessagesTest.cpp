// What the window makes of the library's calls and of other participants' messages.

#include "ClassroomTest.h"

#include "chat/ChatClient.h"
#include "chatwire/chatwire.h"

#include <thread>

namespace {

/// Another user's connection to a chat room.
class ChatPeer : public CallLog, private qv8msg::msg_observer
{
public:
    ChatPeer(int userId, int roomId)
        : m_connection(qv8msg::qv8msgs::create(this, userId, roomId, "127.0.0.1", session().chatPort))
    {
        EXPECT_SOON(lines().contains("connected"));
    }

private:
    void recieved_msg(const char* text, unsigned, unsigned) override { add(text); }
    void connect2msgs_state(int) override { add("connected"); }
    void disconnect_from_msgs() override {}

    std::unique_ptr<qv8msg::qv8msgs> m_connection;
};

using Messages = ClassroomTest;

TEST_F(Messages, AStudentCannotActAsTheTeacher)
{
    Peer& teacher = attendClass();
    Peer& rogue = join(seed::student2);
    QStringList forBoard;
    QObject::connect(window.get(), &ClassroomDialog::signal_McuGraffiti,
                     [&](const QJsonObject& message) { forBoard << message["typeId"].toString(); });

    for (const QString from : {"103", "101"}) {
        rogue.send(107, {{"sendUserId", from}});
        rogue.send(204, {{"sendUserId", from}, {"acceptUserId", "103"}});
        rogue.send(312, {{"sendUserId", from}, {"scene", "2"}});
        rogue.send(200, {{"sendUserId", from}});
    }
    rogue.send(30, {{"sendUserId", "101"}, {"content", "1"}});
    rogue.send(1201, {{"sendUserId", "101"}});
    rogue.send(108);
    for (const char* junk : {"", "{", "[1]", "{}", R"({"typeId":30})"})
        rogue.sendText(junk);
    catchUp(rogue);

    EXPECT_EQ(forBoard, QStringList{"108"});
    EXPECT_EQ(row(seed::student2)->m_AwardTotal, 0);
    EXPECT_EQ(window->scene(), Scene::Tutoring);
    EXPECT_EQ(ui().LabelHandupCount->text(), "0");
    EXPECT_FALSE(teacher.heard("ss_start_tag 102"));

    // With the right he may draw, and after losing it only put the laser away.
    teacher->stop_tag(teacher.id);
    ASSERT_SOON(rogue.heard("ss_stop_tag 101"));
    rogue->start_tag();
    rogue.send(111);
    ASSERT_SOON(forBoard.contains("111"));
    teacher->stop_tag(rogue.id);
    ASSERT_SOON(rogue.heard("ss_stop_tag 103"));
    rogue.send(200);
    rogue.send(305, {{"content", "0"}});
    catchUp(rogue);
    EXPECT_EQ(forBoard, QStringList({"108", "111", "305"}));
}

TEST_F(Messages, ABanCountsOnlyFromATeacherOfThisRoom)
{
    attendClass();
    const auto banIn = [](int room, const seed::User& sender) {
        const QJsonObject command{{"typeId", "61"},
                                  {"roomId", QString::number(room)},
                                  {"sendUserId", QString::number(sender.uiId)},
                                  {"reviceUserId", "102"},
                                  {"content", "Y"}};
        ChatClient::getInstance()->slot_msg_received(room, session().uiId, command);
    };

    banIn(roomId, seed::student2);
    banIn(seed::lockedCourse.ciId, seed::teacher);
    EXPECT_FALSE(row(seed::student1)->IsForbidChecked());
    banIn(roomId, seed::teacher);
    EXPECT_TRUE(row(seed::student1)->IsForbidChecked());
}

TEST_F(Messages, TheTeacherGreetsWhoComesInAndTellsTheClassState)
{
    giveClass(Scene::Teaching);
    ChatPeer personal(seed::student1.uiId, ChatRoom::Personal);
    Peer& student = join(seed::student1);

    ASSERT_SOON(!personal.lines().filter(R"("typeId":"110")").isEmpty());
    EXPECT_TRUE(personal.lines().last().contains(seed::openCourse.ciName));

    catchUp(student);
    const QJsonObject state = student.messages(312).first();
    EXPECT_EQ(state["scene"], "2");
    const QDateTime start = QDateTime::fromString(state["ClassStart"].toString(), "yyyy-MM-dd hh:mm:ss");
    EXPECT_TRUE(start.isValid() && start.secsTo(QDateTime::currentDateTime()) < 300);
}

TEST_F(Messages, TheLibrarysCallsArriveAsCopiesOnTheGuiThread)
{
    enter(seed::student1);
    QStringList seen;
    QObject::connect(window.get(), &ClassroomDialog::signal_new_media_coming, window.get(),
                     [&](int uid, int media) { seen << mediaKey(uid, media); });
    QObject::connect(window.get(), &ClassroomDialog::signal_ss_set_video_mode, window.get(),
                     [&](int, const QVector<Medium>& media) { seen << QString::number(media.size()); });

    const auto callAsLibrary = [&] {
        std::thread([observer = static_cast<qv8mcu2ui*>(window.get())] {
            std::vector<user_media_t> records(4, {7, 15});
            observer->room_media_list(1, records.data());
            for (int count : {-3, 2, 1000})
                observer->ss_set_video_mode(count, count, records.data());
            observer->p2p_msg(7, "{}", 2);
        }).join();
    };
    callAsLibrary();
    EXPECT_TRUE(seen.isEmpty());
    settle();
    EXPECT_EQ(seen.join(' '), "7,1 7,8 7,2 7,4 0 2 4");

    // What is still on its way dies with the window; the leak check of the sanitizer build watches this.
    callAsLibrary();
    window.reset();
}

} // namespace
