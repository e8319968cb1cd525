// Entering a room, starting and stopping a class, its scenes and its clock.

#include "ClassroomTest.h"

#include "whiteboard/WidgetBlackboard.h"

#include <QSettings>

namespace {

using ClassState = ClassroomTest;

// Ids and other numbers travel as JSON strings, so expected values must be built as text: 7 has to
// compare as "7".
QString text(int number)
{
    return QString::number(number);
}

TEST_F(ClassState, EnteringAnnouncesTheDevicesThatTheLibraryAccepted)
{
    // Only one camera and no sound server are plugged in, so slot 2 and the microphone have to
    // come out as missing. This must precede join() and enter(), which pick up the devices.
    plugInCameras(1);
    Peer& teacher = join(seed::teacher);
    enter(seed::student1);

    ASSERT_SOON(!teacher.messages(408).isEmpty());
    EXPECT_EQ(teacher.messages(408).first(),
              QJsonObject({{"typeId", "408"}, {"mediaType", "1"}, {"sendUserId", "102"}}));
    EXPECT_TRUE(row(seed::student1)->m_HasCamera1);
    EXPECT_FALSE(row(seed::student1)->m_HasCamera2);
    EXPECT_EQ(row(seed::student1)->m_MicrophoneState, DeviceState::Unusable);
    EXPECT_EQ(session().settings->value("device_test/camer_index_1").toInt(), 1);

    // A student gets neither the class controls nor the list.
    EXPECT_TRUE(ui().PButtonStartStop->isHidden());
    EXPECT_TRUE(ui().PButtonUserList->isHidden());
}

TEST_F(ClassState, TheTeacherStartsAndStopsAClass)
{
    plugInCameras(2);
    plugInSound();
    enter(seed::teacher);
    Peer& student = join(seed::student1);
    giveClass();

    EXPECT_EQ(server.lastParams("course.openClass"), QJsonObject({{"ciId", text(roomId)}, {"uiId", "101"}}));
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageBlackboard);
    EXPECT_EQ(ui().PButtonStartStop->toolTip(), "停课");
    // Two cameras give media 1 and 2. The checks after this one need no wait of their own, because
    // the room keeps a sender's order and the class start went out before the media.
    EXPECT_SOON(student.heard("new_media_coming 101:1") && student.heard("new_media_coming 101:2"));
    EXPECT_TRUE(student.heard("ss_start_class 101 1"));
    // Media 8 belongs to the teaching scene. The same two cameras do announce it at the end of
    // this test, so its absence here is due to the scene and not to the devices.
    EXPECT_FALSE(student.heard("new_media_coming 101:8"));
    EXPECT_EQ(student.messages(1111).size(), 1);

    // With `confirm` left unset the question is answered with no: the class goes on and the button
    // has to return to its checked state.
    NoticeLog notices;
    clickOnBar(ui().PButtonStartStop);
    EXPECT_EQ(notices.texts, QStringList{"是否结束上课?"});
    EXPECT_TRUE(ui().PButtonStartStop->isChecked() && ui().PButtonStartStop->isEnabled());

    notices.confirm = true;
    clickOnBar(ui().PButtonStartStop);
    ASSERT_SOON(!isClassRunning() && student.heard("ss_stop_class 101"));
    EXPECT_EQ(server.count("course.stopClass"), 1);
    EXPECT_EQ(server.lastParams("course.stopClass")["isOnline"], "0");
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageNone);
    EXPECT_EQ(session().roomSpeakerId, nobody);
    EXPECT_EQ(row(seed::teacher)->m_MicrophoneState, DeviceState::Closed);

    // A second start in the same window. giveClass() does not enter again, but presses the mode
    // button first, so the room hears scene 2 in the start itself and not as a later switch.
    giveClass(Scene::Teaching);
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageTeaching);
    EXPECT_SOON(student.heard("ss_start_class 101 2") && student.heard("new_media_coming 101:8"));
}

TEST_F(ClassState, AFailedStartOrStopSaysWhyAndRestoresTheButton)
{
    enter(seed::teacher);
    NoticeLog notices;
    notices.confirm = true;
    // Clicks the start button, waits for the notice and then checks that button and class agree:
    // `running` is false after a failed start and true after a failed stop.
    const auto expectFailure = [&](const QString& notice, bool running) {
        clickOnBar(ui().PButtonStartStop);
        ASSERT_SOON(notices.texts.contains(notice));
        EXPECT_TRUE(ui().PButtonStartStop->isEnabled());
        EXPECT_EQ(ui().PButtonStartStop->isChecked(), running);
        EXPECT_EQ(isClassRunning(), running);
    };

    server.fail("course.openClass");
    expectFailure("网络异常，开课失败！", false);
    // A request that fails gives the general network notice, while one that the service refuses
    // shows the service's own words.
    server.refuse("course.openClass", "课时已用完");
    expectFailure("课时已用完", false);
    // A successful start after two failures shows that neither left the window or its button
    // stuck.
    server.restore("course.openClass");
    giveClass();

    server.fail("course.stopClass");
    expectFailure("网络异常！", true);
    server.restore("course.stopClass");
    clickOnBar(ui().PButtonStartStop);
    EXPECT_SOON(!isClassRunning());
}

TEST_F(ClassState, AStartThatTheRoomRefusesIsReported)
{
    enter(seed::teacher);
    Peer& rival = join(seed::student1);
    // Holding back the service's answer keeps the window's start pending, which lets the rival's
    // class reach the room first. Without the stall the window would probably win.
    server.stall("course.openClass");
    clickOnBar(ui().PButtonStartStop);
    startClassOf(rival);

    NoticeLog notices;
    // The service now agrees to the start, but the room already has the rival's class, so only the
    // last step fails.
    server.release("course.openClass");
    EXPECT_SOON(notices.texts == QStringList{"开课失败！"});
    EXPECT_FALSE(givesClass());
}

TEST_F(ClassState, TheTeacherSwitchesScenesForEverybody)
{
    plugInCameras(2);
    giveClass();
    Peer& student = join(seed::student1);

    clickOnBar(ui().PButtonMode);
    // Checked straight after the click. The button is off while the switch is pending and comes
    // back once it is settled, so the next line can wait for that.
    EXPECT_FALSE(ui().PButtonMode->isEnabled());
    ASSERT_SOON(ui().PButtonMode->isEnabled());
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageTeaching);
    EXPECT_EQ(ui().PButtonMode->toolTip(), "教学模式");
    EXPECT_SOON(student.heard("ss_set_scene 2") && student.heard("new_media_coming 101:8"));

    // The way back to scene 1 has to close media 8 again, which the switch to scene 2 opened.
    clickOnBar(ui().PButtonMode);
    EXPECT_SOON(student.heard("ss_set_scene 1") && student.heard("close_media 101:8"));
    EXPECT_SOON(ui().SWidget->currentWidget() == ui().SWPageBlackboard);
}

TEST_F(ClassState, ASceneThatTheRoomRefusesIsTakenBack)
{
    giveClass();
    // The real room grants the teacher this switch, as the test above shows, so the refusal is
    // emitted on the window by hand. The checks follow at once and expect the old scene.
    clickOnBar(ui().PButtonMode);
    emit window->signal_set_scene_ack(sigwire::NotAllowed);
    EXPECT_EQ(window->scene(), Scene::Tutoring);
    EXPECT_TRUE(ui().PButtonMode->isEnabled() && !ui().PButtonMode->isChecked());
}

TEST_F(ClassState, AStoppedClassStaysStoppedAndMissingDevicesStayMissing)
{
    giveClass(Scene::Teaching);
    Peer& student = join(seed::student1);
    NoticeLog questions;
    questions.confirm = true;
    clickOnBar(ui().PButtonStartStop);
    ASSERT_SOON(!isClassRunning());

    // A change of the big area that crossed the stop is refused.
    emit window->signal_set_video_mode_ack(sigwire::NotAllowed);
    // Both checks below expect that nothing has changed, which proves little unless time has
    // passed. Two round trips give any late effect of the refusal a chance to show.
    catchUp(student);
    catchUp(student);
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageNone);
    EXPECT_EQ(row(seed::student1)->m_CameraState, DeviceState::Unusable);
}

TEST_F(ClassState, AStudentFollowsTheClass)
{
    plugInCameras(2);
    Peer& teacher = join(seed::teacher);
    enter(seed::student1);

    startClassOf(teacher);
    ASSERT_SOON(teacher.heard("new_media_coming 102:1"));
    EXPECT_EQ(session().roomTeacherId, teacher.id);
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageBlackboard);
    EXPECT_EQ(ui().sWidgetHandup->currentWidget(), ui().pHandup);
    // Exactly one of each is expected, so a repeated message fails as much as a missing one.
    for (int request : {311, 71, 108})
        EXPECT_EQ(teacher.messages(request).size(), 1) << request;

    teacher->set_scene(2);
    ASSERT_SOON(teacher.heard("new_media_coming 102:8"));
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageTeaching);

    teacher->stop_class(teacher.id);
    ASSERT_SOON(!isClassRunning());
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageNone);
    EXPECT_TRUE(ui().sWidgetHandup->isHidden() && ui().LabelDuration->isHidden());
}

TEST_F(ClassState, ALateJoinerLearnsSceneHolderAndClock)
{
    // The teacher starts the class before the student enters, so the student's window can know
    // scene and speaking right only from what it learns on joining.
    Peer& teacher = attendClass(Scene::Teaching);
    EXPECT_EQ(window->scene(), Scene::Teaching);
    EXPECT_TRUE(row(seed::teacher)->IsAuthorizeChecked());

    // Returns the label after a class state with the given start. catchUp() makes sure that the
    // message has been handled, and the timer is fired by hand to save waiting for its next tick.
    const auto clockAfter = [&](const QString& start) {
        teacher.send(312, {{"scene", "9"}, {"ClassStart", start}});
        catchUp(teacher);
        fire("tDuration");
        return ui().LabelDuration->text();
    };
    const QDateTime twoHoursAgo = QDateTime::currentDateTime().addSecs(-7200);
    // 7200 seconds are two hours. Comparing only "02:0" accepts 02:00:00 to 02:09:59, so a slow
    // machine does not fail the test.
    EXPECT_EQ(clockAfter(twoHoursAgo.toString("yyyy-MM-dd hh:mm:ss")).left(4), "02:0");
    // A start in the future or one that is no date counts as no time at all, not as a negative
    // one.
    EXPECT_EQ(clockAfter("2999-01-01 00:00:00"), "00:00:00");
    EXPECT_EQ(clockAfter("noon"), "00:00:00");
    EXPECT_EQ(window->scene(), Scene::Teaching) << "an unknown scene changes nothing";
}

TEST_F(ClassState, ABannedStudentIsToldAndStaysOffCamera)
{
    // The student has a working camera, so its silence can only come from the ban.
    plugInCameras(1);
    server.db().run("UPDATE members SET isShutup = 1 WHERE uiId = ?", {seed::student1.uiId});
    // The log must exist before the student enters, since the notice can already come while
    // attendClass() waits.
    NoticeLog notices;
    Peer& teacher = attendClass();

    ASSERT_SOON(notices.texts.contains("你已被老师禁言！"));
    // After this round trip an opened camera would have been heard, which gives the negative check
    // its meaning.
    catchUp(teacher);
    EXPECT_FALSE(teacher.heard("new_media_coming 102:1"));
}

TEST_F(ClassState, TheHeartbeatTellsWhetherAClassRunsAndThePingRatesTheNetwork)
{
    enter(seed::teacher);
    // Six ticks of the clock are enough for one heartbeat. Counting the calls beforehand keeps an
    // earlier heartbeat from being taken for the new one.
    const auto nextHeartbeat = [&] {
        const int before = server.count("course.heartbeat");
        for (int tick = 0; tick < 6; ++tick)
            fire("tDuration");
        EXPECT_TRUE(waitForCalls("course.heartbeat", before + 1));
        return server.lastParams("course.heartbeat");
    };
    EXPECT_EQ(nextHeartbeat(),
              QJsonObject({{"ciId", text(roomId)}, {"niId", "1"}, {"type", "2"}, {"uiId", "101"}}));
    EXPECT_SOON(!ui().LabelNetStatus->styleSheet().contains("无.png"));

    giveClass();
    // The returned parameters are ignored, because this heartbeat may still stem from before the
    // start. The next line waits for the type to change from "2" to "1".
    nextHeartbeat();
    EXPECT_SOON(server.lastParams("course.heartbeat")["type"] == "1");
}

} // namespace
