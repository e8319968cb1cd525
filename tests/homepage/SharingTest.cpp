// Copying a course's links and its poster.
#include "HomepageTest.h"

#include "BuildSettings.h"
#include "homepage/sharing/CourseWallPaperDialog.h"
#include "homepage/sharing/ShareCourseDialog.h"
#include "support/Paths.h"

#include <QClipboard>
#include <QProcess>

namespace {

const QString linkCall = "system.getContentByAes";

class Sharing : public HomepageTest
{
protected:
    void SetUp() override
    {
        // The list has to be there before a test clicks a card. The text "before" marks a
        // clipboard that nobody has written to, and the fixed answer makes the class link
        // predictable.
        open(seed::teacher);
        clipboard->setText("before");
        server.answerBody(linkCall, QJsonObject{{"content", "c0de"}});
    }

    // Both windows are looked up on each use, because they come and go while a script runs.
    static ShareCourseDialog* dialog() { return shown<ShareCourseDialog>(); }
    static CourseWallPaperDialog* poster() { return shown<CourseWallPaperDialog>(); }

    /// Opens the sharing dialog of the course with a pass code.
    Script& share()
    {
        // This only queues steps. The caller adds its own to the returned script and starts them
        // all with run().
        return script.then([] { click(cardOf(seed::lockedCourse), "pushButtonShareCourse"); })
            .UNTIL(dialog());
    }

    const QString link = QString("http://%1/tovaPc/page/goClass.html?c0de").arg(build::webHost);
    QClipboard* clipboard = QApplication::clipboard();
    // Belongs to the fixture, so the reference handed out by share() stays valid throughout the
    // test.
    Script script;
};

TEST_F(Sharing, TheCardCopiesTheInvitation)
{
    click(cardOf(seed::openCourse), "pushButtonDuplicateCode");
    ASSERT_SOON(toastText() == "复制成功");
    // The open course has no pass code: the text says so in words, and in the request nothing
    // follows the underscore after the course number.
    EXPECT_EQ(clipboard->text(), "课程号：A1007，学生口令：免密，上课链接" + link);
    EXPECT_EQ(server.lastParams(linkCall), QJsonObject({{"content", "A1007_"}, {"type", "1"}}));
}

TEST_F(Sharing, AClipboardThatDidNotTakeTheTextIsNoSuccess)
{
    const QObject otherProgram;
    // Puts the old text back at once, as another program might. The comparison keeps the handler
    // from answering its own change without end. Success therefore has to be judged by what the
    // clipboard holds, not by having written to it. The connection ends with otherProgram.
    QObject::connect(clipboard, &QClipboard::dataChanged, &otherProgram, [this] {
        if (clipboard->text() != "before")
            clipboard->setText("before");
    });
    click(cardOf(seed::openCourse), "pushButtonDuplicateCode");
    EXPECT_SOON(toastText() == "复制失败");
}

TEST_F(Sharing, AMissingClassLinkIsAskedForAgainAndNotCopied)
{
    // The link is refused while the dialog opens, so the first click finds none: it reports the
    // failure, copies nothing and asks again. The good answer is set before that click, so the
    // repeated request succeeds, and the second click can copy once everything is answered.
    server.refuse(linkCall, "服务繁忙");
    share()
        .UNTIL(toastText() == "服务繁忙")
        .then([&] {
            EXPECT_TRUE(child(home(), "maskWidget")->isVisible());
            server.answerBody(linkCall, QJsonObject{{"content", "c0de"}});
            click(dialog(), "pbInteractiveShare");
            EXPECT_EQ(toastText(), "网络异常，请求失败");
            EXPECT_EQ(clipboard->text(), "before");
        })
        .UNTIL(isAllAnswered())
        .then([] { click(dialog(), "pbInteractiveShare"); })
        .then([] { click(dialog(), "pushButtonClose"); })
        .run();
    EXPECT_EQ(clipboard->text(), "课程号：A1006，学生口令：2222，上课链接" + link);
    EXPECT_FALSE(child(home(), "maskWidget")->isVisible());
}

TEST_F(Sharing, CopiesTheSchoolsAddressOrSaysWhyNot)
{
    NoticeLog notices;
    // The failure must leave exactly one notice and the dialog usable, since the same button is
    // clicked again once the call is restored.
    server.fail("organization.queryDetail");
    share()
        .then([] { click(dialog(), "pbNetworkSchoolShare"); })
        .UNTIL(notices.texts == QStringList("获取信息失败！"))
        .then([&] { server.restore("organization.queryDetail"); })
        .then([] { click(dialog(), "pbNetworkSchoolShare"); })
        .UNTIL(toastText() == "复制成功")
        .run();
    EXPECT_EQ(clipboard->text(), QString("http://") + seed::schoolAddress);
}

TEST_F(Sharing, APosterWhoseTeacherCannotBeHadSaysWhyAndKeepsItsCode)
{
    // Only the teacher's details are refused. The poster still shows the nickname of the seeded
    // teacher and draws its code, as neither depends on that answer.
    server.refuse("user.getUserInfoById", "用户不存在");
    share()
        .then([] { click(dialog(), "PButtonCreateCourseWallPaper"); })
        .UNTIL(poster() && toastText() == "用户不存在")
        .then([] {
            EXPECT_EQ(textOf(poster(), "labelTeacherName"), seed::teacher.nickName);
            EXPECT_FALSE(child<QLabel>(poster(), "labelQrCode")->pixmap(Qt::ReturnByValue).isNull());
            click(poster(), "pushButtonClose");
        })
        .UNTIL(!poster() && dialog())
        .run();
}

TEST_F(Sharing, TheMaskGoesWhenTheCardIsReplacedUnderItsDialog)
{
    // The search replaces the cards while the sharing dialog is open. Nobody clicks its close
    // button, so the mask has to be lifted by the dialog's disappearance alone.
    share().then([] { search("周建国"); }).UNTIL(!dialog()).run();
    EXPECT_FALSE(child(home(), "maskWidget")->isVisible());
}

TEST_F(Sharing, TheCopiedPosterLeadsToTheLivePage)
{
    // The poster opens before the teacher's picture is there, so the script waits for the picture
    // before copying.
    share()
        .then([] { click(dialog(), "PButtonCreateCourseWallPaper"); })
        .UNTIL(poster() && !child<QLabel>(poster(), "labelTeacherImage")->pixmap(Qt::ReturnByValue).isNull())
        .then([] { click(poster(), "pushButtonDuplicate"); })
        .UNTIL(toastText() == "复制成功")
        .then([] { click(poster(), "pushButtonClose"); })
        .UNTIL(!poster() && dialog())
        .run();

    const QImage copied = clipboard->image();
    // Stops here on a wrong size, since the pixel below would otherwise lie elsewhere or outside
    // the image.
    ASSERT_EQ(copied.size(), QSize(400, 631));
    EXPECT_EQ(copied.pixelColor(165, 493), Qt::white) << "the button is no part of the poster";

    copied.save(homePath("poster.png"));
    QProcess reader;
    reader.start("zbarimg", {"--quiet", "--raw", homePath("poster.png")});
    // Also false when zbarimg cannot be started, so a missing program fails here and not as an
    // empty text below.
    ASSERT_TRUE(reader.waitForFinished(patienceMs));
    // The reader ends its output with a newline, hence the trimming. The link carries the course's
    // id 1006, not its number A1006.
    EXPECT_EQ(QString(reader.readAllStandardOutput().trimmed()),
              QString("http://%1/tovaH5User/page/liveDetail.html?ciId=1006").arg(build::webHost));
}

} // namespace
