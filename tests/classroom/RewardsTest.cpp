// Trophies and chat bans.

#include "ClassroomTest.h"

#include "chat/ChatClient.h"
#include "whiteboard/DialogTrophy.h"

#include <QJsonDocument>

namespace {

// Trophies and bans go through the same service call, so failing or stalling it affects both.
constexpr char update[] = "courseJoinUser.saveOrUpdate";

class Rewards : public ClassroomTest
{
protected:
    void clickInRow(const seed::User& user, const char* button)
    {
        window->userList().show();
        click(row(user), button);
    }

    int stored(const QString& column, const seed::User& user)
    {
        // The column name is joined into the text because a placeholder can stand only for a
        // value; the ids are bound.
        return server.db()
            .value("SELECT " + column + " FROM members WHERE ciId = ? AND uiId = ?", {roomId, user.uiId})
            .toInt();
    }

    QString congratulation() const
    {
        // Text left on a hidden label counts as no congratulation.
        return ui().LabelTrophyTip->isVisible() ? ui().LabelTrophyTip->text() : "";
    }
    // Ends the current congratulation without waiting for the animation. A dialog must exist, or
    // findChild returns null.
    void endAnimation() const { window->findChild<DialogTrophy*>()->reject(); }
};

TEST_F(Rewards, ATrophyIsStoredThenAnnouncedAndShown)
{
    giveClass();
    Peer& student = join(seed::student1);

    // With the answer held back, the trophy is asked for twice, in the row and as from a tile. The
    // second press must be ignored, which the single call and the total of 1 confirm.
    server.stall(update);
    clickInRow(seed::student1, "PButtonReward");
    window->slot_wu_Reward(row(seed::student1)); // As the trophy button of a tile does.
    ASSERT_TRUE(waitForCalls(update));
    EXPECT_FALSE(row(seed::student1)->IsRewardEnabled());
    server.release(update);

    ASSERT_SOON(congratulation() == "祝贺陈一诺获得奖励");
    // Lets the student receive what was sent so far before his messages are compared.
    catchUp(student);
    EXPECT_EQ(student.messages(204), QList<QJsonObject>({{{"typeId", "204"},
                                                          {"sendUserId", "101"},
                                                          {"acceptUserId", "102"},
                                                          {"acceptUsername", "陈一诺"}}}));
    EXPECT_EQ(server.count(update), 1);
    EXPECT_EQ(stored("awardTotal", seed::student1), 1);
    EXPECT_EQ(textOf(row(seed::student1), "LabelRewardCount"), "x1");
    EXPECT_TRUE(row(seed::student1)->IsRewardEnabled());
    EXPECT_SOON(congratulation().isEmpty());
}

TEST_F(Rewards, TrophiesWaitTheirTurnAndEndWithTheClass)
{
    Peer& teacher = attendClass();
    const auto reward = [&](const char* userId, const char* name) {
        const QJsonObject message{{"typeId", "204"}, {"acceptUserId", userId}, {"acceptUsername", name}};
        emit window->signal_p2all_msg(teacher.id, QJsonDocument(message).toJson());
    };
    // Nobody in the room has this id, so there must be no congratulation; the first one shown is
    // for the next message.
    reward("999", "无此人");
    reward("102", "甲");
    reward("102", "乙");
    reward("102", "丙");
    // The count rises with each message at once, while the congratulations are shown one after
    // another.
    EXPECT_EQ(row(seed::student1)->m_AwardTotal, 3);
    EXPECT_EQ(congratulation(), "祝贺甲获得奖励");
    endAnimation();
    EXPECT_EQ(congratulation(), "祝贺乙获得奖励");

    // One congratulation is showing and a third still waits. Stopping the class must drop both.
    emit window->signal_ss_stop_class(teacher.id);
    EXPECT_EQ(congratulation(), "");
    EXPECT_FALSE(shown<DialogTrophy>());
}

TEST_F(Rewards, NothingIsAnnouncedUnlessTheServiceConfirms)
{
    giveClass();
    Peer& student = join(seed::student1);
    Peer& leaver = join(seed::student2);
    NoticeLog notices;

    server.fail(update);
    clickInRow(seed::student1, "PButtonReward");
    ASSERT_SOON(notices.texts.contains("发奖杯失败！"));
    clickInRow(seed::student1, "PButtonForbid");
    ASSERT_SOON(notices.texts.contains("对用户禁言失败！"));

    // The service answers, but for user 7 instead of 102, so this does not count as a confirmation
    // and the total of 5 must not be taken over.
    server.answerBody(update, QJsonObject{{"uiId", 7}, {"awardTotal", 5}});
    clickInRow(seed::student1, "PButtonReward");
    ASSERT_SOON(row(seed::student1)->IsRewardEnabled());

    server.restore(update);
    server.stall(update);
    clickInRow(seed::student2, "PButtonReward");
    leaver->logout();
    // The fourth call follows the failed trophy, the failed ban and the answer for the wrong user.
    // Waiting for it makes sure the request arrived before the student's row went.
    ASSERT_SOON(!row(seed::student2) && server.count(update) == 4);
    server.release(update);
    // The trophy is stored, yet it is not announced, since its receiver has left.
    ASSERT_SOON(stored("awardTotal", seed::student2) == 1);

    // Without this, an empty list could merely mean that a message was still on its way.
    catchUp(student);
    EXPECT_TRUE(student.messages(204).isEmpty());
    EXPECT_EQ(row(seed::student1)->m_AwardTotal, 0);
    EXPECT_FALSE(row(seed::student1)->IsForbidChecked());
}

TEST_F(Rewards, ABanClosesTheStudentsMediaAndKeepsThemClosed)
{
    plugInCameras(1);
    plugInSound();
    giveClass();
    Peer& student = join(seed::student1);
    student.open(MediaType::Camera1);
    student.open(MediaType::Microphone);
    ASSERT_SOON(student.heard("new_media_coming 102:2"));

    clickInRow(seed::student1, "PButtonForbid");
    ASSERT_SOON(row(seed::student1)->IsForbidChecked());
    ASSERT_SOON(student.heard("close_media 102:1") && student.heard("close_media 102:2"));
    EXPECT_EQ(stored("isShutup", seed::student1), 1);

    // Waits until the microphone counts as closed, so that the press below is a wish to open it.
    // The ban must keep that wish out of the expected microphones.
    ASSERT_SOON(row(seed::student1)->m_MicrophoneState == DeviceState::Closed);
    clickInRow(seed::student1, "PButtonMicrophone");
    EXPECT_FALSE(window->expectedMicrophones().contains(student.id));

    // A second press lifts the ban, both in the row and in the stored record.
    clickInRow(seed::student1, "PButtonForbid");
    EXPECT_SOON(!row(seed::student1)->IsForbidChecked());
    EXPECT_EQ(stored("isShutup", seed::student1), 0);
}

TEST_F(Rewards, ABanGoesOutWithoutANameWhenTheOwnRecordIsMissing)
{
    const char query[] = "courseJoinUser.queryUserListByCiId";
    // Failing the first query leaves the teacher without a row of his own. The student who enters
    // after the service is back still gets one.
    server.fail(query);
    NoticeLog notices;
    open(seed::teacher);
    ASSERT_SOON(!notices.texts.isEmpty());
    server.restore(query);
    window->userList().user_enter_room(seed::student1.uiId, 0);
    ASSERT_SOON(row(seed::student1) && !row(seed::student1)->m_UserName.isEmpty());
    ASSERT_FALSE(row(seed::teacher));

    QList<QJsonObject> commands;
    // Declared after the list, so it is destroyed first and takes the connection with it before
    // the list goes.
    const QObject listener;
    QObject::connect(ChatClient::getInstance(), &ChatClient::signal_room_cmd_msg_received, &listener,
                     [&](uint, uint, ChatType type, const QJsonObject& command) {
                         if (type == ChatType::ChatBan)
                             commands << command;
                     });
    window->slot_wu_Forbid(row(seed::student1), true);
    ASSERT_SOON(!commands.isEmpty());
    // With no own row to take the name from, the ban still goes out, with an empty sender name.
    EXPECT_EQ(commands[0]["sendUsername"].toString(), "");
    EXPECT_EQ(commands[0]["reviceUserId"].toString(), "102");
    EXPECT_EQ(commands[0]["content"].toString(), "Y");
}

} // namespace
