// The tiles in the real window. The offscreen desktop has room for three side tiles.
#include "VideoTest.h"

#include <QLoggingCategory>

#include <thread>

namespace {

using VideoTilesTest = VideoTest;

void setVideoMode(Peer& teacher, const std::vector<user_media_t>& media)
{
    // An empty vector gives the counts 0 and 0, which clears the big area.
    teacher->set_video_mode(int(media.size()), int(media.size()), media.data());
}

} // namespace

TEST_F(VideoTilesTest, SideListShowsCamerasAndPagesThroughThem)
{
    giveClass();
    // The class is already running, so this is a repeated answer. It must not build the tiles
    // again: the layout still has three.
    emit window->signal_get_class_state_ack(sigwire::ClassRunning, sigwire::Tutoring);
    EXPECT_EQ(ui().VLayoutMedia->count(), 3);

    Peer& first = joinOnCamera(seed::student1);
    joinOnCamera(seed::student2);
    ASSERT_SOON(sideList() == "101,1 102,1 103,1");
    EXPECT_SOON(showsPicture(sideTile(1)) && showsPicture(sideTile(3)));
    EXPECT_EQ(textOf(sideTile(2), "LabelName"), seed::student1.nickName);
    EXPECT_FALSE(ui().PButtonMediaDown->isVisible());

    // Five cameras now share three tiles. The teacher stays, Down shows 104 and 105, and Up walks
    // backwards from 104 to 103 and 102.
    joinOnCamera(seed::student3);
    joinOnCamera(seed::student4);
    click(ui().PButtonMediaDown);
    EXPECT_EQ(sideList(), "101,1 104,1 105,1");
    EXPECT_SOON(showsPicture(sideTile(2)));
    click(ui().PButtonMediaUp);
    EXPECT_EQ(sideList(), "101,1 103,1 102,1");

    // When 102 leaves, 103 moves up and 104 fills the free tile. Closing 103 then brings in 105,
    // and as the three remaining cameras fit, the paging button goes.
    first->logout();
    EXPECT_SOON(sideList() == "101,1 103,1 104,1");
    click(sideTile(2), "PButtonCloseVideo");
    EXPECT_SOON(sideList() == "101,1 104,1 105,1");
    EXPECT_EQ(row(seed::student2)->m_CameraState, DeviceState::Closed);
    EXPECT_FALSE(ui().PButtonMediaDown->isVisible());
}

TEST_F(VideoTilesTest, PanelHiddenByHandStaysHiddenAndGivesTheCentreItsRoom)
{
    giveClass(Scene::Teaching);
    ASSERT_SOON(sideList() == "101,1");
    // The side panel takes 250 pixels of the width while it is open.
    EXPECT_EQ(bigTile(1)->width(), window->width() - 250);

    // A new camera would open the panel by itself, but not after it was closed by hand. The centre
    // then has the whole window.
    click(ui().PButtonMediaHideShow);
    joinOnCamera(seed::student1);
    EXPECT_FALSE(ui().WidgetMediaAll->isVisible());
    EXPECT_EQ(bigTile(1)->size(), window->size());
    emit window->signal_start_tag_ack(sigwire::Ok);
    EXPECT_EQ(ui().PButtonMediaHideShow->x(), 0) << "its button stays with it when the right comes back";

    click(ui().PButtonMediaHideShow);
    // The tile was filled while the panel was hidden, so the student shows as soon as it opens.
    EXPECT_TRUE(sideTile(2)->isVisible());
    EXPECT_EQ(ui().SWidget->geometry().left(), 250);
}

TEST_F(VideoTilesTest, TeacherDragsAndZooms)
{
    plugInSound();
    giveClass(Scene::Teaching);
    Peer& student = joinOnCamera(seed::student1);
    dragIntoBigArea(seed::teacher);
    dragIntoBigArea(seed::student1);
    // The order of the drags is the order of the tiles. With both videos in the big area the side
    // list is empty and its panel closes, so each half is 400 of the full 800 pixels wide.
    EXPECT_SOON(student.heard("ss_set_video_mode 2 101:1 102:1"));
    EXPECT_EQ(bigTile(2)->geometry(), QRect(400, 0, 400, 600)) << "the empty side panel has closed";
    EXPECT_SOON(showsPicture(bigTile(2)));
    ASSERT_SOON(row(seed::student1)->m_MicrophoneState == DeviceState::Open);

    // A double click leaves that video alone in the big area, and the next one brings the other
    // back. The second click here must be ignored while the room's answer is awaited; otherwise it
    // would undo the first.
    sendMouse(bigTile(1), QEvent::MouseButtonDblClick, {50, 50});
    sendMouse(bigTile(1), QEvent::MouseButtonDblClick, {50, 50}); // while the answer is awaited
    ASSERT_SOON(bigArea() == "101,1");
    EXPECT_EQ(sideList(), "102,1");
    EXPECT_SOON(student.heard("close_media 102:2"));
    sendMouse(bigTile(1), QEvent::MouseButtonDblClick, {50, 50});
    ASSERT_SOON(bigArea() == "101,1 102,1");

    // The panel closed with its last tile and has to be opened again to be a target for the drop.
    click(ui().PButtonMediaHideShow);
    dragTile(bigTile(1), ui().WidgetMediaAll);
    ASSERT_SOON(bigArea() == "102,1");
    dragTile(bigTile(1), sideTile(1));
    ASSERT_SOON(sideList() == "101,1 102,1");
    EXPECT_SOON(student.heard("ss_set_video_mode 0"));
    // The first big tile stays visible even when empty, so there is something to drop on.
    EXPECT_TRUE(bigTile(1)->isVisible());
}

TEST_F(VideoTilesTest, FourthTileIsTheTeachersAndGapsClose)
{
    giveClass(Scene::Teaching);
    Peer& first = joinOnCamera(seed::student1);
    dragIntoBigArea(seed::student1);
    for (const seed::User& student : {seed::student2, seed::student3}) {
        joinOnCamera(student);
        dragIntoBigArea(student);
    }
    joinOnCamera(seed::student4);

    const NoticeLog notices;
    // dragTile is used because dragIntoBigArea would wait for the video to arrive, and this drop
    // has to be refused: three students leave the fourth tile for the teacher.
    dragTile(tileOf(seed::student4), bigTile(1));
    EXPECT_EQ(notices.texts, QStringList{"四分屏必需有老师！"});
    dragIntoBigArea(seed::teacher);
    EXPECT_EQ(bigArea(), "102,1 103,1 104,1 101,1");

    // Each video behind a gap moves up: 103 takes the first tile, and once 104 has closed, the
    // teacher follows as the second. The tiles left over are hidden.
    first->logout();
    EXPECT_SOON(bigTile(1)->medium().userId == 103);
    window->slot_VideoClose(104, MediaType::Camera1);
    EXPECT_SOON(bigArea() == "103,1 101,1");
    EXPECT_FALSE(bigTile(3)->isVisible());
}

TEST_F(VideoTilesTest, DraggingStillWorksAfterARefusedVideoMode)
{
    // The message handler is a plain function pointer, so the lambda cannot capture anything and
    // the counter has to be static.
    static int refusals = 0;
    giveClass(Scene::Teaching);
    ASSERT_SOON(tileOf(seed::teacher));
    QLoggingCategory::setFilterRules("default.debug=true");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
        refusals += line.contains("设置大视频区域发生变化失败");
    });

    // The library refuses once its connection has gone, which the window is not allowed to learn.
    window->disconnect(SIGNAL(signal_disconnect_from_mcu()));
    // The test's own connection is made after the line above, which removes every receiver of that
    // signal.
    bool disconnected = false;
    QObject::connect(window.get(), &ClassroomDialog::signal_disconnect_from_mcu, window.get(),
                     [&] { disconnected = true; });
    server.stop();
    ASSERT_SOON(disconnected);

    // The second drag matters most: if a refusal left the window waiting for an answer, this drag
    // would be ignored and the count would stay at 1.
    dragTile(sideTile(1), bigTile(1));
    dragTile(sideTile(1), bigTile(1));
    EXPECT_EQ(refusals, 2);
}

TEST_F(VideoTilesTest, LateJoinerSeesTheBigAreaAndCannotChangeIt)
{
    Peer& teacher = join(seed::teacher);
    startClassOf(teacher, Scene::Teaching);
    Peer& other = join(seed::student2);
    teacher.open(MediaType::Camera1);
    other.open(MediaType::Camera1);
    // Both cameras must be known to the room before the teacher arranges them. All of this happens
    // before the window enters, so it has to learn the big area from the room's state.
    ASSERT_SOON(teacher.heard("new_media_coming 103:1"));
    setVideoMode(teacher, {{103, 1}, {101, 1}});
    ASSERT_SOON(teacher.heard("set_video_mode_ack 0"));

    enter(seed::student1);
    ASSERT_SOON(bigArea() == "103,1 101,1" && sideList() == "102,1");
    EXPECT_SOON(showsPicture(bigTile(1)) && textOf(bigTile(1), "LabelName") == seed::student2.nickName);

    dragTile(sideTile(1), bigTile(1));
    // By now a change caused by the drag would have reached the room, so the unchanged big area
    // shows that a student's drag has no effect.
    catchUp(teacher);
    EXPECT_EQ(bigArea(), "103,1 101,1");

    // With the big area cleared, the videos return to the side list: the teacher, the own user,
    // then the other student.
    setVideoMode(teacher, {});
    EXPECT_SOON(sideList() == "101,1 102,1 103,1");
    teacher->stop_class(teacher.id);
    EXPECT_SOON(sideList().isEmpty() && !ui().WidgetMediaAll->isVisible());
}

TEST_F(VideoTilesTest, MediaOfSomebodyNotListedYetWaitForTheRow)
{
    attendClass();
    // The signals are emitted directly, before the student has a row. Both cameras have to be
    // remembered, and closing the second must also remove it from what is remembered, so just the
    // first gets a tile after the join.
    emit window->signal_new_media_coming(seed::student3.uiId, MediaType::Camera1);
    emit window->signal_new_media_coming(seed::student3.uiId, MediaType::Camera2);
    emit window->signal_close_media(seed::student3.uiId, MediaType::Camera2);
    EXPECT_FALSE(tileOf(seed::student3));

    join(seed::student3);
    EXPECT_SOON(tileOf(seed::student3));
    EXPECT_FALSE(tileOf(seed::student3, MediaType::Camera2));
}

TEST_F(VideoTilesTest, FewFramesWaitForABusyWindowAndThoseAreFreedWithIt)
{
    enter(seed::student1);
    // Weak pointers watch the frames without keeping them alive.
    std::vector<std::weak_ptr<const CaremaData>> frames;
    // Without a receiver object the lambda runs in the thread that emits, so the vector is filled
    // by the library thread. It may be read after the join.
    QObject::connect(window.get(), &ClassroomDialog::signal_video_data,
                     [&](const CaremaDataPtr& cd) { frames.push_back(cd); });
    std::thread library([this] {
        const uchar pixel[3] = {};
        for (int i = 0; i < 100; ++i)
            window->video_data(1, 1, pixel, 101, MediaType::Camera1);
    });
    // The window's thread is blocked here and handles no events, so the frames pile up. Of the 100
    // offered, 11 are passed on and the others are dropped.
    library.join();

    ASSERT_EQ(frames.size(), 11u);
    // The last frame is held only by what still waits for the window. Destroying the window has to
    // release it although it was never shown.
    EXPECT_FALSE(frames.back().expired());
    window.reset();
    EXPECT_TRUE(frames.back().expired());
}
