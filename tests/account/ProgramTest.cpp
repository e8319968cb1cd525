// The real program on a real screen: how it gets from window to window, and that it ends with the last one.
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Paths.h"
#include "support/ServerTest.h"
#include "support/VirtualScreen.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

namespace {

class ProgramOnScreen : public ServerTest
{
protected:
    ProgramOnScreen()
    {
        session().settings->setValue("set/ServerIp", server.host());
        session().settings->sync();
    }

    /// Waits for the window of that title to take the keyboard.
    static void expectActive(const QString& title)
    {
        ASSERT_SOON(xdotool({"getactivewindow", "getwindowname"}).trimmed() == title) << title;
    }

    void expectCleanEnd()
    {
        ASSERT_SOON(client.state() == QProcess::NotRunning);
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0);
    }

    QProcess client;
};

} // namespace

TEST_F(ProgramOnScreen, GoesOnAfterADeclinedUpdateAndEndsWithTheLoginWindow)
{
    server.answerBody("software.getSoftwareVersionsTop", QJsonObject{{"svVersion", "999.0"}});
    client.start(programPath("tovaPcClient"), QStringList());
    expectActive("Tova升级");
    xdotool({"key", "alt+F4"});
    expectActive("登录");
    xdotool({"key", "alt+F4"});
    expectCleanEnd();
}

TEST_F(ProgramOnScreen, ShowsTheWelcomePagesFirstAfterAnUpdate)
{
    // A copy, since the marker lies beside the program.
    const QString program = homePath("installed/tovaPcClient");
    saveFile(homePath("installed/NewUpdate.exe"), "");
    ASSERT_TRUE(QFile::copy(programPath("tovaPcClient"), program));
    server.fail("software.getSoftwareVersionsTop");

    client.start(program, QStringList());
    expectActive("Tova");
    xdotool({"key", "alt+F4"});
    expectActive("登录");
    const QString window = xdotool({"getactivewindow"}).trimmed();
    xdotool({"mousemove", "--sync", "--window", window, "353", "35", "click", "1"});
    expectCleanEnd();
}
