// Hands, the speaking right, microphones and cameras.

#include "ClassroomTest.h"

namespace {

// A microphone has two states in these tests. expectedMicrophones() changes as soon as a request
// is made, while the row's m_MicrophoneState follows when the room has answered. Tests of limits
// look at the first, tests of what is heard wait for the second.
class Speaking : public ClassroomTest
{
protected:
    void clickInList(QWidget* parent, const char* button)
    {
        // The list is shown first so that the button can take the click.
        window->userList().show();
        click(parent, button);
    }

    bool isHeard(const seed::User& user) const { return row(user)->m_MicrophoneState == DeviceState::Open; }

    /// Asks for the own microphone behind so many other requests that it goes on waiting.
    void queueOwnMicrophone()
    {
        // 900 requests, for the types 100 to 999, go ahead of the microphone. It counts as
        // expected at once but cannot have been opened yet, which is the state the two tests of
        // dropped requests start from.
        for (int type = 100; type < 1000; ++type)
            window->slot_VideoClose(seed::teacher.uiId, type);
        window->slot_AudioInOpen(session().uiId);
        ASSERT_EQ(window->expectedMicrophones().size(), 1);
    }

    /// A class with the teacher's microphone open and that many students.
    void giveClassWithSound(int students)
    {
        // Sound is plugged in before the class starts, since nothing here asks for the teacher's
        // microphone: the last step waits for it to open by itself. The students join in the order
        // of seed::students, so peers.back() is the last of them.
        plugInSound();
        giveClass();
        for (int i = 0; i < students; ++i)
            join(seed::students[i]);
        ASSERT_SOON(isHeard(seed::teacher));
    }
};

TEST_F(Speaking, AHandGoesUpAndComesDownByItself)
{
    Peer& teacher = attendClass();
    clickOnBar(ui().PButtonHandup);
    // Message 30 carries the hand: "1" when it goes up and "0" when it comes down. The own user is
    // 102.
    ASSERT_SOON(teacher.messages(30).size() == 1);
    EXPECT_EQ(teacher.messages(30).last(),
              QJsonObject({{"typeId", "30"}, {"content", "1"}, {"sendUserId", "102"}}));
    EXPECT_TRUE(row(seed::student1)->IsHandUpChecked());

    // The timer is fired by hand, which lowers the hand as if its time had run out.
    fire("handUpTimer");
    ASSERT_SOON(teacher.messages(30).size() == 2);
    EXPECT_EQ(teacher.messages(30).last()["content"], "0");
    EXPECT_FALSE(ui().PButtonHandup->isChecked() || row(seed::student1)->IsHandUpChecked());
}

TEST_F(Speaking, TheTeacherGrantsAndWithdrawsTheRight)
{
    giveClass();
    Peer& student = join(seed::student1);

    // The teacher already holds the right, so this click must change nothing. The student catches
    // up first, because only then does the missing "ss_stop_tag 101" mean that none was sent.
    clickInList(row(seed::teacher), "PButtonAuthorize");
    catchUp(student);
    EXPECT_TRUE(holdsSpeakingRight() && row(seed::teacher)->IsAuthorizeChecked());
    EXPECT_FALSE(student.heard("ss_stop_tag 101"));

    clickInList(row(seed::student1), "PButtonAuthorize");
    EXPECT_FALSE(row(seed::student1)->IsAuthorizeChecked()) << "not before the room confirms it";
    // Message 107 only offers the right. The student takes it with start_tag, and both rows change
    // when the room's speaker does.
    ASSERT_SOON(student.messages(107).size() == 1);
    student->start_tag();
    ASSERT_SOON(session().roomSpeakerId == student.id);
    EXPECT_TRUE(row(seed::student1)->IsAuthorizeChecked());
    EXPECT_FALSE(row(seed::teacher)->IsAuthorizeChecked());

    // A second click on the same button takes the right back: the student's tag is stopped and the
    // teacher holds the right again.
    clickInList(row(seed::student1), "PButtonAuthorize");
    ASSERT_SOON(holdsSpeakingRight() && student.heard("ss_stop_tag 102"));
    EXPECT_FALSE(row(seed::student1)->IsAuthorizeChecked());
    EXPECT_TRUE(row(seed::teacher)->IsAuthorizeChecked());
}

TEST_F(Speaking, AStudentTakesTheGrantedRightAndLosesItWithTheLaser)
{
    Peer& teacher = attendClass();
    // The teacher gives up the right before offering it. The window then takes it by itself on
    // message 107.
    teacher->stop_tag(teacher.id);
    teacher.send(107);
    ASSERT_SOON(holdsSpeakingRight());
    clickOnBar(ui().PButtonLaser);

    teacher->stop_tag(seed::student1.uiId);
    ASSERT_SOON(!holdsSpeakingRight());
    EXPECT_FALSE(ui().PButtonLaser->isChecked() || ui().PButtonLaser->isVisible());
    // Losing the right must also switch the laser off for the others, which message 305 with
    // content "0" tells them.
    EXPECT_SOON(!teacher.messages(305).isEmpty() && teacher.messages(305).last()["content"] == "0");
}

TEST_F(Speaking, AtMostFourMicrophonesOpenCountingThoseThatWait)
{
    giveClassWithSound(4);
    NoticeLog notices;
    // The teacher's microphone is one of the four, so the first three students fill the limit and
    // the fourth click is refused. The clicks do not wait for answers, so requests still under way
    // have to count.
    for (int i = 0; i < 4; ++i)
        clickInList(row(seed::students[i]), "PButtonMicrophone");
    EXPECT_EQ(notices.texts, QStringList{"限4人语音互动！"});
    ASSERT_SOON(window->userList().GetAudioInCount() == 4);
    EXPECT_FALSE(isHeard(seed::student4));

    // Muting all spares the teacher.
    clickInList(&window->userList(), "PButtonAllMute");
    EXPECT_SOON(window->userList().openMicrophones() == QList<int>{seed::teacher.uiId});
}

TEST_F(Speaking, WhoeverIsInTheBigAreaGetsAMicrophoneUntilTheSceneChanges)
{
    plugInCameras(1);
    giveClassWithSound(4);
    clickOnBar(ui().PButtonMode);
    ASSERT_SOON(ui().PButtonMode->isEnabled());
    // The teacher and the students 102, 103 and 104 now use up all four microphones, before 105
    // opens a camera.
    for (int i = 0; i < 3; ++i)
        window->slot_AudioInOpen(seed::students[i].uiId);
    peers.back().open(MediaType::Camera1);
    ASSERT_SOON(window->userList().GetAudioInCount() == 4 && row(seed::student4)->IsCameraChecked());

    // The big area now shows 102 and 105. As 105 needs a microphone and the limit is reached, 103
    // loses one: 101 is the teacher, 102 is in the big area, and 104 stays.
    emit window->signal_ss_set_video_mode(2, {{102, MediaType::Camera1}, {105, MediaType::Camera1}});
    ASSERT_SOON(isHeard(seed::student4));
    EXPECT_EQ(window->userList().openMicrophones(), QList<int>({101, 102, 104, 105}));

    // The change of scene closes the microphones of the big area, 102 and 105. The teacher and 104
    // keep theirs.
    clickOnBar(ui().PButtonMode);
    EXPECT_SOON(window->userList().openMicrophones() == QList<int>({101, 104}));
}

TEST_F(Speaking, ARecordingKeepsOneVoice)
{
    giveClassWithSound(1);
    // Showing the recording page is enough to put the window under the rules of a recording.
    ui().SWidgetRecord->setCurrentWidget(ui().PageRecording);
    NoticeLog notices;
    // The teacher's is the only voice, so the click must not close it.
    clickInList(row(seed::teacher), "PButtonMicrophone");
    EXPECT_TRUE(window->expectedMicrophones().contains(seed::teacher.uiId));

    // Once the student's microphone has been asked for, the teacher's may close. From then on the
    // student's is the last voice, and neither its own button nor muting all may close it.
    clickInList(row(seed::student1), "PButtonMicrophone");
    clickInList(row(seed::teacher), "PButtonMicrophone");
    ASSERT_SOON(isHeard(seed::student1) && !isHeard(seed::teacher));
    clickInList(row(seed::student1), "PButtonMicrophone");
    clickInList(&window->userList(), "PButtonAllMute");
    EXPECT_EQ(notices.texts,
              QStringList({"录播中，至少保留一路语音！", "录播中且教师语音没开，不支持全关！"}));
    EXPECT_EQ(window->expectedMicrophones(), QList<int>{seed::student1.uiId});
}

TEST_F(Speaking, CamerasAreSwitchedOneByOneOrAllAtOnce)
{
    plugInCameras(2);
    giveClass();
    Peer& student = join(seed::student1);

    // One click asks for both cameras, which the student sees as the types 1 and 8. The row is not
    // checked before they arrive.
    clickInList(row(seed::student1), "PButtonCamera");
    EXPECT_FALSE(row(seed::student1)->IsCameraChecked());
    ASSERT_SOON(student.heard("new_media_coming 102:1") && student.heard("new_media_coming 102:8"));
    ASSERT_SOON(row(seed::student1)->IsCameraChecked());

    clickInList(&window->userList(), "PButtonAllDown");
    EXPECT_SOON(!row(seed::student1)->IsCameraChecked());
    EXPECT_TRUE(row(seed::teacher)->IsCameraChecked());
}

TEST_F(Speaking, WaitingRequestsAreDroppedWhenTheUserLeaves)
{
    attendClass();
    queueOwnMicrophone();
    window->slot_SelfLogin();
    // The list must be empty even after a new request: the waiting one is forgotten and this one
    // is not taken up.
    window->slot_AudioInOpen(seed::student1.uiId);
    EXPECT_TRUE(window->expectedMicrophones().isEmpty());
}

TEST_F(Speaking, WaitingRequestsAreDroppedWhenTheClassStops)
{
    Peer& teacher = attendClass();
    queueOwnMicrophone();
    // Here the window stays open and only the class ends, yet the outcome must be the same as for
    // leaving.
    teacher->stop_class(teacher.id);
    ASSERT_SOON(!isClassRunning());
    window->slot_AudioInOpen(seed::student1.uiId);
    EXPECT_TRUE(window->expectedMicrophones().isEmpty());
}

} // namespace
