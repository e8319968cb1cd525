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

    /// Waits for the window of that title to be shown, and gives it the keyboard as a click of the user's
    /// would: whether a window that a program raises also gets the focus is for the window manager to decide.
    static QString expectShown(const QString& title)
    {
        QString window;
        EXPECT_TRUE(waitUntil(
            [&] {
                window =
                    xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
                return !window.isEmpty();
            },
            patienceMs, 50))
            << title.toStdString();
        xdotool({"windowactivate", "--sync", window});
        return window;
    }

    /// Closes the shown window of that title with Alt+F4, pressed again while it stays: a key that
    /// comes before the window manager has made the window active reaches no one, as it would a user's.
    static void closeShown(const QString& title)
    {
        const QString window = expectShown(title);
        const auto shown = [&] {
            return xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"})
                .split('\n')
                .contains(window);
        };
        EXPECT_TRUE(waitUntil(
            [&] {
                xdotool({"windowactivate", "--sync", window});
                xdotool({"key", "alt+F4"});
                return waitUntil([&] { return !shown(); }, 10000, 50);
            },
            patienceMs, 0))
            << title.toStdString();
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
    closeShown("Tova升级");
    closeShown("登录");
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
    closeShown("Tova");
    const QString window = expectShown("登录");
    xdotool({"mousemove", "--sync", "--window", window, "353", "35", "click", "1"});
    expectCleanEnd();
}
