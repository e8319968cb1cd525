// One whole lesson on the built client: a teacher and two students, each at a computer of their own.
#include "devserver/core/Uploads.h"
#include "devserver/seed/Files.h"
#include "devserver/seed/SampleMedia.h"
#include "lesson/Story.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString courseName = "三角形的秘密";
const QString teacherName = seed::teacher.nickName;
const QString annaName = "安小娜";

// With a leading zero they cannot turn up in a log as a port, a size or a line number.
const QString teacherCode = "0846";
const QString studentCode = "0973";

// In the teacher's presentation; the triangle is on its second page.
const QColor titlePageColour = 0x1f5fa8;
const QColor triangleColour = 0xbfe0ff;
// In the coordinates of the screenshot window, with the middle of the cut inside the triangle.
const QRect triangleOnScreen(340, 270, 280, 260);

const QString toolBar = "widgetBottomUnder";

// The lesson is a single test cut into steps. Each step leaves windows, drawings and field values
// that later ones rely on, so they can be neither reordered nor run alone.
class Lesson : public Story
{
protected:
    void SetUp() override;
    std::vector<Person*> cast() override { return {&teacher, &anna, &ben}; }

public:
    void teacherLogsInByAccount();
    void teacherCreatesCourseAndInvitation();
    void teacherEntersAndAnnaJoinsByCourseNumber();
    void classStarts();
    void theyChat();
    void teacherDraws();
    void benJoinsLateByLaunchLink();
    void annaRaisesHerHandAndDraws();
    void teacherPagesThroughDocument();
    void studentsAnswerQuiz();
    void teacherPutsScreenshotOnBoard();
    void teacherSharesDesktop();
    void teacherPlaysVideo();
    void classStopsAndAllLeave();
    void logsKeepNoSecret();

private:
    void teacherSharesFromCloud(const QString& fileName);

    // The server belongs to the base class and is therefore ready when these members ask for its
    // host.
    Person teacher{"teacher", server.host()};
    Person anna{"anna", server.host()};
    Person ben{"ben", server.host()};

    // Read from the teacher's form, then typed in by Anna.
    QString courseNumber;
    // The part of the invitation's link that identifies the course to the launched client. It is
    // also one of the secrets sought in the logs.
    QString linkToken;
    // Ben enters no name himself, so it is known only after he has joined.
    QString benName;
    // Taken before the first stroke and compared after everything has been wiped.
    QImage emptyBoard;
};

TEST_F(Lesson, FromLoginToLeaving)
{
    PLAY(teacherLogsInByAccount);
    PLAY(teacherCreatesCourseAndInvitation);
    PLAY(teacherEntersAndAnnaJoinsByCourseNumber);
    PLAY(classStarts);
    PLAY(theyChat);
    PLAY(teacherDraws);
    PLAY(benJoinsLateByLaunchLink);
    PLAY(annaRaisesHerHandAndDraws);
    PLAY(teacherPagesThroughDocument);
    PLAY(studentsAnswerQuiz);
    PLAY(teacherPutsScreenshotOnBoard);
    PLAY(teacherSharesDesktop);
    PLAY(teacherPlaysVideo);
    PLAY(classStopsAndAllLeave);
    PLAY(logsKeepNoSecret);
}

// Before the class

void Lesson::teacherLogsInByAccount()
{
    teacher.startsClient();
    logsInByAccount(teacher, seed::teacher);
    teacher.sees(with("CourseListWidgetItem", seed::openCourse.ciName));
    teacher.seesNo("LoginDialog");
}

void Lesson::teacherCreatesCourseAndInvitation()
{
    teacher.clicks("PButtonCreateCourse");
    // The form shows the number before the course is saved, which is the chance to keep it for
    // Anna.
    courseNumber = teacher.reads("LEditCourseNumber");
    teacher.fillsIn("LEditCName", courseName);
    teacher.fillsIn("LEditTiPassword", teacherCode);
    teacher.clicks("radioStudentCode");
    teacher.fillsIn("LEditStudentCode", studentCode);
    // The end has to lie after the beginning, or the draft is refused. Paging forward before
    // choosing the 15th gives a later date on whatever day the test runs.
    teacher.clicks("pushButtonEndDate");
    teacher.clicks("CalendarDialog pushButtonForward");
    teacher.clicks("CalendarDialog QPushButton[15]");
    teacher.clicks("CalendarDialog PButtonSend");
    teacher.clicks("CreateCourseWidget PButtonOk");

    // Finding the new card by its name also shows that the course was saved and listed.
    teacher.clicks(with("CourseListWidgetItem", courseName) + " pushButtonDuplicateCode");
    const QString invitation = teacher.readsClipboard();
    EXPECT_TRUE(invitation.contains(courseNumber) && invitation.contains(studentCode)) << invitation;
    // Takes what follows the last question mark: from "goClass.html?c0de" it would keep "c0de".
    linkToken = invitation.section('?', -1);
}

void Lesson::teacherEntersAndAnnaJoinsByCourseNumber()
{
    anna.startsClient();
    // The teacher goes in first. Both then stay on the same waiting page until the class is
    // started.
    teacher.clicks(with("CourseListWidgetItem", courseName) + " pushButtonEnterClassroom");
    teacher.sees("SWPageNone");

    // Anna has no account here: the course number, the student code and a name are all she enters.
    anna.clicks("pushButtonSMLogin");
    anna.fillsIn("comboSubjectNumber", courseNumber);
    anna.fillsIn("LEditVerifyNo", studentCode);
    anna.fillsIn("lineEditName", annaName);
    anna.clicks("PButtonLogin");
    anna.sees("SWPageNone");
}

// At the board

void Lesson::classStarts()
{
    teacher.clicks("PButtonStartStop");
    // Everyone has to see both cameras, their own included.
    for (Person* viewer : {&teacher, &anna}) {
        viewer->sees(board);
        seesCamera(*viewer, teacherName);
        seesCamera(*viewer, annaName);
    }
}

void Lesson::theyChat()
{
    teacher.clicks("PButtonAnswer");
    teacher.types("CourseChatDialog textEdit", "同学们好");
    teacher.presses("Return");
    teacher.sees("listWidgetMsgDisplay[同学们好]");

    // Anna opens her panel only after the message was sent, so it has to show what came earlier.
    anna.clicks("PButtonAnswer");
    anna.sees("listWidgetMsgDisplay[同学们好]");
    anna.types("CourseChatDialog textEdit", "Hello!");
    anna.clicks("pushButtonSend");
    teacher.sees("listWidgetMsgDisplay[Hello!]");

    // A single colour lets one point in the middle identify the picture after it was sent and
    // scaled.
    QImage homework(320, 240, QImage::Format_RGB32);
    homework.fill(Qt::darkMagenta);
    ASSERT_TRUE(homework.save(anna.file("homework.png")));
    anna.clicks("PButtonPicture");
    anna.picksFile(anna.file("homework.png"));
    teacher.seesIn("listWidgetMsgDisplay labelImage", "the homework", colourAt({0.5, 0.5}, Qt::darkMagenta));
    keepScreens();

    // Each opening runs a panel of its own, which is deleted when its run ends.
    const auto panelsDeleted = [](Person& person, int count) {
        // A panel leaves the screen before it is deleted, so the destructor's line in the log is
        // waited for. The count covers the whole log: 1 after the first closing, 2 after the
        // teacher's second.
        EXPECT_TRUE(waitUntil([&] {
            return person.log().count("CourseChatDialog::~CourseChatDialog") == count;
        })) << person.name()
            << " kept a closed chat panel";
    };
    for (Person* person : {&teacher, &anna}) {
        person->clicks("CourseChatDialog pushButtonClose");
        person->seesNo("CourseChatDialog");
        panelsDeleted(*person, 1);
    }

    // The next one starts from the room's history again.
    teacher.clicks("PButtonAnswer");
    teacher.sees("listWidgetMsgDisplay[Hello!]");
    teacher.clicks("CourseChatDialog pushButtonClose");
    teacher.seesNo("CourseChatDialog");
    panelsDeleted(teacher, 2);
    // Exactly two constructions for two openings: no further panel was made in between.
    EXPECT_EQ(teacher.log().count("CourseChatDialog::CourseChatDialog"), 2);
}

void Lesson::teacherDraws()
{
    // Has to come before the pen is used, as a later step compares the wiped board with this
    // picture.
    emptyBoard = teacher.looksAt(board);
    teacher.clicks("PButtonPen");
    // The two strokes meet at the top, (500, 150), and leave the base of the triangle open.
    changesBoard(teacher, [&] { teacher.drags(board, {300, 450}, {500, 150}); });
    changesBoard(teacher, [&] { teacher.drags(board, {500, 150}, {700, 450}); });

    // Kept before the third stroke, which runs to (200, 600) and so misses the corner at (300,
    // 450). After the undo every board has to look like this again.
    const QImage twoSides = teacher.looksAt(board);
    changesBoard(teacher, [&] { teacher.drags(board, {700, 450}, {200, 600}); });
    teacher.presses("ctrl+z");
    for (Person* viewer : present())
        viewer->seesIn(board, "the slip undone", sameAs(twoSides));

    teacher.clicks("PButtonWords");
    // Choosing the pen again finishes the text. Its field must be gone before the board is judged,
    // or the field itself would count as the change.
    changesBoard(teacher, [&] {
        teacher.clicks(board);
        teacher.types("TextEditBoard", "还缺一条边");
        teacher.clicks("PButtonPen");
        teacher.seesNo("TextEditBoard");
    });
}

void Lesson::benJoinsLateByLaunchLink()
{
    // The web page behind the invitation starts the client like this.
    ben.startsClient({"tova://serial1_" + linkToken + "/"});
    // Compared with the teacher's board as it is now, so both the strokes and the text have to
    // reach a latecomer.
    ben.seesIn(board, "what was drawn before he came", sameAs(teacher.looksAt(board)));

    // The newest user has the highest id, and that is Ben once he is in the room. Asked before he
    // has joined, this would name somebody else.
    benName = server.db().value("SELECT nickName FROM users ORDER BY uiId DESC").toString();
    for (Person* viewer : present()) {
        for (const QString& owner : {teacherName, annaName, benName})
            seesCamera(*viewer, owner);
    }
}

void Lesson::annaRaisesHerHandAndDraws()
{
    // The pen is missing before the permission and again after its withdrawal, which frames the
    // one stroke Anna may draw.
    anna.missesOn(toolBar, "PButtonPen");
    anna.clicks("PButtonHandup");
    teacher.pointsAt("LabelHandupCount[1]");

    const QString annasRow = with("WidgetUser", annaName);
    teacher.clicks("PButtonUserList");
    // The raised hand has to show in the list as well as in the counter before the permission is
    // given there.
    teacher.sees(annasRow + " PButtonHandUp:checked");
    teacher.clicks(annasRow + " PButtonAuthorize");
    teacher.sees(annasRow + " PButtonAuthorize:checked");

    keepScreens();
    teacher.clicks("DialogUserList PButtonClose");

    anna.clicks("PButtonPen");
    // From (300, 450) to (700, 450): the base that the teacher's two strokes left open.
    changesBoard(anna, [&] { anna.drags(board, {300, 450}, {700, 450}); });

    // The permission was given in the user list but is withdrawn at Anna's picture. Asking for the
    // checked button shows that the two agree.
    teacher.clicks(with("WidgetMedia", annaName) + " PButtonAuthorize:checked");
    anna.missesOn(toolBar, "PButtonPen");
}

void Lesson::teacherPagesThroughDocument()
{
    // As the class giver he wipes everybody's marks, Anna's too.
    changesBoard(teacher, [&] { teacher.clicks("PButtonClear"); });
    for (Person* viewer : present())
        viewer->seesIn(board, "a clean board", sameAs(emptyBoard));

    // Both pages are told apart by the same point, which is coloured on the title page and white
    // on the second. Seeing it before the action ends makes sure the page itself has arrived.
    changesBoard(teacher, [&] {
        teacherSharesFromCloud("认识三角形");
        teacher.seesIn(board, "the title page", colourAt({0.5, 0.2}, titlePageColour));
    });
    changesBoard(teacher, [&] {
        teacher.clicks("PButtonNext");
        teacher.seesIn(board, "the second page", colourAt({0.5, 0.2}, Qt::white));
    });
}

void Lesson::studentsAnswerQuiz()
{
    teacher.clicks("PButtonAnswerMachine");
    teacher.clicks("PButtonOptionB");
    teacher.clicks("PButtonPublish");

    // The teacher set B as the answer, so Anna is right and Ben is wrong: 2 answers, 1 of 2 right,
    // 50%.
    const std::pair<Person*, const char*> choices[] = {{&anna, "PButtonOptionB"}, {&ben, "PButtonOptionC"}};
    // Both questions are looked at before anybody submits, because submitting closes the student's
    // dialog.
    for (const auto& [student, option] : choices)
        student->seesIn("LabelQuestion", "the page", colourAt({0.5, 0.3}, Qt::white));
    keepScreens();
    for (const auto& [student, option] : choices) {
        student->clicks(option);
        student->clicks("PButtonSubmit");
        student->seesNo("DialogStudentAnswer");
    }
    teacher.sees("LabelAnswerCount[2]");
    teacher.sees("LabelRightRate[50%]");
    keepScreens();

    teacher.clicks("PButtonStop");
    teacher.clicks("PButtonDone");

    // Each student files the closing record, which the server takes only with its signature; the teacher
    // files none.
    ASSERT_TRUE(waitForCalls("question.batchSaveAnswer", 2));
    // Shows the later of the two calls only. The students' records do not differ in these fields,
    // so it does not matter whose came last.
    EXPECT_EQ(server.lastParams("question.batchSaveAnswer"),
              (QJsonObject{{"isTeacher", "0"},
                           {"tiId", QString::number(seed::teacher.uiId)},
                           {"coursePeroidAnswersList", "[]"}}));
}

void Lesson::teacherPutsScreenshotOnBoard()
{
    changesBoard(teacher, [&] {
        teacher.pointsAt("PButtonCut");
        teacher.clicks("PButtonCutNormal");
        // Drags from (340, 270) to (619, 529): the bottom right of a QRect is its last point
        // inside, one less than left plus width and top plus height.
        teacher.drags("ClassOutScreenshot", triangleOnScreen.topLeft(), triangleOnScreen.bottomRight());
        teacher.sees("labelResolution");
        keepScreens();
        teacher.clicks("ClassOutScreenshot PButtonOk");
        // The middle of the board takes the triangle's colour only if the cut piece was placed
        // there.
        teacher.seesIn(board, "the triangle alone", colourAt({0.5, 0.5}, triangleColour));
    });
}

// In the teaching scene

void Lesson::teacherSharesDesktop()
{
    teacher.clicks("PButtonMode");
    teacher.clicks("PButtonShareDesktop");
    teacher.clicks("pushButton_PenEnable");
    teacher.clicks("pushButtonSize_3");
    teacher.clicks("pushButtonColor_3");
    // The ink is read off the chosen button, so the test need not know the palette.
    const QColor ink = middleColour(teacher.looksAt("pushButtonColor_3"));

    // A vertical stroke whose middle is at (683, 400). The students look for the ink at the centre
    // of their page, which it has to cross.
    teacher.drags("DialogDesktopSharing", {683, 200}, {683, 600});
    for (Person* student : {&anna, &ben})
        student->seesIn("SWPageTeaching", "the stroke", colourAt({0.5, 0.5}, ink));
    keepScreens();

    teacher.clicks("DialogDesktopSharing PButtonClose");
    // Closing the sharing leads back to the teaching scene, where the next step starts.
    teacher.sees("SWPageTeaching");
}

void Lesson::teacherPlaysVideo()
{
    teacherSharesFromCloud("正弦曲线");
    // A still frame would not do: the picture has to move, for the teacher and then for each
    // student.
    teacher.seesIn("LPMP", "the video", movingPicture());
    for (Person* student : {&anna, &ben})
        student->seesIn("SWPageTeaching", "the video", movingPicture());
    keepScreens();

    teacher.clicks("PButtonCloseShareVA");
    // Closing the video asks first, and the teaching page is expected only after the answer.
    teacher.confirms("确定停止播放？");
    teacher.sees("SWPageTeaching");
}

// After the class

void Lesson::classStopsAndAllLeave()
{
    // The qualified name is needed because this method hides the one of the base class.
    Story::classStopsAndAllLeave(teacher, courseName);
}

void Lesson::logsKeepNoSecret()
{
    // The codes and the link's token exist only since the earlier steps. An empty entry would
    // match nearly anywhere, so these steps must have filled them.
    QStringList secrets{seed::password, teacherCode, studentCode, linkToken};
    // One ticket for each of the three people; a different number would mean that the search below
    // covers the wrong ones.
    const QJsonArray tickets = server.db().rows("SELECT ticketId FROM tickets");
    EXPECT_EQ(tickets.size(), 3);
    for (const QJsonValue& ticket : tickets)
        secrets << ticket["ticketId"].toString();

    // As words of their own: four digits may well be a piece of some message's id.
    const QRegularExpression secret(
        QString(R"((?<![[:alnum:]-])(%1)(?![[:alnum:]-]))").arg(secrets.join('|')));
    for (const Person* person : {&teacher, &anna, &ben}) {
        // Decoded first, so that a secret logged inside an encoded address is found too. The
        // pattern would find 0846 in "code=0846" but not in "10846" or "a-0846".
        const QString log = QUrl::fromPercentEncoding(person->log().toUtf8());
        // The classroom's destructor writes near the end of a visit. Without its line the log may
        // be cut short, and finding no secret in it would prove little.
        EXPECT_TRUE(log.contains("ClassroomDialog::~ClassroomDialog"))
            << person->name() << "'s log is not whole";
        // Comparing the matching lines with nothing, instead of counting them, prints the
        // offending lines on failure.
        EXPECT_EQ(log.split('\n').filter(secret).join('\n'), "") << "in " << person->name() << "'s log";
    }
}

// What recurs

void Lesson::teacherSharesFromCloud(const QString& fileName)
{
    // Waits for the file to be listed before clicking its button, and for the cloud disk to close,
    // so that it no longer covers what the caller looks at next.
    teacher.clicks("PButtonCloud");
    teacher.sees(with("widgetResource", fileName));
    keepScreens();
    teacher.clicks(with("widgetResource", fileName) + " PButtonShare");
    teacher.seesNo("CloudDiskForm");
}

// The frame of the story

/// The server would encode its video only when asked for it, and on a busy machine the client gives up first.
/// This one also lasts until everybody has had a look.
void Lesson::SetUp()
{
    // The file goes where the server looks for this upload, before any client starts. The
    // directory may not exist yet, and mkpath also succeeds when it does.
    const QString video = devserver::uploadFile(server.backend(), seed::sampleVideo);
    QDir().mkpath(QFileInfo(video).path());
    // A failure here keeps the lesson from starting at all.
    ASSERT_TRUE(seed::writeSampleVideo(video, 60));
}

} // namespace
