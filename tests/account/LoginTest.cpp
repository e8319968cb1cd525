#include "AccountTest.h"

#include "account/login/CActionContentWidget.h"
#include "account/login/LoginComboBox.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"

#include <QAbstractItemView>
#include <QLoggingCategory>
#include <QSettings>
#include <QTest>

#include <mutex>

namespace {

class Login : public AccountTest
{
protected:
    Login() { start(); }

    static LoginComboBox* box(const char* name) { return child<LoginComboBox>(login(), name); }

    static CActionContentWidget* row(const LoginComboBox* box, int number)
    {
        return qobject_cast<CActionContentWidget*>(box->view()->indexWidget(box->model()->index(number, 0)));
    }

    static QStringList rows(const LoginComboBox* box)
    {
        QStringList texts;
        for (int number = 0; number < box->count(); ++number)
            texts << row(box, number)->text();
        return texts;
    }

    /// Keeps a course-number login at the login window, short of the classroom.
    void lockClassrooms() { server.refuse("course.joinClass", "教室已满"); }
};

/// While it lives, collects everything that is logged.
class LogRecorder
{
public:
    LogRecorder()
    {
        QLoggingCategory::setFilterRules("default.debug=true");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            const std::lock_guard lock(mutex);
            lines += line + '\n';
        });
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules("default.debug=false");
    }

    QString text() const
    {
        const std::lock_guard lock(mutex);
        return lines;
    }

private:
    static inline std::mutex mutex;
    static inline QString lines;
};

} // namespace

TEST_F(Login, AnAccountLoginStartsTheSession)
{
    fill(login(), "CBoxUser", seed::teacher.phone);
    fill(login(), "LEditPassword", seed::password);
    QTest::keyClick(child(login(), "LEditPassword"), Qt::Key_Return);
    EXPECT_FALSE(child(login(), "pushButtonSMLogin")->isEnabled());
    ASSERT_SOON(isAtHomepage());

    const QJsonObject sent{{"username", seed::teacher.phone},
                           {"password", seed::password},
                           {"source", "1"},
                           {"flag", "5"},
                           {"address", "未知"}};
    EXPECT_EQ(server.lastParams("user.login"), sent);
    EXPECT_TRUE(login()->isHidden());
    EXPECT_EQ(session().uiId, seed::teacher.uiId);
    EXPECT_EQ(session().nickName, seed::teacher.nickName);
    EXPECT_EQ(session().chatHost + ':' + QString::number(session().chatPort),
              server.backend().addresses.chat);
    EXPECT_SOON(DataCenter::instance()->teachCourseIds().contains(seed::openCourse.ciId));
    EXPECT_EQ(DataCenter::instance()->courseName(seed::openCourse.ciId), seed::openCourse.ciName);
}

TEST_F(Login, AFailureShowsItsTextAndLeavesTheWindowUsable)
{
    submitAccount("teacher", "wrong");
    ASSERT_SOON(toastText() == "用户名或密码错误");
    server.answerBytes("user.login", "<html>");
    submitAccount("teacher");
    ASSERT_SOON(toastText() == "网络异常，请求失败");
    EXPECT_EQ(session().uiId, -1);
    EXPECT_TRUE(configuration().userRecords().isEmpty());

    QTest::keyClick(login(), Qt::Key_Escape);
    server.restore("user.login");
    click(login(), "PButtonLogin");
    EXPECT_SOON(isAtHomepage());
}

TEST_F(Login, AHintIsNeverSent)
{
    fill(login(), "LEditPassword", seed::password);
    ASSERT_EQ(box("CBoxUser")->currentText(), "输入手机号/姓名");
    click(login(), "PButtonLogin");
    EXPECT_EQ(toastText(), "请输入用户名");

    click(login(), "pushButtonSMLogin");
    click(login(), "PButtonLogin");
    EXPECT_EQ(toastText(), "请输入课程号");
}

TEST_F(Login, AReplyWithoutTicketOrPortsIsTakenAsItIs)
{
    session().settings->setValue("set/ticketId", "kept");
    server.answerBody("user.login",
                      QJsonObject{{"uiId", 7}, {"chat_server", "host"}, {"ticketId", QJsonValue()}});
    logIn(seed::teacher);
    EXPECT_EQ(storedTicket(), "kept");
    EXPECT_EQ(session().chatHost, "host");
    EXPECT_EQ(session().chatPort, 0);
}

TEST_F(Login, AnAutomaticLoginGoesByTicketAtTheNextStartButNotAfterALogout)
{
    click(login(), "CBoxAutomaticLogon");
    logIn(seed::student1);
    const QString ticket = storedTicket();
    ASSERT_FALSE(ticket.isEmpty());

    start();
    ASSERT_SOON(isAtHomepage());
    EXPECT_EQ(server.lastParams("user.login")["ticketId"], ticket);
    EXPECT_EQ(textOf(login(), "LEditPassword"), seed::password)
        << "logging in by itself includes remembering";

    LoginDialog::replaceCurrent(true)->showLogin();
    settle();
    EXPECT_TRUE(child(login(), "PButtonLogin")->isEnabled());
    EXPECT_EQ(server.count("user.login"), 2);
}

TEST_F(Login, WhatIsRememberedIsWhatWasSent)
{
    server.stall("user.login");
    submitAccount("teacher");
    fill(login(), "CBoxUser", "edited");
    ASSERT_TRUE(waitForCalls("user.login"));
    server.release("user.login");
    ASSERT_SOON(isAtHomepage());

    EXPECT_EQ(rows(box("CBoxUser")), QStringList{"teacher"});
    EXPECT_EQ(configuration().userRecord("teacher").Password, "") << "nobody asked to remember it";
}

TEST_F(Login, RememberedAccountsAreChosenAndForgottenInTheList)
{
    configuration().saveOrUpdateUserRecord("first", "", false, false, true);
    configuration().saveOrUpdateUserRecord("second", "secret2", true, false, true);
    configuration().saveOrUpdateUserRecord("third", "secret3", true, false, true);
    start();
    LoginComboBox* users = box("CBoxUser");
    EXPECT_EQ(users->value(), "third");
    EXPECT_EQ(textOf(login(), "LEditPassword"), "secret3");

    QTest::keyClick(users, Qt::Key_Down);
    EXPECT_EQ(users->value(), "first");
    EXPECT_EQ(textOf(login(), "LEditPassword"), "");

    users->showPopup();
    click(row(users, 1), "pbClose");
    EXPECT_EQ(rows(users), QStringList({"first", "third"}));
    EXPECT_EQ(users->value(), "first");
    click(row(users, 0), "pbClose");
    EXPECT_EQ(users->value(), "third");

    users->hidePopup();
    users->showPopup();
    EXPECT_FALSE(users->view()->isVisible()) << "one entry is no choice";
    start();
    EXPECT_EQ(rows(box("CBoxUser")), QStringList{"third"});
}

TEST_F(Login, EachRowOfOneCourseNumberKeepsItsOwnPassCode)
{
    session().role = RoleCourseNumber;
    configuration().saveOrUpdatePhoneRecord("A1006", "2222", "小陈", true);
    configuration().saveOrUpdatePhoneRecord("A1006", "3333", "小王", true);
    session().role = 1;
    configuration().saveOrUpdatePhoneRecord("A1007", "1111", "老师", true);
    start();
    click(login(), "pushButtonSMLogin");
    LoginComboBox* numbers = box("comboSubjectNumber");
    EXPECT_EQ(rows(numbers), QStringList({"A1006(学)", "A1006(学)", "A1007(教)"}));
    EXPECT_EQ(textOf(login(), "lineEditName"), "小陈");

    numbers->showPopup();
    click(row(numbers, 0), "pbClose");
    EXPECT_EQ(numbers->value(), "A1006");
    EXPECT_EQ(textOf(login(), "LEditVerifyNo"), "3333");
    EXPECT_EQ(textOf(login(), "lineEditName"), "小王");
}

TEST_F(Login, OnlyTheTeachersPassCodeLocksHisNameIn)
{
    const QWidget* name = child(login(), "lineEditName");
    const auto lookUp = [&](const char* field, const char* text) {
        const int before = server.count("course.findByCiNumber");
        fill(login(), field, text);
        ASSERT_TRUE(waitForCalls("course.findByCiNumber", before + 1));
    };
    click(login(), "pushButtonSMLogin");

    server.stallNext("course.findByCiNumber");
    lookUp("comboSubjectNumber", seed::lockedCourse.ciNumber);
    lookUp("LEditVerifyNo", seed::lockedCourse.tiPassword);
    ASSERT_SOON(!name->isEnabled());
    EXPECT_EQ(textOf(login(), "lineEditName"), seed::teacher.nickName);
    server.release("course.findByCiNumber");
    ASSERT_TRUE(waitForAnswers());
    EXPECT_FALSE(name->isEnabled()) << "the overtaken answer counted";

    fill(login(), "LEditVerifyNo", "");
    lookUp("comboSubjectNumber", seed::openCourse.ciNumber);
    ASSERT_TRUE(waitForAnswers());
    EXPECT_TRUE(name->isEnabled()) << "no pass code is not the teacher's";
    EXPECT_EQ(textOf(login(), "lineEditName"), "");

    lookUp("comboSubjectNumber", "Z9999");
    EXPECT_SOON(toastText() == "课程号不存在");
}

TEST_F(Login, TheServerTellsNoPassCodeToWhoLacksIt)
{
    QJsonObject reply;
    callService(Service::Rms, "course", "findByCiNumber",
                {{"ciNumber", seed::lockedCourse.ciNumber}, {"password", seed::lockedCourse.ciPassword}},
                qApp, [&](const QJsonObject& obj) { reply = obj; });
    ASSERT_SOON(!reply.isEmpty());
    EXPECT_EQ(replyBody(reply)["teacherName"], seed::teacher.nickName);
    EXPECT_FALSE(compactJson(reply).contains(seed::lockedCourse.tiPassword));
}

TEST_F(Login, AStudentComesBackAsTheSameGuestByHisRememberedTicket)
{
    lockClassrooms();
    submitCourseNumber(seed::lockedCourse.ciNumber, seed::lockedCourse.ciPassword, "小明");
    ASSERT_TRUE(waitForCalls("course.joinClass"));
    EXPECT_EQ(jsonInt(server.lastParams("course.joinClass").value("ciId")), seed::lockedCourse.ciId);
    EXPECT_EQ(session().role, RoleCourseNumber);
    EXPECT_EQ(session().nickName, "小明");
    EXPECT_EQ(storedTicket(), "");
    const int guest = session().uiId;

    start();
    click(login(), "pushButtonSMLogin");
    click(login(), "PButtonLogin");
    ASSERT_TRUE(waitForCalls("course.joinClass", 2));
    EXPECT_EQ(session().uiId, guest);
}

TEST_F(Login, AReplyWithoutACourseDoesNotEnterAnEarlierOne)
{
    lockClassrooms();
    submitCourseNumber(seed::openCourse.ciNumber, "");
    ASSERT_SOON(toastText() == "教室已满");

    server.answerBody("user.login", QJsonObject{{"uiId", seed::student1.uiId}});
    click(login(), "PButtonLogin");
    ASSERT_SOON(isAtHomepage());
    EXPECT_EQ(server.count("course.joinClass"), 1);
}

TEST_F(Login, ALaunchLinkLogsInAndLeavesNoSecretInTheLog)
{
    QString encoded;
    callService(Service::Aas, "system", "getContentByAes", {{"content", "A1006_2222"}, {"type", "1"}}, qApp,
                [&](const QJsonObject& obj) { encoded = replyBody(obj).value("content").toString(); });
    ASSERT_SOON(!encoded.isEmpty());
    lockClassrooms();
    server.fail("launchStatus.queryLaunchStatus");
    session().settings->setValue("set/ticketId", "stored-ticket");
    session().launchArg = "tova://serial77_" + encoded + "&from=web/";

    const LogRecorder log;
    start();
    ASSERT_TRUE(waitForCalls("course.joinClass"));
    ASSERT_TRUE(waitForCalls("launchStatus.queryLaunchStatus"));
    EXPECT_EQ(server.lastParams("launchStatus.queryLaunchStatus")["slsSn"], "serial77");
    const QJsonObject sent{
        {"username", "A1006"}, {"password", "2222"}, {"source", "1"}, {"flag", "6"}, {"address", "未知"}};
    EXPECT_EQ(server.lastParams("user.login"), sent);
    EXPECT_EQ(session().launchArg, "");

    ASSERT_TRUE(log.text().contains("slot_auto_login"));
    for (const QString& secret :
         QStringList{encoded, "serial77", "A1006_2222", "\"2222\"", session().ticketId, "stored-ticket"})
        EXPECT_FALSE(log.text().contains(secret)) << secret;
}
