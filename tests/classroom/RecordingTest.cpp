// Live recording, from the classroom window to the cloud disk.

#include "ClassroomTest.h"

#include "support/Movie.h"
#include "support/RawPeer.h"
#include "support/Recordings.h"
#include "wirekit/RecordingProtocol.h"

#include <QDateTime>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>

namespace {

// The first call asks where the recorder is. The second reports the live state, with isOnline 1 at
// the start and 0 at the end.
constexpr char serverCall[] = "course.getRbuIpAndPort";
constexpr char liveCall[] = "course.saveOrUpdate";

class Recording : public ClassroomTest
{
protected:
    // Recording is refused without an open microphone, so this waits until the classroom counts
    // one.
    void giveClassWithSound()
    {
        plugInSound();
        giveClass();
        ASSERT_SOON(window->userList().GetAudioInCount() == 1);
    }

    /// Presses the record control, and returns the notice that follows.
    QString start()
    {
        // Emptied first, so that the notice returned belongs to this press. If none comes,
        // value(0) gives an empty string instead of reading past the end.
        notices.texts.clear();
        clickOnBar(ui().LabelRecord);
        EXPECT_SOON(!notices.texts.isEmpty());
        return notices.texts.value(0);
    }

    void recordOverAMinute()
    {
        giveClassWithSound();
        ASSERT_EQ(start(), "开始直播录制");
        // Takes the place of waiting a real minute. A recording stopped before this point is not
        // kept.
        fire("recordingFirstMinute");
    }

    void stop()
    {
        clickOnBar(ui().LabelRecording);
        EXPECT_SOON(isIdle());
    }

    // Both are needed: the recording has ended, and the control can be pressed again.
    bool isIdle() { return !window->IsPageRecording() && ui().SWidgetRecord->isEnabled(); }
    QString storedFile() { return recordingFile(server, seed::teacher.uiId, seed::openCourse.ciName); }

    NoticeLog notices;
};

TEST(RecordingNotice, ACourseNameCannotAddFields)
{
    const QDateTime time({2026, 3, 9}, {14, 5, 7});
    // The comma and equals sign of the name become full-width, so "uiId=7" stays inside nfrName.
    // The "%2" must survive as plain text and not be filled in as a QString::arg marker; the time
    // 20260309140507 follows it directly, which gives "%220260309140507".
    EXPECT_EQ(QString(recordingNotice("数学,uiId=7%2", time, 101, 1, 1007)),
              "nfrName=数学，uiId＝7%220260309140507,uiId=101,niId=1,ciId=1007");
}

TEST_F(Recording, TheBoardAndTheVoiceReachTheCloudDisk)
{
    recordOverAMinute();
    EXPECT_EQ(server.lastParams(liveCall), QJsonObject({{"ciId", "1007"}, {"flag", "2"}, {"isOnline", "1"}}));
    // The same tone is followed all the way: into the microphone, out of a student's speaker, and
    // at the end in the stored movie.
    sound->humIntoMicrophone(440);
    peers.emplace_back(info.mcuPort, seed::student1.uiId, roomId)->select_speaker(0);
    ASSERT_TRUE(sound->waitForTone(440));
    ASSERT_TRUE(sound->waitForTone(440));
    fire("TRecord");

    // The settings stay shut during a recording, and the press only brings a notice.
    clickOnBar(ui().PButtonSet);
    EXPECT_EQ(notices.texts.last(), "录播中，不可设置！");

    stop();
    // Ending the recording reports the live state as off but leaves the class running.
    EXPECT_EQ(server.lastParams(liveCall)["isOnline"], "0");
    EXPECT_TRUE(givesClass());
    // The upload goes on after stop() has returned, so the file may be read only after this
    // notice.
    ASSERT_SOON(notices.texts.contains("录像已上传至云盘"));

    const Movie movie(storedFile());
    EXPECT_TRUE(containsTone(440, movie.sound));
    const QImage board(session().appDataDir + "graffiti_temp/record_picture.jpg");
    ASSERT_FALSE(movie.lastFrame.isNull() || board.isNull());
    const int boardGrey = qGray(board.pixel(board.rect().center()));
    // A black frame has grey 0, which the tolerance of 6 below would accept for a very dark board.
    // Above 15, a missing picture cannot pass.
    EXPECT_GT(boardGrey, 15) << "else it could not be told from no picture";
    EXPECT_NEAR(qGray(movie.lastFrame.pixel(640, 360)), boardGrey, 6);
}

TEST_F(Recording, OnlyWhatRanOverAMinuteIsKeptEvenWhenTheServiceFails)
{
    // The first recording stops before its minute is up and is dropped. The second passes it and
    // must be kept, although reporting its end fails.
    giveClassWithSound();
    ASSERT_EQ(start(), "开始直播录制");
    stop();

    ASSERT_EQ(start(), "开始直播录制");
    fire("recordingFirstMinute");
    server.fail(liveCall);
    stop();
    ASSERT_SOON(!storedFile().isEmpty());
    // Two recordings were made under this course name, so a single row proves that the short one
    // was not stored.
    EXPECT_EQ(
        server.db().rows("SELECT 1 FROM resources WHERE instr(nfrName, ?)", {seed::openCourse.ciName}).size(),
        1);
}

TEST_F(Recording, NeedsAnOpenMicrophone)
{
    // No sound is plugged in, and the refusal must come before the service is asked for a
    // recorder.
    giveClass();
    EXPECT_EQ(start(), "没有语音，不可录播！");
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(server.count(serverCall), 0);
}

TEST_F(Recording, EachFailureToStartIsToldAndLeavesItIdle)
{
    giveClassWithSound();
    // The service answers properly here, so the failure comes only when the classroom tries to use
    // the address.
    const auto recorderAt = [&](const char* port) {
        server.answerBody(serverCall, QJsonObject{{"rbuIpAddress", "127.0.0.1"}, {"rbuPort", port}});
    };
    // A failed call shows the classroom's own text, while a refusal passes on the words of the
    // service.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { server.fail(serverCall); }, "连接录播中心失败！"},
        {[&] { server.refuse(serverCall, "录播中心已满"); }, "录播中心已满"},
        {[&] { server.fail(liveCall); }, "传递直播状态失败！"},
        {[&] { server.refuse(liveCall, "不可直播"); }, "不可直播"},
        {[&] { recorderAt("none"); }, "连接录播中心失败！"}, // No recording object.
        {[&] { recorderAt("1"); }, "连接录播中心失败！"},    // Nobody listens there.
    };
    for (const auto& [spoil, notice] : cases) {
        spoil();
        EXPECT_EQ(start(), notice);
        EXPECT_TRUE(isIdle()) << notice;
        // Both calls are restored whichever was spoiled, so that each case has a single cause.
        server.restore(serverCall);
        server.restore(liveCall);
    }
    // After all these failures a normal start must still succeed, so none of them leaves anything
    // behind.
    EXPECT_EQ(start(), "开始直播录制");
}

TEST_F(Recording, OneThatNeverConnectedIsNotUploadedAndALostOneIsTold)
{
    giveClassWithSound();
    // Accepts connections but says nothing by itself, which holds the start at the point before
    // the recorder is ready.
    RawServer recorder;
    server.answerBody(serverCall,
                      QJsonObject{{"rbuIpAddress", "127.0.0.1"}, {"rbuPort", recorder.serverPort()}});

    // Pressed directly, because start() expects a notice and the recorder has not answered yet.
    clickOnBar(ui().LabelRecord);
    QWebSocket* silent = recorder.accept();
    int received = 0;
    QObject::connect(silent, &QWebSocket::binaryMessageReceived, [&] { ++received; });
    stop();
    ASSERT_SOON(silent->state() == QAbstractSocket::UnconnectedState);
    // Stopping before the recorder was ready closes the connection without a single message, so no
    // upload is asked for.
    EXPECT_EQ(received, 0);

    clickOnBar(ui().LabelRecord);
    QWebSocket* failing = recorder.accept();
    // This time the recorder reports ready and then drops the connection, which the user must be
    // told.
    failing->sendBinaryMessage(wirekit::Packet(wirekit::recording::Type::Ready).encode());
    failing->close();
    ASSERT_SOON(notices.texts.contains("与录播中心断开！"));
    EXPECT_TRUE(isIdle());
}

TEST_F(Recording, TheStreamAddressStaysOutOfTheLog)
{
    // Static because the message handler is a plain function pointer, so its lambda cannot capture
    // anything.
    static QString log;
    giveClassWithSound();
    server.answerBody(liveCall, QJsonObject{{"rtmp_server", "rtmp://live.example/key-4711"}});
    QLoggingCategory::setFilterRules("default.debug=true");
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            // Qt may call the handler from several threads at once, and appending to a QString is
            // not guarded against that.
            if (QThread::currentThread() == qApp->thread())
                log += line;
        });
    EXPECT_EQ(start(), "开始直播录制");
    stop();
    qInstallMessageHandler(previous);
    // Shows that the reply was logged at all; without it, the missing key below would prove
    // nothing.
    EXPECT_TRUE(log.contains("slot_CBoxLiveRecord_reply:obj="));
    EXPECT_FALSE(log.contains("key-4711"));
}

TEST_F(Recording, StoppingTheClassEndsTheRecordingFirst)
{
    recordOverAMinute();
    notices.confirm = true;
    // Holds back the answer to the report that ends the recording. It is the second live call,
    // after the one at the start, and until it is answered the class must not be stopped.
    server.stall(liveCall);
    clickOnBar(ui().PButtonStartStop);
    ASSERT_TRUE(waitForCalls(liveCall, 2));
    EXPECT_EQ(server.count("course.stopClass"), 0);

    server.release(liveCall);
    EXPECT_SOON(!isClassRunning() && !storedFile().isEmpty());
    EXPECT_TRUE(isIdle());
}

TEST_F(Recording, LeavingEndsTheRecordingAndTheClass)
{
    recordOverAMinute();
    notices.confirm = true;
    clickOnBar(ui().PButtonClose);
    ASSERT_SOON(!window->isVisible());
    // The window is destroyed before the checks, so the upload has to finish without it.
    window.reset();
    EXPECT_EQ(server.count("course.stopClass"), 1);
    EXPECT_SOON(!storedFile().isEmpty());
}

TEST_F(Recording, AWindowThatGoesWithoutWarningStillUploads)
{
    recordOverAMinute();
    // Destroyed with no press on close and no question to confirm; the recording must still reach
    // the disk.
    window.reset();
    EXPECT_SOON(!storedFile().isEmpty());
}

TEST_F(Recording, DoesNotStartOnceTheClassHasStopped)
{
    giveClassWithSound();
    notices.confirm = true;
    // Holds only the report of the start, so that the class can stop in between. When the late
    // answer arrives, a second report must take the live state back to 0 instead of a recording
    // beginning.
    server.stallNext(liveCall);
    clickOnBar(ui().LabelRecord);
    ASSERT_TRUE(waitForCalls(liveCall));
    clickOnBar(ui().PButtonStartStop);
    ASSERT_SOON(!isClassRunning());

    server.release(liveCall);
    ASSERT_TRUE(waitForCalls(liveCall, 2));
    EXPECT_EQ(server.lastParams(liveCall)["isOnline"], "0");
    EXPECT_TRUE(isIdle());
}

} // namespace
