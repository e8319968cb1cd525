// Listing, paging, searching and deleting courses.
#include "HomepageTest.h"

#include "chat/ChatClient.h"
#include "devserver/calls/Courses.h"
#include "devserver/calls/Members.h"

#include <QJsonArray>
#include <QTextDocument>

namespace {

using CourseList = HomepageTest;
const QString listCall = "course.queryMyCourseList";

// Makes an answer with a single course. A higher totalPages lets paging be tested without courses
// to fill the pages.
QJsonObject pageOf(const QJsonObject& row, int totalPages = 1)
{
    return {{"rows", QJsonArray{row}}, {"totalPages", totalPages}};
}

TEST_F(CourseList, PagesThroughTheUsersCoursesAndOpensTheirChatRooms)
{
    open(seed::teacher);
    EXPECT_EQ(
        server.lastParams(listCall),
        QJsonObject(
            {{"uiId", "101"}, {"page", "1"}, {"rows", "4"}, {"cjuType", "1,3,4,6"}, {"ciType", "1,2"}}));
    EXPECT_EQ(cards().size(), 4);
    EXPECT_EQ(textOf(home(), "labelPageCount"), "2");
    EXPECT_FALSE(child(home(), "pushButton_3page")->isVisible());
    EXPECT_EQ(textOf(cardOf(seed::openCourse), "labelCourseCode"), "课程号：A1007    学生口令：免密");
    // Covers are loaded after the cards are shown, so this one has to be waited for.
    EXPECT_SOON(!child<QLabel>(cards().first(), "labelImage")->pixmap(Qt::ReturnByValue).isNull());
    // Chat sessions are opened for the listed courses page by page, and this course is on the
    // second page.
    EXPECT_FALSE(ChatClient::getInstance()->isSessionExist(seed::labCourse.ciId));

    // On the first page there is no previous one, so only the second click sends a request.
    click(home(), "pushButtonPrevPage");
    click(home(), "pushButton_NextPage");
    ASSERT_SOON(cardOf(seed::labCourse));
    EXPECT_TRUE(child<QPushButton>(home(), "pushButton_2page")->isChecked());
    EXPECT_TRUE(ChatClient::getInstance()->isSessionExist(seed::labCourse.ciId));

    // Page 2 is the last, so the first two clicks do nothing. The three requests counted below are
    // for pages 1, 2 and 1.
    click(home(), "pushButton_NextPage");
    click(home(), "pushButton_LastPage");
    click(home(), "pushButtonFirstPage");
    ASSERT_SOON(cardOf(seed::openCourse));
    EXPECT_EQ(server.count(listCall), 3) << "turning past either end asks for nothing";
}

TEST_F(CourseList, NumbersItsButtonsByTheGroupOfTheCurrentPage)
{
    server.answerBody(listCall, pageOf({{"ciId", 5}}, 23));
    open(seed::teacher);
    click(home(), "pushButton_LastPage");
    // Page 23 belongs to the group that begins with 21, so the first three buttons stand for 21,
    // 22 and 23. A click on the second must ask for 22, not 2.
    ASSERT_SOON(textOf(home(), "pushButton_1page") == "21");
    EXPECT_TRUE(child<QPushButton>(home(), "pushButton_3page")->isChecked());
    click(home(), "pushButton_2page");
    EXPECT_SOON(server.lastParams(listCall)["page"] == "22");
}

TEST_F(CourseList, SearchesAndComesBack)
{
    open(seed::teacher);
    search("周建国");
    ASSERT_SOON(courseNames() == QStringList(seed::foreignCourse.ciName));
    // A course found by its teacher's name need not be the user's own, so the controls for own
    // courses are hidden in the results, and no chat session is opened.
    for (const char* name : {"pushButtonDeleteCourse", "pushButtonEditCourse", "labelCourseCode",
                             "widgetPageNumber", "PButtonCreateCourse"}) {
        for (const QWidget* widget : home()->findChildren<QWidget*>(name))
            EXPECT_FALSE(widget->isVisible()) << name;
    }
    EXPECT_FALSE(ChatClient::getInstance()->isSessionExist(seed::foreignCourse.ciId));

    search("a100");
    ASSERT_SOON(cards().size() == 4);
    // Paging within the results has to repeat the search with its text and not fall back to the
    // plain list.
    click(home(), "pushButton_2page");
    ASSERT_SOON(cardOf(seed::labCourse));
    EXPECT_EQ(
        server.lastParams("course.searchCourseList"),
        QJsonObject(
            {{"uiId", "101"}, {"searchName", "a100"}, {"page", "2"}, {"ciStatus", "1"}, {"rows", "4"}}));

    search("没有这门课");
    ASSERT_SOON(child(home(), "pageEmptyCourse")->isVisible());
    click(home(), "PButtonCourse");
    EXPECT_SOON(cardOf(seed::openCourse));
    EXPECT_EQ(textOf(home(), "LEditFind"), "");
    EXPECT_TRUE(child(home(), "PButtonCreateCourse")->isVisible());
}

TEST_F(CourseList, KeepsItsCardsWhenAPageFailsOrComesTooLate)
{
    open(seed::teacher);
    server.fail(listCall);
    click(home(), "pushButton_2page");
    EXPECT_SOON(toastText() == "网络异常，请求失败");
    // A failed page leaves the cards already shown in place.
    EXPECT_TRUE(cardOf(seed::openCourse));

    server.restore(listCall);
    server.stall(listCall);
    click(home(), "PButtonCourse");
    // The third list call, after the opening and the page that failed. It must have arrived before
    // the search starts, so that its answer is the older one.
    ASSERT_TRUE(waitForCalls(listCall, 3));
    search("周建国");
    ASSERT_SOON(cardOf(seed::foreignCourse));
    server.release(listCall);
    // Only when the late answer has been handled does the next line show that it did not replace
    // the results.
    ASSERT_TRUE(waitForAnswers());
    EXPECT_TRUE(cardOf(seed::foreignCourse));
}

TEST_F(CourseList, TakesNamesAsPlainTextAndKeepsCoversInTheCache)
{
    // Looks like markup and is long enough to be cut, so the full name has to appear in the tool
    // tip.
    const QString name = "<b>" + QString(40, QChar(u'课'));
    server.answerBody(listCall,
                      pageOf({{"ciName", name}, {"nickName", "<i>%2"}, {"ciCoverImg", "/../cover.png"}}));
    open(seed::student1);
    ASSERT_TRUE(waitForAnswers());

    const QWidget* card = cards().first();
    EXPECT_TRUE(textOf(card, "btnCourseName").endsWith("..."));
    // Tool tips may be read as rich text. Rendering this one must give back the name with its
    // "<b>" as visible letters, which needs escaping.
    QTextDocument toolTip;
    toolTip.setHtml(child(card, "btnCourseName")->toolTip());
    EXPECT_EQ(toolTip.toPlainText(), name);
    EXPECT_EQ(child<QLabel>(card, "labelTeacherName")->textFormat(), Qt::PlainText);
    // A cover path that leads upwards with ".." is not even asked for.
    for (const devserver::Call& download : server.received("download"))
        EXPECT_FALSE(download.text("path").contains("cover.png"));
}

TEST_F(CourseList, ATeacherDeletesACourseOnlyAfterConfirming)
{
    open(seed::teacher);
    NoticeLog notices;
    click(cardOf(seed::openCourse), "pushButtonDeleteCourse");
    // The notice is not confirmed yet, so this click only asks.
    EXPECT_EQ(notices.texts, QStringList("是否删除该课程？"));

    notices.confirm = true;
    server.fail("course.saveOrUpdate");
    click(cardOf(seed::openCourse), "pushButtonDeleteCourse");
    ASSERT_SOON(toastText() == "网络异常，删除课程失败");
    // Deleting uses the same call as saving. The count of one belongs to the confirmed click, so
    // the first sent nothing.
    EXPECT_EQ(server.count("course.saveOrUpdate"), 1);

    server.restore("course.saveOrUpdate");
    click(cardOf(seed::openCourse), "pushButtonDeleteCourse");
    ASSERT_SOON(cardOf(seed::expiredCourse));
    EXPECT_TRUE(findCourse(server.db(), seed::openCourse.ciId).isEmpty());
}

TEST_F(CourseList, AStudentLeavesACourseThatGoesOn)
{
    open(seed::student1);
    NoticeLog notices;
    notices.confirm = true;
    click(cardOf(seed::openCourse), "pushButtonDeleteCourse");
    ASSERT_SOON(cardOf(seed::expiredCourse));
    EXPECT_TRUE(findMember(server.db(), seed::openCourse.ciId, seed::student1.uiId).isEmpty());
    // The same button removes only the student's membership; the course stays for the others.
    EXPECT_FALSE(findCourse(server.db(), seed::openCourse.ciId).isEmpty());
}

} // namespace
