/*
 * Shows that a second login of the same user ends the first one, whatever window is open, and that
 * nothing of the ended session remains. The first tests deal with bare SinglePointLogin objects
 * and their signals; the later ones run the program's windows, let another client log in and check
 * the state with expectOnlyALoginWindow(). There the login window is kept and used for one login
 * after another, so leftovers of a session would show in the next.
 */
#include "AccountTest.h"

#include "account/MenuSetWidget.h"
#include "account/SinglePointLogin.h"
#include "chat/ChatClient.h"
#include "foundation/widgets/MessageTips.h"
#include "support/FakePicker.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

class SingleSignOn : public AccountTest
{
protected:
    // Counts the watches that have a top-level window as an ancestor. One that a test creates on
    // the stack, without a parent, is not included.
    static int watchCount()
    {
        settle();
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            count += window->findChildren<SinglePointLogin*>().size();
        return count;
    }

    /// Nothing of the session is left, and the user can log in again.
    static void expectOnlyALoginWindow()
    {
        // The notice is read and answered before the windows are looked through, as it would
        // otherwise be found as a second visible one. Toasts are passed over there, since one may
        // still be showing.
        EXPECT_SOON(!session().homepage);
        EXPECT_EQ(watchCount(), 0);
        EXPECT_EQ(boxText(), "账号在其他地方登录！");
        answerBox(false);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->inherits("ToastDialog")) {
                EXPECT_EQ(window, login()) << window->metaObject()->className();
            }
        }
        EXPECT_TRUE(login()->isVisible());
        // An automatic logon left on would take the user straight back in.
        EXPECT_FALSE(child<QCheckBox>(login(), "CBoxAutomaticLogon")->isChecked());
    }
};

} // namespace

TEST_F(SingleSignOn, TheNewerClientThrowsTheOlderOut)
{
    signIn(seed::teacher);
    SinglePointLogin older;
    const QSignalSpy olderHeard(&older, &SinglePointLogin::signal_recieved_msg);
    const QSignalSpy olderOut(&older, &SinglePointLogin::signal_SelfLogin);
    // The first message heard is the watch's own presence, which must not count as another login.
    ASSERT_SOON(olderHeard.count() == 1);

    // Fed in by hand: an object from a different user, JSON that is not an object, and text that
    // is not JSON.
    older.recieved_msg(R"({"content": "x", "sendUserId": "102"})", 0, 0);
    older.recieved_msg("[]", 0, 0);
    older.recieved_msg("keepAlive", 0, 0);
    settle();
    EXPECT_EQ(olderOut.count(), 0) << "its own presence, another user's, or noise";

    SinglePointLogin newer;
    const QSignalSpy newerHeard(&newer, &SinglePointLogin::signal_recieved_msg);
    const QSignalSpy newerOut(&newer, &SinglePointLogin::signal_SelfLogin);
    ASSERT_SOON(olderOut.count() == 1 && newerHeard.count() == 1);
    // Gives a late message time to arrive, so that the zero below means something.
    settle();
    EXPECT_EQ(newerOut.count(), 0);
}

TEST_F(SingleSignOn, TheWatchTriesAgainAfterAFailedFirstConnectionAndAfterALoss)
{
    signIn(seed::teacher);
    // Empties the chat host and keeps the old value, so the watch's first connection has nowhere
    // to go. The host is put back before the retry fires.
    const QString host = std::exchange(session().chatHost, "");
    SinglePointLogin watch;
    const QSignalSpy heard(&watch, &SinglePointLogin::signal_recieved_msg);

    session().chatHost = host;
    auto* retry = watch.findChild<QTimer*>();
    ASSERT_TRUE(retry->isActive());
    // Shortens the running timer to one millisecond, so the test does not sit through the real
    // delay.
    retry->setInterval(1);
    ASSERT_SOON(heard.count() == 1);

    // Reports a loss by calling the state handler directly. The watch must connect again and hear
    // the same message a second time.
    watch.connect2msgs_state(qv8msg::state_failed);
    ASSERT_SOON(heard.count() == 2);
    EXPECT_EQ(heard[0], heard[1]) << "the token stays";
}

TEST_F(SingleSignOn, ThrowsOutAgainAndAgainWhateverIsOpen)
{
    FakePicker picker;
    // The picker gives no answer, so the throw-out has to cope with a file choice still pending.
    picker.staysOpen();
    const auto home = [] { return session().homepage.data(); };
    // Pairs an action with the condition that tells its window is up: nothing open, the question
    // about exiting, the file picker, and the box that captures a hot key.
    const struct {
        std::function<void()> open;
        std::function<bool()> isOpen;
    } situations[] = {
        {[] {}, [] { return true; }},
        {[&] { click(home(), "PButtonClose"); }, [] { return boxText() == "是否退出？"; }},
        {[&] {
             click(home(), "pushButtonHead");
             click(child(home(), "pageUser"), "pushButtonFile");
         },
         [&] { return !picker.arguments().isEmpty(); }},
        {[&] {
             click(home(), "pbMenuSet");
             click(shown<MenuSetWidget>(), "pbHotKeySet");
             click(shown<MenuSetWidget>(), "pbHotKeyDel");
         },
         [] { return boxText() == "Del"; }},
    };

    start();
    for (const auto& situation : situations) {
        // Ticked anew in each round, because the check at the round's end expects to find it
        // cleared.
        click(login(), "CBoxAutomaticLogon");
        logIn(seed::teacher);
        EXPECT_EQ(watchCount(), 1);
        // Waits for the window to be open before the other client logs in, then for the last modal
        // window to go. Without the first wait the throw-out could come too early to meet it.
        ASSERT_TRUE(Script()
                        .then(situation.open)
                        .UNTIL(situation.isOpen())
                        .UNTIL(isThrownOutByAnotherClient())
                        .UNTIL(!QApplication::activeModalWidget())
                        .run());
        expectOnlyALoginWindow();
    }
}

TEST_F(SingleSignOn, FollowsTheUserThroughLogoutsAndLeavesNothingOfTheFormerOne)
{
    start();
    logIn(seed::teacher);
    const uint teachersRoom = seed::foreignCourse.ciId;
    // A chat session of the first user, looked for again after the last login to see that it went
    // with him.
    ChatClient::getInstance()->addSession(teachersRoom);
    {
        // Answers the logout question with yes. The braces end the log before the next logins
        // begin.
        NoticeLog questions;
        questions.confirm = true;
        click(session().homepage, "pbMenuSet");
        click(shown<MenuSetWidget>(), "pbLogOut");
        EXPECT_EQ(questions.texts, QStringList{"是否退出登录？"});
    }
    EXPECT_EQ(watchCount(), 0);

    // One window, two users: the first gets no further than the classroom's door.
    server.refuse("course.joinClass", "教室已满");
    submitCourseNumber(seed::openCourse.ciNumber, "");
    ASSERT_SOON(toastText() == "教室已满");
    // A QPointer turns null when its object is destroyed, so the check below tells a deleted
    // homepage from one that is merely hidden.
    const QPointer<HomepageDialog> guestsHomepage = session().homepage;
    logIn(seed::student2);

    EXPECT_EQ(watchCount(), 1);
    EXPECT_EQ(session().singlePointLogin->userId(), seed::student2.uiId);
    EXPECT_FALSE(guestsHomepage);
    EXPECT_FALSE(ChatClient::getInstance()->isSessionExist(teachersRoom));
    ASSERT_SOON(isThrownOutByAnotherClient());
    expectOnlyALoginWindow();
}

TEST_F(SingleSignOn, ClosesARegistrationThatWasOpenedWhileAWatchStillRan)
{
    start();
    // The refused class keeps the user at the login window although the course login has gone
    // through, so its watch is still running when the registration opens.
    server.refuse("course.joinClass", "教室已满");
    submitCourseNumber(seed::openCourse.ciNumber, "");
    ASSERT_SOON(toastText() == "教室已满");

    ASSERT_TRUE(Script()
                    .then([] { click(login(), "PButtonRegister"); })
                    .then([] { click(QApplication::activeModalWidget(), "pushButtonUserAgreement"); })
                    .UNTIL(isThrownOutByAnotherClient())
                    .UNTIL(!QApplication::activeModalWidget())
                    .run());
    expectOnlyALoginWindow();
}
