// The two roads into the classroom and back: from a card, and from a course-number login.
#include "HomepageTest.h"

#include "account/LoginDialog.h"
#include "classroom/ClassroomDialog.h"
#include "homepage/ModalRuns.h"
#include "homepage/courses/StudentPasswordDialog.h"

#include <QLineEdit>

namespace {

const QString joinCall = "course.joinClass";

class EnteringClass : public HomepageTest
{
protected:
    static void enter(const seed::Course& course) { click(cardOf(course), "pushButtonEnterClassroom"); }

    // setText() bypasses a validator on the field, so letters reach the dialog's own check when OK
    // is clicked.
    static void typePassCode(const QString& text)
    {
        child<QLineEdit>(shown<StudentPasswordDialog>(), "lineEditPassword")->setText(text);
        click(shown<StudentPasswordDialog>(), "pushButtonOK");
    }

    /// Waits for the classroom, does something while it runs, and leaves it as a user does.
    static Script& attendAndLeave(
        Script& script, std::function<void()> meanwhile = [] {})
    {
        // Only adds steps and returns the same script, so the caller still has to run it. Closing
        // the classroom brings up a question, which is answered with yes before the end is
        // awaited.
        return script.UNTIL(shown<ClassroomDialog>())
            .then(std::move(meanwhile))
            .then([] { shown<ClassroomDialog>()->close(); })
            .UNTIL(!boxText().isEmpty())
            .then([] { answerBox(true); })
            .UNTIL(!isClassroomRunning());
    }

    // Recreates the state in the middle of a login: the homepage exists but is not shown, and the
    // login window is visible with its buttons disabled. The role is set after makeHomepage(), so
    // that it replaces the one of the signed-in student.
    void joinByCourseNumber(int role)
    {
        makeHomepage(seed::student1);
        session().role = role;
        session().loginDialog->show();
        session().loginDialog->setLoginButtonsEnabled(false);
        home()->joinClass(seed::openCourse.ciId);
    }

    // Kept in the fixture so that a test can add its own steps before those of attendAndLeave()
    // and run them all together.
    Script script;
};

TEST_F(EnteringClass, ADoubleClickOpensOneClassroomAndAFreshHomepageFollowsIt)
{
    open(seed::teacher);
    // A QPointer turns null when its dialog is deleted, which tells the former homepage from the
    // one that follows it.
    const QPointer<HomepageDialog> former = home();
    enter(seed::lockedCourse);
    enter(seed::lockedCourse);
    attendAndLeave(script, [&] {
        EXPECT_FALSE(former->isVisible());
        EXPECT_EQ(session().currentRoomId, seed::lockedCourse.ciId);
    }).run();

    ASSERT_SOON(!former && !cards().isEmpty());
    EXPECT_GE(server.count("courseChat.queryChatRecordByTime"), 1);
    // The new homepage must listen to the login window as the former one did, and go when this
    // signal comes.
    emit session().loginDialog->signal_SelfLogin();
    EXPECT_SOON(!home());
}

TEST_F(EnteringClass, AHomepageFollowsAlsoWhenTheCardIsGone)
{
    open(seed::teacher);
    CourseListWidgetItem* card = cardOf(seed::openCourse);
    enter(seed::openCourse);
    // The card is deleted while the classroom runs, so the way back to the homepage may not depend
    // on it.
    attendAndLeave(script, [card] { delete card; }).run();
    EXPECT_SOON(shown<HomepageDialog>());
}

TEST_F(EnteringClass, NoHomepageFollowsALoginElsewhere)
{
    open(seed::student1);
    enter(seed::openCourse);
    script.UNTIL(shown<ClassroomDialog>())
        .then([] { home()->slot_SelfLogin(); })
        .UNTIL(!isClassroomRunning())
        .run();
    EXPECT_SOON(!home());
}

TEST_F(EnteringClass, AStudentNeedsTheRightPassCode)
{
    open(seed::student1);
    {
        NoticeLog notices;
        Script()
            .then([] { enter(seed::lockedCourse); })
            .UNTIL(shown<StudentPasswordDialog>())
            .then([] { typePassCode(""); })
            .UNTIL(notices.texts.size() == 1)
            .then([] { typePassCode("22a2"); })
            .UNTIL(notices.texts.size() == 2)
            .then([] { typePassCode("9999"); })
            .UNTIL(toastText() == "口令错误")
            .run();
        // An empty code and one with a letter are refused by the dialog itself. "9999" has the
        // right form and is turned down after a check by the server.
        EXPECT_EQ(notices.texts, QStringList({"请输入口令！", "口令格式有误，请输入4位数字！"}));
    }
    EXPECT_EQ(server.count(joinCall), 0);

    // The code is right this time and only joining fails, so that what follows can show whether
    // the code is remembered.
    server.fail(joinCall);
    Script()
        .then([] { enter(seed::lockedCourse); })
        .UNTIL(shown<StudentPasswordDialog>())
        .then([] { typePassCode(seed::lockedCourse.ciPassword); })
        .UNTIL(toastText() == "网络异常，进入教室失败")
        .run();

    // He is not asked again.
    server.restore(joinCall);
    script.then([] { enter(seed::lockedCourse); });
    attendAndLeave(script).run();
    // The two checks are those of "9999" and of the right code; entering again after the failure
    // added none.
    EXPECT_EQ(server.count("course.checkPwd"), 2);
}

TEST_F(EnteringClass, ThePassCodeDialogGoesWithItsCard)
{
    open(seed::student1);
    script.then([] { enter(seed::lockedCourse); })
        .UNTIL(shown<StudentPasswordDialog>())
        .then([] { search("周建国"); })
        .UNTIL(!shown<StudentPasswordDialog>())
        .run();
    EXPECT_EQ(server.count("course.checkPwd"), 0);
}

TEST_F(EnteringClass, ACourseNumberStudentReturnsToTheLoginWindow)
{
    joinByCourseNumber(RoleCourseNumber);
    attendAndLeave(script, [] { EXPECT_FALSE(session().loginDialog->isVisible()); }).run();
    EXPECT_SOON(!home() && session().loginDialog->isVisible());
    // The button was disabled when the login began and has to work again for the next one.
    EXPECT_TRUE(child(session().loginDialog, "PButtonLogin")->isEnabled());
}

TEST_F(EnteringClass, AnyOtherCourseNumberLoginGoesOnToTheHomepage)
{
    // The way in is the same; the role alone decides that the homepage follows and not the login
    // window.
    joinByCourseNumber(seed::student1.role);
    attendAndLeave(script).run();
    EXPECT_SOON(shown<HomepageDialog>());
    EXPECT_FALSE(session().loginDialog->isVisible());
}

TEST_F(EnteringClass, ARefusedCourseNumberLoginLeavesTheLoginWindowUsable)
{
    // A refusal carries the server's own text, which is shown in place of the general network
    // message.
    server.refuse(joinCall, "教室已满");
    joinByCourseNumber(RoleCourseNumber);
    ASSERT_SOON(toastText() == "教室已满");
    EXPECT_TRUE(child(session().loginDialog, "PButtonLogin")->isEnabled());
    EXPECT_FALSE(home()->isVisible());
}

} // namespace
