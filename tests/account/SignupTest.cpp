/*
 * Takes the registration and password reset windows through their whole course against a test
 * server, reading the verification codes from its database. Where a window is opened by a click on
 * the login window, the steps run in a Script, since the dialog is modal; the other tests show the
 * dialog directly. Several tests edit the fields after submitting, to show that the values in
 * force are those of the moment of the click.
 */
#include "AccountTest.h"

#include "account/SinglePointLogin.h"
#include "account/signup/CountdownButton.h"
#include "account/signup/PasswordResetDialog.h"
#include "account/signup/RegisterDialog.h"
#include "account/signup/UserAgreementDialog.h"
#include "devserver/calls/Codes.h"
#include "devserver/calls/Users.h"

namespace {

const QString newPhone = "13912345678";

class Signup : public AccountTest
{
protected:
    // Empty until the server holds a valid code for the phone, so tests wait on it before they
    // fill in the code.
    QString codeSentTo(const QString& phone) { return devserver::validCode(server.db(), phone); }

    /// Has a code sent to the phone, and fills in all three fields.
    void claimPhone(QWidget* window, const QString& phone, const QString& password)
    {
        // The number goes first, since the code button is disabled until the number is complete.
        fill(window, "lineEditInputPhoneNO", phone);
        click(window, "pushButtonGetVerifyNO");
        ASSERT_SOON(!codeSentTo(phone).isEmpty());
        fill(window, "lineEditInputVerifyNO", codeSentTo(phone));
        fill(window, "lineEditInputPassword", password);
    }

    bool hasPassword(const seed::User& user, const QString& password)
    {
        return devserver::isPasswordOf(server.db(), user.uiId, password);
    }
};

} // namespace

TEST_F(Signup, ANewUserIsLoggedInAtOnce)
{
    start();
    // Looked up at each use, because the window does not exist until the login window's button has
    // been clicked.
    const auto window = [] { return shown<RegisterDialog>(); };
    ASSERT_TRUE(Script()
                    .then([] { click(login(), "PButtonRegister"); })
                    .then([&] {
                        EXPECT_TRUE(login()->isHidden());
                        // The exclamation mark does not survive: the session's nickname is
                        // expected to be the name without it.
                        fill(window(), "lineEditInputName", "新同学!");
                        fill(window(), "lineEditInputPhoneNO", newPhone);
                        click(window(), "pushButtonGetVerifyNO");
                    })
                    .UNTIL(!codeSentTo(newPhone).isEmpty())
                    .then([&] {
                        // A wrong code first. The window must stay open with its other fields
                        // intact, as the next step replaces the code alone and submits again.
                        fill(window(), "lineEditInputVerifyNO", "0000");
                        fill(window(), "lineEditInputPassword", "abc123");
                        click(window(), "pushButtonRegister");
                    })
                    .UNTIL(toastText() == "验证码错误")
                    .then([&] {
                        fill(window(), "lineEditInputVerifyNO", codeSentTo(newPhone));
                        click(window(), "pushButtonRegister");
                        // Typed when the registration has already been submitted, so it must not
                        // disturb the login that follows.
                        fill(window(), "lineEditInputPassword", "editedMeanwhile");
                    })
                    .UNTIL(isAtHomepage())
                    .run());

    EXPECT_TRUE(login()->isHidden());
    EXPECT_EQ(session().nickName, "新同学");
    EXPECT_EQ(session().phone, newPhone);
    EXPECT_FALSE(storedTicket().isEmpty());
    // Being thrown out shows that a freshly registered user is watched for a second login too,
    // just as after an ordinary login.
    EXPECT_SOON(isThrownOutByAnotherClient());
    EXPECT_SOON(!session().homepage);
}

TEST_F(Signup, EveryWayBackShowsTheLoginWindowAgain)
{
    start();
    const std::pair<const char*, const char*> ways[] = {
        {"PButtonRegister", "pushButtonReturn"},      {"PButtonRegister", "pushButtonClose"},
        {"PButtonRegister", "pushButtonLogin"},       {"PButtonForgetPassword", "pushButtonReturn"},
        {"PButtonForgetPassword", "pushButtonClose"},
    };
    // A round ends when the login window is visible again, which the first click of the next round
    // depends on.
    for (const auto& way : ways) {
        ASSERT_TRUE(Script()
                        .then([&] { click(login(), way.first); })
                        .then([&] { click(QApplication::activeModalWidget(), way.second); })
                        .UNTIL(login()->isVisible())
                        .run());
    }
    EXPECT_FALSE(session().homepage);
}

TEST_F(Signup, TheAgreementIsThereToRead)
{
    UserAgreementDialog agreement;
    // A late heading standing on a line of its own shows that the long text is loaded and keeps
    // its line breaks.
    EXPECT_TRUE(textOf(&agreement, "label_2").contains("\n十四、其他\n"));
}

TEST_F(Signup, TheCodeButtonCountsDownUnlessTheRequestFails)
{
    RegisterDialog window;
    window.show();
    auto* button = child<CountdownButton>(&window, "pushButtonGetVerifyNO");
    // Ten digits, one short of a complete number.
    fill(&window, "lineEditInputPhoneNO", newPhone.left(10));
    EXPECT_FALSE(button->isEnabled());
    fill(&window, "lineEditInputPhoneNO", newPhone);

    server.refuse("sysCode.putCode", "签名校验失败");
    click(button);
    // Checked before the reply is waited for: the countdown starts with the click, not with the
    // server's consent. The refusal must then stop it, or the next click would find a disabled
    // button.
    EXPECT_EQ(button->text(), "60秒倒计时");
    ASSERT_SOON(toastText() == "验证码错误");
    server.fail("sysCode.putCode");
    click(button);
    ASSERT_SOON(toastText() == "网络异常，获取验证码失败");
    EXPECT_EQ(button->text(), "获取验证码");

    server.restore("sysCode.putCode");
    click(button);
    // Shortens the number while the countdown runs, so that its end must look at the field again
    // before enabling the button.
    fill(&window, "lineEditInputPhoneNO", "139");
    // Calls the timer's slot instead of waiting a minute. Sixty ticks lead from 60 to 0, and the
    // one after the loop restores the caption.
    for (int second = 0; second < 60; ++second)
        QMetaObject::invokeMethod(button, "slot_timer_trigger");
    EXPECT_EQ(button->text(), "0秒倒计时");
    QMetaObject::invokeMethod(button, "slot_timer_trigger");
    EXPECT_EQ(button->text(), "获取验证码");
    EXPECT_FALSE(button->isEnabled()) << "the number is no longer complete";
}

TEST_F(Signup, AResetChangesOnlyTheAccountWhoseCodeWasChecked)
{
    PasswordResetDialog window;
    window.show();
    claimPhone(&window, seed::student1.phone, "newpass1");
    click(&window, "pushButtonResetPassword");
    // Puts another account's phone and a different password into the fields after the click. The
    // reset must go on with the phone whose code was submitted, and with the password of that
    // moment.
    fill(&window, "lineEditInputPhoneNO", seed::teacher.phone);
    fill(&window, "lineEditInputPassword", "hijacked");

    ASSERT_SOON(toastText() == "找回密码成功");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(hasPassword(seed::student1, "newpass1"));
    EXPECT_TRUE(hasPassword(seed::teacher, seed::password));
}

TEST_F(Signup, AResetStopsAtWhicheverStepFails)
{
    PasswordResetDialog window;
    window.show();
    claimPhone(&window, seed::student1.phone, "newpass1");
    // The steps stand in the order in which the reset makes them. Each refusal carries the step's
    // own name as its text, so the toast proves how far the reset got, and restoring the step lets
    // the next round go one further.
    for (const char* step : {"sysCode.checkCode", "user.findUserByNameOrPhone", "user.saveOrUpdate"}) {
        server.refuse(step, step);
        click(&window, "pushButtonResetPassword");
        ASSERT_SOON(toastText() == step);
        server.restore(step);
    }
    // Even the last round, refused at the save itself, must leave the old password in force.
    EXPECT_TRUE(hasPassword(seed::student1, seed::password));

    claimPhone(&window, newPhone, "newpass1");
    click(&window, "pushButtonResetPassword");
    ASSERT_SOON(toastText() == "网络异常，请求失败");

    // No button is pressed after these edits: filling in the fields is enough to bring up the
    // message about the short password.
    fill(&window, "lineEditInputPassword", "short");
    fill(&window, "lineEditInputVerifyNO", "1234");
    EXPECT_EQ(toastText(), "密码长度不能小于6位，请检查后重新输入");
}
