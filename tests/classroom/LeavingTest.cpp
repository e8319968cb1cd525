// Every way out of the room. Each ends the window's modal run and posts one quitClass.

#include "ClassroomTest.h"

#include "foundation/net/Service.h"

#include <QKeyEvent>

namespace {

class Leaving : public ClassroomTest
{
protected:
    void expectLeftOnce()
    {
        ASSERT_SOON(window->isHidden());
        ASSERT_TRUE(waitForCalls("course.quitClass"));
        EXPECT_EQ(
            server.lastParams("course.quitClass"),
            QJsonObject({{"ciId", QString::number(roomId)}, {"uiId", QString::number(session().uiId)}}));

        // Latecomers change nothing. A call made after them shows that no second one is on its way.
        emit window->signal_send_logout_ack();
        emit window->signal_disconnect_from_mcu();
        bool answered = false;
        callService(Service::Rms, "course", "getCiNumber", {}, window.get(), [&] { answered = true; });
        ASSERT_SOON(answered);
        EXPECT_EQ(server.count("course.quitClass"), 1);
    }

    void command(const QString& typeId, const QJsonValue& room)
    {
        sendAsService(
            {{"typeId", typeId}, {"roomId", room}, {"content", QJsonObject{{"msg", "课时已用完"}}}});
    }
};

TEST_F(Leaving, ClosingAsksFirstAndEscapeDoesNothing)
{
    Peer& teacher = attendClass();
    NoticeLog notices;

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    window->close();
    EXPECT_EQ(notices.texts, QStringList{"是否退出教室?"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ui().PButtonClose->isEnabled() && !ui().PButtonClose->isChecked());

    notices.confirm = true;
    clickOnBar(ui().PButtonClose);
    expectLeftOnce();
    EXPECT_SOON(teacher.heard("user_leave_room 102"));
    EXPECT_EQ(notices.texts.size(), 2);
    EXPECT_EQ(server.count("course.stopClass"), 0);
}

TEST_F(Leaving, TheClassGiverStopsTheClassFirst)
{
    giveClass();
    Peer& student = join(seed::student1);
    NoticeLog notices;
    notices.confirm = true;

    server.stall("course.stopClass");
    clickOnBar(ui().PButtonClose);
    ASSERT_TRUE(waitForCalls("course.stopClass"));
    EXPECT_FALSE(ui().PButtonClose->isEnabled());
    EXPECT_EQ(server.count("course.quitClass"), 0);

    server.release("course.stopClass");
    expectLeftOnce();
    EXPECT_FALSE(isClassRunning());
    EXPECT_SOON(student.heard("ss_stop_class 101") && student.heard("user_leave_room 101"));
}

TEST_F(Leaving, TheFallbackEndsALeaveThatGetsNoAnswer)
{
    giveClass();
    server.stall("course.stopClass");
    window->slot_SelfLogin();
    EXPECT_TRUE(window->isVisible());
    fire("leaveFallback");
    expectLeftOnce();
}

TEST_F(Leaving, ALoginElsewhereEndsTheModalRunWhateverIsOpen)
{
    giveClass();
    QStringList told;
    QObject::connect(window.get(), &ClassroomDialog::signal_SinglePointLogin_State,
                     [&] { told << "opener"; });
    QObject::connect(window.get(), &ClassroomDialog::signal_SelfLogin, [&] { told << "dialogs"; });

    Script()
        .then([&] {
            window->exec();
            told << "returned";
        })
        .then([&] { clickOnBar(ui().PButtonUserList); })
        .UNTIL(window->userList().isVisible())
        .then([&] { window->close(); })
        .UNTIL(boxText() == "是否退出教室?")
        .then([&] {
            window->slot_SelfLogin();
            window->slot_SelfLogin();
        })
        .UNTIL(told.contains("returned"))
        .run();

    EXPECT_EQ(told, QStringList({"opener", "dialogs", "returned"}));
    expectLeftOnce();
    EXPECT_EQ(server.count("course.stopClass"), 1);
}

TEST_F(Leaving, AFrozenRoomIsLeftWithOneNotice)
{
    Peer& teacher = attendClass();
    waitForChat();
    NoticeLog notices;
    command("401", roomId + 1);
    command("401", QString::number(roomId));
    waitForChat();
    catchUp(teacher);
    EXPECT_TRUE(notices.texts.isEmpty() && window->isVisible());

    command("401", roomId);
    command("401", roomId);
    expectLeftOnce();
    EXPECT_EQ(notices.texts, QStringList{"教室已被冻结！"});
}

class ClosedRoom : public Leaving, public testing::WithParamInterface<const char*>
{
};

TEST_P(ClosedRoom, IsLeftWithTheServicesText)
{
    giveClass();
    waitForChat();
    NoticeLog notices;
    command(GetParam(), roomId);
    expectLeftOnce();
    EXPECT_EQ(notices.texts, QStringList{"课时已用完"});
    EXPECT_EQ(server.count("course.stopClass"), 1);
}

INSTANTIATE_TEST_SUITE_P(Leaving, ClosedRoom, testing::Values("411", "412"));

TEST_F(Leaving, AnImpossibleAddressIsReported)
{
    info.mcuIp.clear();
    NoticeLog notices;
    open(seed::student1);
    expectLeftOnce();
    EXPECT_EQ(notices.texts, QStringList{"连接MCU失败！"});
}

TEST_F(Leaving, AServerThatDoesNotAnswerIsReported)
{
    info.mcuPort = 1;
    NoticeLog notices;
    open(seed::student1);
    expectLeftOnce();
    EXPECT_EQ(notices.texts, QStringList{"网络差请检查！"});
}

TEST_F(Leaving, ALostConnectionEndsTheClass)
{
    plugInCameras(1);
    giveClass();
    NoticeLog notices;
    server.stop();
    ASSERT_SOON(window->isHidden());
    EXPECT_EQ(notices.texts, QStringList{"网络差请检查！"});
}

TEST_F(Leaving, WorksBeforeTheRoomWasJoined)
{
    server.stall("courseJoinUser.queryUserListByCiId");
    open(seed::student1);
    window->slot_SelfLogin();
    EXPECT_TRUE(window->isHidden());

    Peer& teacher = peers.emplace_back(info.mcuPort, seed::teacher.uiId, roomId);
    server.release("courseJoinUser.queryUserListByCiId");
    ASSERT_SOON(row(seed::student1));
    expectLeftOnce();
    EXPECT_FALSE(teacher.probe.takeAll().contains("102")) << "a left window must not join after all";
}

} // namespace
