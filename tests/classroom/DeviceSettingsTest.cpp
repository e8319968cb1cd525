// The settings button of the classroom: what the room hears before and after the device test.

#include "ClassroomTest.h"

#include "classroom/devices/DeviceChoices.h"
#include "classroom/devices/DialogEquipmentTesting.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using DeviceSettings = ClassroomTest;

DialogEquipmentTesting* deviceTest()
{
    return shown<DialogEquipmentTesting>();
}

/// Whether the device test is open and has filled its lists.
bool listsCameras()
{
    // The test for null comes first, since child() needs an open dialog to search.
    return deviceTest() && child<QComboBox>(deviceTest(), "CBoxVideo1")->count() > 0;
}

TEST_F(DeviceSettings, TheTeacherGoesOffAirAndComesBackWithTheChosenDevices)
{
    // The third camera is the spare one: the first two are in use, so choosing it makes a visible
    // difference.
    plugInCameras(3);
    plugInSound().humIntoMicrophone(440);
    giveClass();
    Peer& student = join(seed::student1);
    const user_media_t camera{uint32_t(seed::teacher.uiId), MediaType::Camera1};
    ASSERT_SOON(row(seed::teacher)->m_CameraState == DeviceState::Open &&
                window->userList().GetAudioInCount() == 1);
    student->pull_stream(&camera);
    ASSERT_SOON(student.probe.frameCount > 0);
    // This pixel is bright, above 245 of 255, only in the picture of the third camera. It is
    // checked before the change as well, to show that it tells the cameras apart.
    const auto showsThirdMark = [&] { return qGray(student.probe.lastFrame().pixel(558, 30)) > 245; };
    EXPECT_FALSE(showsThirdMark());
    // The class start has already put "new_media_coming 101:1" into the log. Emptying it makes the
    // later checks count only what the device test causes.
    student.probe.takeAll();

    // Each UNTIL holds back the steps after it, so nothing is chosen before the lists are filled
    // and the room has heard both cameras close.
    Script()
        .then([&] { clickOnBar(ui().PButtonSet); })
        .UNTIL(listsCameras() && student.messages(1201).size() == 1)
        .UNTIL(student.heard("close_media 101:1") && student.heard("close_media 101:2"))
        .then([&] {
            EXPECT_FALSE(ui().PButtonSet->isEnabled());
            child<QComboBox>(deviceTest(), "CBoxVideo1")->setCurrentText("测试摄像头 3");
            child<QComboBox>(deviceTest(), "CBoxAudioOut")->setCurrentText("Headphones");
            click(deviceTest(), "PButtonClose");
        })
        .run();

    EXPECT_TRUE(ui().PButtonSet->isEnabled());
    EXPECT_EQ(DeviceChoices::load().speaker, 1);
    ASSERT_SOON(student.heard("new_media_coming 101:1") && student.heard("new_media_coming 101:2"));
    // value(0) gives an empty object when no message came, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(student.messages(1202).value(0)["mediaType"], "11");
    EXPECT_FALSE(student.heard("new_media_coming 101:8")) << "not in the tutoring scene";

    // The camera was closed in between, so the stream has to be pulled anew.
    student->pull_stream(&camera);
    EXPECT_SOON(showsThirdMark());
    // The student's microphone carries the 440 hum to the window, which has to play it on the
    // newly chosen headphones.
    student.open(MediaType::Microphone);
    EXPECT_TRUE(sound->waitForTone(440, SoundServer::headphones));
}

TEST_F(DeviceSettings, AStartingClassEndsTheTestAndStoresNothing)
{
    plugInCameras(3);
    Peer& teacher = join(seed::teacher);
    enter(seed::student1);

    Script()
        .then([&] { clickOnBar(ui().PButtonSet); })
        .UNTIL(listsCameras())
        .then([&] {
            child<QComboBox>(deviceTest(), "CBoxVideo1")->setCurrentText("测试摄像头 3");
            // The preview is left running, so the ending test has to let go of the camera before
            // the class can open it.
            click(deviceTest(), "PButtonVideo1");
            teacher->start_class(int(Scene::Tutoring));
        })
        .UNTIL(!deviceTest())
        .run();

    // Camera 3 was selected but the close button never pressed, so the stored positions are still
    // 0 and 1.
    EXPECT_EQ(DeviceChoices::load().cameras, (std::array{0, 1}));
    EXPECT_SOON(teacher.messages(1202).size() == 1 && teacher.heard("new_media_coming 102:1"));
    EXPECT_TRUE(ui().PButtonSet->isEnabled());
}

TEST_F(DeviceSettings, LeavingOrLosingTheWindowTakesTheTestAlong)
{
    plugInCameras(1);
    // The first ending hides the window but keeps the object, the second destroys it.
    const std::function<void()> endings[] = {[&] { window->slot_SelfLogin(); }, [&] { window.reset(); }};
    for (const auto& end : endings) {
        // After the first ending the old window still exists, and a process can have only one.
        window.reset();
        enter(seed::student1);
        Script()
            .then([&] { clickOnBar(ui().PButtonSet); })
            .UNTIL(listsCameras())
            .then([&] { click(deviceTest(), "PButtonVideo1"); })
            .then(end)
            .UNTIL(!deviceTest())
            .run();
        // The null check covers the second ending, after which there is no window to ask.
        EXPECT_FALSE(window && window->isVisible());
    }
}

TEST_F(DeviceSettings, AreRefusedToSomebodyInTheBigArea)
{
    plugInCameras(1);
    Peer& teacher = attendClass(Scene::Teaching);
    ASSERT_SOON(teacher.heard("new_media_coming 102:1"));
    const user_media_t camera{uint32_t(seed::student1.uiId), MediaType::Camera1};
    teacher->set_video_mode(1, 1, &camera);
    // The click must wait until the window itself knows of the big area, because its own list
    // decides about the refusal.
    ASSERT_SOON(window->bigAreaUsers().contains(seed::student1.uiId));

    NoticeLog notices;
    clickOnBar(ui().PButtonSet);
    EXPECT_EQ(notices.texts, QStringList{"当前处于大视频中，不可设置！"});
    EXPECT_TRUE(ui().PButtonSet->isEnabled());
}

} // namespace
