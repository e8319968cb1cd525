// A lesson given from Windows: the teacher runs the client for Windows under Wine, from a copy of the folder
// that is shipped and nothing else, and a student on Linux attends.
//
// It runs where TOVA_WINDOWS_DIST and TOVA_WINDOWS_TESTS name the Windows build (see Person.h).
#include "lesson/Story.h"
#include "support/Paths.h"

#include <QRegularExpression>

#include <optional>

namespace {

const QString teacherName = seed::teacher.nickName;
const QString courseName = seed::openCourse.ciName;

// Far apart, and neither taken for the other, nor for itself with its colours mixed up.
constexpr int teacherPalette = 0;
constexpr int studentPalette = 4;

class WindowsLesson : public Story
{
protected:
    void SetUp() override;
    std::vector<Person*> cast() override;

public:
    void teacherStartsTheClientOnce();
    void teacherLogsIn();
    void teacherStartsClassInDemoCourse();
    void studentJoinsByLaunchLink();
    void theySeeEachOther();
    void teacherDraws();
    void theyChat();
    void classStopsAndBothLeave();

private:
    std::optional<Person> teacher;
    std::optional<Person> student;
    QString linkToken;
    QString studentName;
};

TEST_F(WindowsLesson, TeacherOnWindowsStudentOnLinux)
{
    PLAY(teacherStartsTheClientOnce);
    PLAY(teacherLogsIn);
    PLAY(teacherStartsClassInDemoCourse);
    PLAY(studentJoinsByLaunchLink);
    PLAY(theySeeEachOther);
    PLAY(teacherDraws);
    PLAY(theyChat);
    PLAY(classStopsAndBothLeave);
}

void WindowsLesson::teacherStartsTheClientOnce()
{
    teacher->startsClient();
    teacher->sees("LoginDialog");
    teacher->startsSecondClient("程序已运行，不能重复运行！");
    teacher->sees("LoginDialog");
}

void WindowsLesson::teacherLogsIn()
{
    teacher->clicks("CBoxRememberPassword");
    logsInByAccount(*teacher, seed::teacher);
    teacher->sees(with("CourseListWidgetItem", courseName));
    teacher->seesNo("LoginDialog");

    // Remembered, and protected for this user of this computer: neither in clear nor merely encoded.
    QString stored;
    EXPECT_TRUE(waitUntil([&] {
        const QByteArray file = readFile(teacher->file("AppData/Local/TovaPcClient/config.data"));
        static const QRegularExpression password("<Password>([^<]+)</Password>");
        stored = password.match(QString::fromUtf8(qUncompress(file))).captured(1);
        return !stored.isEmpty();
    })) << "no password was remembered";
    EXPECT_FALSE(stored.contains(seed::password)) << stored;
    EXPECT_FALSE(QByteArray::fromBase64(stored.toLatin1()).contains(seed::password)) << stored;
}

void WindowsLesson::teacherStartsClassInDemoCourse()
{
    // The invitation, by way of the Windows clipboard.
    teacher->clicks(with("CourseListWidgetItem", courseName) + " pushButtonDuplicateCode");
    const QString invitation = teacher->readsClipboard();
    EXPECT_TRUE(invitation.contains(seed::openCourse.ciNumber)) << invitation;
    linkToken = invitation.section('?', -1);

    teacher->clicks(with("CourseListWidgetItem", courseName) + " pushButtonEnterClassroom");
    teacher->sees("SWPageNone");
    teacher->clicks("PButtonStartStop");
    teacher->sees(board);
}

void WindowsLesson::studentJoinsByLaunchLink()
{
    student->startsClient({"tova://serial1_" + linkToken + "/"});
    student->sees(board);
    studentName = server.db().value("SELECT nickName FROM users ORDER BY uiId DESC").toString();
}

void WindowsLesson::theySeeEachOther()
{
    const std::pair<Person*, int> cameras[] = {{&*teacher, teacherPalette}, {&*student, studentPalette}};
    for (const auto& [owner, palette] : cameras) {
        const QString ownerName = owner == &*teacher ? teacherName : studentName;
        for (Person* viewer : present()) {
            seesCamera(*viewer, ownerName);
            viewer->seesIn(cameraTile(ownerName), "the generated camera's colours", testCamera(palette));
        }
    }
}

void WindowsLesson::teacherDraws()
{
    teacher->clicks("PButtonPen");
    changesBoard(*teacher, [&] { teacher->drags(board, {300, 450}, {500, 150}); });
    changesBoard(*teacher, [&] { teacher->drags(board, {500, 150}, {700, 450}); });
}

void WindowsLesson::theyChat()
{
    teacher->clicks("PButtonAnswer");
    teacher->types("CourseChatDialog textEdit", "同学们好");
    teacher->presses("Return");
    teacher->sees("listWidgetMsgDisplay[同学们好]");

    student->clicks("PButtonAnswer");
    student->sees("listWidgetMsgDisplay[同学们好]");
    student->types("CourseChatDialog textEdit", "Hello!");
    student->clicks("pushButtonSend");
    teacher->sees("listWidgetMsgDisplay[Hello!]");

    // The teacher's client keeps it under his Chinese user folder, by way of the 8-bit code page.
    QImage homework(320, 240, QImage::Format_RGB32);
    homework.fill(Qt::darkMagenta);
    ASSERT_TRUE(homework.save(student->file("作业.png")));
    student->clicks("PButtonPicture");
    student->picksFile(student->file("作业.png"));
    teacher->seesIn("listWidgetMsgDisplay labelImage", "the homework", colourAt({0.5, 0.5}, Qt::darkMagenta));
    keepScreens();

    for (Person* person : present()) {
        person->clicks("CourseChatDialog pushButtonClose");
        person->seesNo("CourseChatDialog");
    }
}

void WindowsLesson::classStopsAndBothLeave()
{
    classStopsAndAllLeave(*teacher, courseName);
}

// The frame of the story

/// Setting up the Windows computer takes a while, so it waits until the test is known to run.
void WindowsLesson::SetUp()
{
    if (!windowsAsked())
        GTEST_SKIP() << "no Windows build is named";
    const QString missing = windowsMissing();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    // The 32-bit client on a 32-bit Windows 7, the oldest system that it is for.
    teacher.emplace("teacher", server.host(), windowsBuildIs32Bits() ? System::Windows32 : System::Windows);
    student.emplace("student", server.host());
    teacher->choosesCameraPalette(teacherPalette);
    student->choosesCameraPalette(studentPalette);
}

std::vector<Person*> WindowsLesson::cast()
{
    std::vector<Person*> people;
    for (std::optional<Person>* person : {&teacher, &student}) {
        if (*person)
            people.push_back(&**person);
    }
    return people;
}

} // namespace
