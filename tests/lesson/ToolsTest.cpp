// The classroom's tools between a teacher and a student at computers of their own: the device test, a
// screenshot for the chat and the cloud disk, a shared sound, and a live recording that the teacher's leaving
// ends and that is then played from the cloud disk.
//
// TOVA_LESSON_PICTURES=<folder> keeps what both screens showed after each step.
#include "devserver/core/Uploads.h"
#include "devserver/seed/Files.h"
#include "devserver/seed/SampleMedia.h"
#include "lesson/Person.h"
#include "support/Paths.h"
#include "support/ServerTest.h"
#include "support/SoundServer.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

const QString courseName = seed::openCourse.ciName;
const QString toolBar = "widgetBottomUnder";
const QColor levelColour(0, 200, 255);

// On the second page of the teacher's presentation.
const QColor triangleColour = 0xbfe0ff;
const QRect triangleOnScreen(340, 270, 280, 260);

/// The cloud disks' files of the seed have the numbers up to this.
constexpr int seededFiles = 10;

class ClassroomTools : public ServerTest
{
protected:
    ClassroomTools() { qputenv("TOVA_TEST_CAMERAS", "2"); }

    void SetUp() override;
    void TearDown() override;
    void keepScreens(const QString& step);

    void entersCourse(Person& person, const seed::User& user);
    void studentTestsDevicesAndChoosesHeadphones();
    void teacherRecordsAndSendsScreenshotToChat();
    void teacherSharesSoundAndLeaves();
    void teacherPlaysRecording();

    void sharesFromCloud(const QString& fileName);
    /// The name of the teacher's cloud-disk file of that type that the lesson has added; empty while there is
    /// none.
    QString storedName(int type);

    SoundServer sound;
    Person teacher{"teacher", server.host()};
    Person student{"student", server.host()};
    QElapsedTimer recorded;
    int stepCount = 0;
};

TEST_F(ClassroomTools, ReachTheStudentAndEndWhenTheTeacherLeaves)
{
    entersCourse(teacher, seed::teacher);
    entersCourse(student, seed::student1);
    keepScreens("entered");
    studentTestsDevicesAndChoosesHeadphones();
    teacherRecordsAndSendsScreenshotToChat();
    teacherSharesSoundAndLeaves();
    teacherPlaysRecording();
}

void ClassroomTools::entersCourse(Person& person, const seed::User& user)
{
    person.startsClient();
    person.fillsIn("CBoxUser", user.username);
    person.presses("Tab");
    person.types("LEditPassword", seed::password);
    person.presses("Return");
    person.clicks(with("CourseListWidgetItem", courseName) + " pushButtonEnterClassroom");
    person.sees("SWPageNone");
}

void ClassroomTools::studentTestsDevicesAndChoosesHeadphones()
{
    student.clicks("PButtonSet");
    student.sees("DialogEquipmentTesting");
    for (const QString camera : {"1", "2"}) {
        student.clicks("PButtonVideo" + camera);
        student.seesIn("LabelVideo" + camera, "camera " + camera, movingPicture());
    }
    sound.humIntoMicrophone(440);
    student.clicks("PButtonAudioIn");
    student.seesIn("PBarAudioIn", "the level", colourAt({0.1, 0.5}, levelColour));
    sound.stopHumming();

    student.clicks("CBoxAudioOut");
    student.presses("Down");
    student.presses("Return");
    student.sees(with("CBoxAudioOut", "Headphones"));
    student.clicks("PButtonAudioOut");
    EXPECT_TRUE(sound.waitForSound(SoundServer::headphones)) << "the tune";
    keepScreens("device test");

    student.clicks("DialogEquipmentTesting PButtonClose");
    student.seesNo("DialogEquipmentTesting");
    const QString stored = QString::fromUtf8(readFile(student.file("AppData/Local/TovaPcClient/config.ini")));
    EXPECT_TRUE(stored.contains("audioOut_index=1") && stored.contains("camer_index_1=1")) << stored;
}

void ClassroomTools::teacherRecordsAndSendsScreenshotToChat()
{
    teacher.clicks("PButtonStartStop");
    student.sees("BoardCanvas");
    // A recording needs a microphone.
    const QString teachersTile = with("WidgetMedia", seed::teacher.nickName);
    student.pointsAt(teachersTile);
    student.sees(teachersTile + " PButtonCloseAudio:checked");
    teacher.clicks("LabelRecord");
    teacher.sees(with("MessageTips", "开始直播录制"));
    recorded.start();
    teacher.sees("PageRecording");

    sharesFromCloud("认识三角形");
    teacher.clicks("PButtonNext");
    teacher.seesIn("BoardCanvas", "the second page", colourAt({0.5, 0.2}, Qt::white));

    teacher.clicks("PButtonAnswer");
    teacher.clicks("CourseChatDialog PButtonCut");
    teacher.drags("ClassOutScreenshot", triangleOnScreen.topLeft(), triangleOnScreen.bottomRight());
    teacher.missesOn("ClassOutScreenshot WidgetOperate", "CBoxShare");
    teacher.clicks("ClassOutScreenshot CBoxSave");
    keepScreens("screenshot");
    teacher.clicks("ClassOutScreenshot PButtonOk");

    student.clicks("PButtonAnswer");
    student.seesIn("listWidgetMsgDisplay labelImage", "the triangle", colourAt({0.5, 0.5}, triangleColour));
    EXPECT_SOON(!storedName(5).isEmpty());
    keepScreens("screenshot in the chat");

    // A voice message from the teacher's microphone, played on the student's computer.
    sound.humIntoMicrophone(660);
    teacher.clicks("CourseChatDialog PButtonVoice");
    teacher.sees(with("widgetVoiceChat labelDuration", "2秒"));
    sound.stopHumming();
    teacher.clicks("widgetVoiceChat pbVoiceSend");
    student.sees("listWidgetMsgDisplay VoiceControlBarWidget");
    EXPECT_TRUE(sound.waitForSilence(SoundServer::speaker));
    student.clicks("listWidgetMsgDisplay VoiceControlBarWidget pushButtonPlayControl");
    EXPECT_TRUE(sound.waitForTone(660, SoundServer::speaker)) << "the voice message";
    keepScreens("voice message");

    for (Person* person : {&teacher, &student})
        person->clicks("CourseChatDialog pushButtonClose");
}

void ClassroomTools::teacherSharesSoundAndLeaves()
{
    teacher.clicks("PButtonMode");
    student.sees("SWPageTeaching");
    EXPECT_TRUE(sound.waitForSilence(SoundServer::headphones));
    sharesFromCloud("课间铃声");
    teacher.sees("SWPageMediaPlay");
    EXPECT_TRUE(sound.waitForSound(SoundServer::headphones)) << "the shared sound";
    keepScreens("sound shared");
    // The chimes follow one another too closely for a third of a second of silence.
    teacher.clicks("PButtonMPPlayPause");
    EXPECT_TRUE(sound.waitForSilence(SoundServer::headphones)) << "the paused sound";
    teacher.clicks("PButtonMPPlayPause");
    EXPECT_TRUE(sound.waitForSound(SoundServer::headphones)) << "the sound after the pause";

    // Only what was recorded for over a minute is kept, and the other client's clock cannot be moved.
    ASSERT_TRUE(waitUntil([&] { return recorded.elapsed() > 62'000; }, 70'000, 100));
    // The sound has ended by now, and its picture stays shared until the teacher ends the share: the file's
    // name on black, where the page itself is black all over.
    const auto showsName = [](const QImage& seen) {
        for (int y = seen.height() * 2 / 5; y < seen.height() * 3 / 5; ++y) {
            for (int x = 0; x < seen.width(); ++x) {
                if (qGray(seen.pixel(x, y)) > 100)
                    return true;
            }
        }
        return false;
    };
    teacher.seesNo("PButtonMPPlayPause:checked");
    student.seesIn("SWPageTeaching", "the shared sound's name", showsName);

    teacher.clicks("WidgetTopUnder PButtonClose");
    teacher.confirms("是否退出教室?");
    student.sees("SWPageNone");
    teacher.sees(with("CourseListWidgetItem", courseName));
    EXPECT_SOON(!storedName(9).isEmpty());
    EXPECT_EQ(server.count("course.stopClass"), 1);
    keepScreens("teacher left");
}

void ClassroomTools::teacherPlaysRecording()
{
    teacher.clicks(with("CourseListWidgetItem", courseName) + " pushButtonEnterClassroom");
    teacher.sees("SWPageNone");
    // Before the class every kind of file is listed.
    teacher.clicks("PButtonCloud");
    teacher.sees(with("widgetResource", storedName(5)));
    teacher.sees(with("widgetResource", storedName(9)));
    keepScreens("cloud disk");
    teacher.clicks("PButtonCloseDisk");
    teacher.seesNo("CloudDiskForm");

    teacher.clicks("PButtonStartStop");
    // As a user would, the teacher chooses the scene once the class has begun: a click while the window
    // turns to the class may land on what the turn puts there.
    teacher.sees("BoardCanvas");
    teacher.clicks("PButtonMode");
    student.sees("SWPageTeaching");
    sharesFromCloud(storedName(9));
    // Above the triangles, on the page's light ground.
    const auto showsPage = [](const QImage& seen) {
        return qGray(seen.pixel(seen.width() / 2, seen.height() / 6)) > 200;
    };
    student.seesIn("SWPageTeaching", "the recorded board", showsPage);
    EXPECT_TRUE(teacher.reads("LabelMPTime").contains("/00:01:0")) << teacher.reads("LabelMPTime");
    keepScreens("recording played");
}

// What recurs

void ClassroomTools::sharesFromCloud(const QString& fileName)
{
    teacher.clicks("PButtonCloud");
    teacher.clicks(with("widgetResource", fileName) + " PButtonShare");
    teacher.seesNo("CloudDiskForm");
}

QString ClassroomTools::storedName(int type)
{
    return server.db()
        .value("SELECT nfrName FROM resources WHERE uiId = ? AND nfrType = ? AND nfrId > ?",
               {seed::teacher.uiId, type, seededFiles})
        .toString();
}

// The frame

void ClassroomTools::SetUp()
{
    // The sound is encoded when it is first asked for, which can take longer than the client waits.
    const QString file = devserver::uploadFile(server.backend(), seed::sampleSound);
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(seed::writeSampleSound(file, 30));
}

void ClassroomTools::keepScreens(const QString& step)
{
    const QString folder = qEnvironmentVariable("TOVA_LESSON_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString number = QString::number(++stepCount).rightJustified(2, '0');
    for (Person* person : {&teacher, &student}) {
        if (person->runsClient())
            person->screen().save(QString("%1/tools-%2-%3-%4.png").arg(folder, number, step, person->name()));
    }
}

void ClassroomTools::TearDown()
{
    if (!HasFailure())
        return;
    for (const Person* person : {&teacher, &student}) {
        std::cout << "--- " << person->name() << "'s terminal, and the end of the log:\n"
                  << person->terminalOutput() << person->log().right(3000) << std::endl;
    }
    keepScreens("failure");
}

} // namespace
