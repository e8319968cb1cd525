// Sharing media files and the desktop.
#include "VideoTest.h"

#include "classroom/sharing/DialogDesktopSharing.h"
#include "clouddisk/ResourceNode.h"
#include "devserver/core/Uploads.h"
#include "devserver/relays/RelayServer.h"
#include "devserver/seed/SampleMedia.h"
#include "foundation/net/Service.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QSignalSpy>

namespace {

// The teacher's share appears here as "101:4" in the lines a peer hears and as "101,4" in the big
// area: user 101, with MediaType::Share as 4. The helpers put a student in the big area, upload a
// real sample file and let a peer pull the shared stream. What the window makes of it is then read
// from its play controls.
class SharingTest : public VideoTest
{
protected:
    /// Gives a class in the teaching scene to one student, whose camera is in the big area.
    Peer& teachStudent()
    {
        // The class has to run before a peer joins, and the camera has to be open before the drag,
        // because dragIntoBigArea waits for a tile that shows this user.
        giveClass(Scene::Teaching);
        Peer& student = joinOnCamera(seed::student1);
        dragIntoBigArea(seed::student1);
        return student;
    }

    static void watchShare(Peer& student)
    {
        // The stream is pulled only after the room has announced it. The wait for a first frame
        // lets callers read probe.lastFrame() straight away; a shared sound file is expected to
        // bring frames too.
        ASSERT_SOON(student.heard("new_media_coming 101:4"));
        const user_media_t share{seed::teacher.uiId, MediaType::Share};
        student->pull_stream(&share);
        ASSERT_SOON(student.probe.frameCount > 0);
    }

    QString upload(const QString& name, const QByteArray& bytes)
    {
        // The check is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value. The path serves as storage key and, behind uploadUrl(), as the address
        // handed to the window.
        const QString path = devserver::newUploadPath(name);
        EXPECT_TRUE(devserver::storeUpload(server.backend(), path, bytes));
        return uploadUrl() + path;
    }

    void shareSample(int type, int seconds)
    {
        // The type picks both the file name and the writer, so the two must agree. The sample is
        // written to disk, read back and uploaded; the window gets only the address. A failed
        // assertion leaves just this helper, and the calling test runs on.
        const QString file = homePath(type == ResourceVideo ? "sample.mp4" : "sample.mp3");
        ASSERT_TRUE(type == ResourceVideo ? seed::writeSampleVideo(file, seconds)
                                          : seed::writeSampleSound(file, seconds));
        window->slot_cloud_share(type, upload(file, readFile(file)), "第一课");
    }

    bool isPlaying() const
    {
        // The slider and the button must agree. While one has changed and the other has not,
        // neither isPlaying() nor isIdle() holds, so a wait for one of them also waits for the
        // change to be complete.
        return ui().SliderMPProgress->isEnabled() && ui().PButtonMPPlayPause->isChecked();
    }
    bool isIdle() const
    {
        return !ui().SliderMPProgress->isEnabled() && !ui().PButtonMPPlayPause->isChecked();
    }

    void seekTo(int percent)
    {
        // The division rounds down and one pixel is added: 50 percent of a slider 401 pixels wide
        // gives 200 + 1 = 201. The release alone makes the seek.
        QSlider* const slider = ui().SliderMPProgress;
        sendMouse(slider, QEvent::MouseButtonRelease, {slider->width() * percent / 100 + 1, 10});
    }
};

using SharingOnScreen = SharingTest;

} // namespace

TEST(PlayTime, DoesNotWrapItsHours)
{
    // 65 seconds are 1 minute and 5 seconds. 90000 seconds are 25 hours, which must not start
    // again from 0 after 24.
    EXPECT_EQ(playTimeText(65, 90000), "00:01:05/25:00:00");
}

TEST_F(SharingTest, VideoReachesTheStudentAndTheBigAreaComesBack)
{
    Peer& student = teachStudent();
    shareSample(ResourceVideo, 60);
    watchShare(student);
    // A blank or black frame is all gray, so this waits for a frame with colour in it.
    EXPECT_SOON(isPlaying() && !student.probe.lastFrame().allGray());
    EXPECT_EQ(student.probe.lastFrame().size(), ui().SWidget->size());
    EXPECT_EQ(ui().SWidget->currentWidget(), ui().SWPageMediaPlay);
    EXPECT_TRUE(ui().PButtonShareDesktop->isHidden());

    // Half of 60 seconds is 30. The prefix "00:00:3" accepts 30 to 39 seconds, so playback may run
    // on during the wait.
    seekTo(50);
    ASSERT_SOON(ui().LabelMPTime->text().startsWith("00:00:3"));
    click(ui().PButtonMPPlayPause);
    // The slider counts in percent and the reports in seconds. Paused at 50, the position is 50 *
    // 60 / 100 = 30 seconds, and with 2 seconds of tolerance a report of 28 or more shows that
    // playback resumed there and not at the start.
    const int pausedAt = ui().SliderMPProgress->value();
    const QSignalSpy reports(window.get(), &ClassroomDialog::signal_play_progress);
    click(ui().PButtonMPPlayPause);
    ASSERT_SOON(!reports.isEmpty() && reports.last().first().toInt() > 0);
    EXPECT_GE(reports.last().first().toInt(), pausedAt * 60 / 100 - 2);

    // The question is declined until confirm is set, so the first click on the close button must
    // leave the share running and the second one ends it.
    NoticeLog notices;
    click(ui().PButtonCloseShareVA);
    EXPECT_TRUE(isPlaying()) << "the question was declined";
    clickOnBar(ui().PButtonSet);
    EXPECT_EQ(notices.texts.last(), "共享中，不可设置！");
    notices.confirm = true;
    click(ui().PButtonCloseShareVA);
    EXPECT_SOON(student.heard("close_media 101:4"));
    EXPECT_SOON(bigArea() == "102,1" && bigTile(1)->isVisible());
    EXPECT_FALSE(ui().PButtonShareDesktop->isHidden());
}

TEST_F(SharingTest, SoundIsHeardEndsAndPlaysAgain)
{
    giveClass(Scene::Teaching);
    // The spy exists before anybody shares, so it misses none of the sound that reaches the relay.
    const QSignalSpy roomSound(server.backend().relay<devserver::RelayServer>(),
                               &devserver::RelayServer::roomSound);
    Peer& student = join(seed::student1);
    shareSample(ResourceAudio, 3);
    watchShare(student);
    EXPECT_EQ(ui().LPMP->overlayText, "第一课");

    const NoticeLog notices;
    // The three seconds run out by themselves. The end of the file stops playback but not the
    // share, so the student hears no close_media and the play button can start the file again from
    // 0.
    ASSERT_SOON(isIdle());
    EXPECT_FALSE(roomSound.isEmpty());
    EXPECT_FALSE(student.heard("close_media 101:4"));
    const QSignalSpy reports(window.get(), &ClassroomDialog::signal_play_progress);
    click(ui().PButtonMPPlayPause);
    ASSERT_SOON(!reports.isEmpty());
    EXPECT_EQ(reports.first().first(), 0u);
    EXPECT_EQ(notices.texts, QStringList());

    // Leaving the scene ends the share as well, without the close button.
    clickOnBar(ui().PButtonMode);
    EXPECT_SOON(student.heard("close_media 101:4") && ui().SWPageBlackboard->isVisible());
}

TEST_F(SharingTest, FileThatCannotBePlayedIsToldAndItsShareCanBeEnded)
{
    Peer& student = teachStudent();
    const NoticeLog notices;

    // A share that fails to load stays open with its close button visible. The student catches up
    // first, so that the state is checked after the room has settled.
    window->slot_cloud_share(ResourceVideo, "file:///etc/passwd", "本机文件");
    ASSERT_SOON(notices.texts == QStringList{"加载失败"});
    catchUp(student);
    EXPECT_TRUE(isIdle());
    EXPECT_TRUE(ui().PButtonCloseShareVA->isVisible());

    // This upload can be fetched but holds no video, so the failure comes from playback and has a
    // different text from a failed load.
    window->slot_cloud_share(ResourceVideo, upload("broken.mp4", "no video"), "损坏的文件");
    ASSERT_SOON(notices.texts.last() == "播放异常");
    EXPECT_TRUE(isIdle());

    // With the download stalled no answer comes, and firing the timer by hand takes the place of
    // waiting for it. The number of notices is awaited because the same text already stands first
    // in the list.
    server.stall("download");
    click(ui().PButtonMPPlayPause);
    fire("loadingTimer");
    ASSERT_SOON(notices.texts.size() == 3);
    EXPECT_EQ(notices.texts.last(), "加载失败");
    EXPECT_TRUE(isIdle());
}

TEST_F(SharingTest, EndOfThePreviousFileDoesNotEndTheNext)
{
    giveClass(Scene::Teaching);
    shareSample(ResourceAudio, 60);
    window->progress(60, 60); // still queued when the next file starts
    shareSample(ResourceAudio, 60);
    const NoticeLog notices;
    // Either settled state ends the wait, so a second file stopped by the old report fails at the
    // next line instead of by a timeout.
    ASSERT_SOON(isPlaying() || isIdle());
    EXPECT_TRUE(isPlaying());
}

TEST_F(SharingTest, LateJoinerSeesTheShareUntilItEnds)
{
    // The roles are reversed here: the teacher is a peer and the window belongs to the student,
    // who enters when the share is already running.
    Peer& teacher = join(seed::teacher);
    startClassOf(teacher, Scene::Teaching);
    teacher->start_share();
    ASSERT_SOON(teacher.heard("new_media_coming 101:4"));

    enter(seed::student1);
    ASSERT_SOON(isClassRunning() && bigArea() == "101,4");
    teacher->set_video_mode(0, 0, nullptr); // as before each further file
    catchUp(teacher);
    QImage green(320, 200, QImage::Format_RGB888);
    green.fill(Qt::green);
    // The row length is passed along because QImage pads its rows to multiples of 4 bytes; 320
    // pixels of 3 bytes make 960.
    teacher->push_share_frame(green.constBits(), green.width(), green.height(), green.bytesPerLine());
    EXPECT_SOON(resembles(centreOf(pictureOf(bigTile(1))), qRgb(0, 255, 0)));
    EXPECT_FALSE(child(bigTile(1), "WidgetTop")->isVisible());

    teacher->stop_share();
    EXPECT_SOON(bigArea().isEmpty());
}

TEST_F(SharingTest, DesktopShareSurvivesALeavingStudentAndEndsWithALoginElsewhere)
{
    Peer& student = teachStudent();
    Peer& leaver = join(seed::student2);
    clickOnBar(ui().PButtonShareDesktop);
    // The QPointer becomes null once the bar is deleted, which the last check of this test relies
    // on.
    const QPointer<QWidget> bar = shown<DialogDesktopSharing>();
    ASSERT_TRUE(bar);
    // Dragging the student into the big area has already caused a video mode. The log is taken up
    // to the start of the share, so that the check below concerns only what follows.
    student.probe.takeUntil("new_media_coming 101:4");

    leaver->logout();
    // The window must have seen the student leave, and the other student must have caught up,
    // before a missing line proves anything.
    ASSERT_SOON(!row(seed::student2));
    catchUp(student);
    EXPECT_TRUE(student.probe.lines().filter("ss_set_video_mode").isEmpty());

    window->slot_SelfLogin();
    EXPECT_SOON(!bar && student.heard("close_media 101:4") && !window->isVisible());
}

TEST_F(SharingOnScreen, StudentSeesTheDesktopWithItsStrokes)
{
    // Without a frame the blue area is exactly the geometry set below: x from 200 to 799 and y
    // from 200 to 599.
    QWidget slide(nullptr, Qt::FramelessWindowHint);
    slide.setStyleSheet("background: #0000ff;");
    slide.setGeometry(200, 200, 600, 400);
    slide.show();
    Peer& student = teachStudent();

    clickOnBar(ui().PButtonShareDesktop);
    watchShare(student);
    // The shared picture leaves out the top 30 rows, so the point (500, 400) on the screen is the
    // pixel (500, 370) of the frame.
    const auto seenAt = [&](int x, int y) { return student.probe.lastFrame().pixel(x, y - 30); };
    ASSERT_SOON(resembles(seenAt(500, 400), qRgb(0, 0, 255)));
    EXPECT_EQ(student.probe.lastFrame().size(), window->size() - QSize(0, 30));

    auto* const bar = shown<DialogDesktopSharing>();
    clickOnScreen(child(bar, "pushButton_PenEnable"));
    // The bar's window grows once the pen is enabled. The stroke has to wait for that.
    ASSERT_SOON(bar->height() > 1000);
    clickOnScreen(child(bar, "pushButtonSize_4"));
    clickOnScreen(child(bar, "pushButtonColor_6"));
    // The stroke runs along y = 400 and so crosses the point (500, 400), while (500, 450) lies 50
    // pixels below it and must stay blue. Pure blue has no red, so a red value above 100 is enough
    // to prove the stroke.
    dragOnScreen({300, 400}, {700, 400});
    EXPECT_SOON(qRed(seenAt(500, 400)) > 100);
    EXPECT_TRUE(resembles(seenAt(500, 450), qRgb(0, 0, 255)));

    clickOnScreen(child(bar, "PButtonClose"));
    EXPECT_SOON(student.heard("close_media 101:4") && bigArea() == "102,1" && !window->isMinimized());
}
