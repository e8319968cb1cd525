// The window by which a start row times a program: the program's own, and no other that the screen shows.
#include "bench/Starts.h"
#include "support/Paths.h"
#include "support/VirtualScreen.h"
#include "support/Wait.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>

namespace {

QString visibleLoginWindow()
{
    return xdotool({"search", "--onlyvisible", "--name", '^' + loginTitle + '$'});
}

class StartWatchOnScreen : public testing::Test
{
protected:
    StartWatch watch;
};

} // namespace

TEST_F(StartWatchOnScreen, timesTheWindowOfTheStartedProgramOrOfItsChild)
{
    const QString dialog = programPath("bare_dialog");
    const struct {
        const char* how;
        QString program;
        QStringList arguments;
    } starts[] = {
        {"itself", dialog, {}},
        // The shell waits for the dialog, which runs in a process of its own.
        {"by a shell", "sh", {"-c", "\"$0\"; true", dialog}},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.how);
        QProcess process;
        const Start figures = watch.measure(process, loginTitle, start.program, start.arguments);
        EXPECT_GT(figures.milliseconds, 0);
        // The dialog's memory, and not the shell's, of about 1 MiB.
        EXPECT_GT(figures.peakMiB, 10);
        // And neither is left behind.
        EXPECT_SOON(visibleLoginWindow().isEmpty());
    }
}

TEST_F(StartWatchOnScreen, passesOverAWindowOfTheSameTitleThatAnotherProgramShows)
{
    // Another program, which the started one hands to the system and then leaves alone, shows a window of the
    // title; the started program ends as soon as that window is on the screen, without one of its own.
    // xmessage names no process on its window, the dialog names its own.
    const QStringList others[] = {{"xmessage", "-title", loginTitle, "hello"}, {programPath("bare_dialog")}};
    for (const QStringList& other : others) {
        SCOPED_TRACE(other.first().toStdString());
        QProcess process;
        const QStringList script =
            QStringList{
                "-c",
                R"(setsid -f "$@" >/dev/null 2>&1 && exec xdotool search --sync --onlyvisible --name "$0")",
                '^' + loginTitle + '$'} +
            other;
        Start figures{};
        EXPECT_NONFATAL_FAILURE(figures = watch.measure(process, loginTitle, "sh", script),
                                "ended without a window");
        EXPECT_EQ(figures.milliseconds, 0);

        const QString window = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        ASSERT_FALSE(window.isEmpty()) << "the other program showed no window";
        xdotool({"windowkill", window});
        EXPECT_SOON(visibleLoginWindow().isEmpty());
    }
}

TEST_F(StartWatchOnScreen, saysHowAProgramThatFailedToStartEnded)
{
    // An outside kill, an exit with a code, a program that is not there, and one that the watch killed
    // itself, since its window had another title: each failure names its own way.
    const QString dialog = programPath("bare_dialog");
    const struct {
        const char* how;
        QString program;
        QStringList arguments;
        QString title;
        QStringList says;
    } starts[] = {
        {"killed by a signal",
         "sh",
         {"-c", "echo dying >&2; kill -KILL $$"},
         loginTitle,
         {"ended without a window", "It had ended", "exit status CrashExit", "exit code 9 (0x9)",
          "error: Crashed", "Its error output:\ndying"}},
        {"with a code",
         "sh",
         {"-c", "exit 197"},
         loginTitle,
         {"ended without a window", "It had ended", "exit status NormalExit", "exit code 197 (0xc5)",
          "error: none", "Nothing on its error output"}},
        {"not there",
         sourcePath("no/such/program"),
         {},
         loginTitle,
         {"ended without a window", "It had ended", "exit status NormalExit", "error: FailedToStart"}},
        {"killed by the bench",
         dialog,
         {},
         "Another title",
         {"showed \"" + loginTitle + "\" before its window", "It was killed by the bench",
          "exit status CrashExit", "exit code 9 (0x9)", "error: Crashed"}},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.how);
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            QProcess process;
            watch.measure(process, start.title, start.program, start.arguments);
        }
        ASSERT_EQ(failures.size(), 1);
        const QString message = QString::fromUtf8(failures.GetTestPartResult(0).message());
        for (const QString& part : start.says)
            EXPECT_TRUE(message.contains(part)) << qPrintable(part) << " is not in:\n" << qPrintable(message);
    }
    EXPECT_SOON(visibleLoginWindow().isEmpty());
}

TEST(CrashDumps, areTheClientsInTheLocalDataOfEachUserOfThePrefix)
{
    const QTemporaryDir prefix;
    const QString users = prefix.path() + "/drive_c/users/";
    EXPECT_EQ(crashDumpsIn(prefix.path()), "No crash dump in " + users + "*/AppData/Local/TovaPcClient");

    const std::pair<QString, QByteArray> files[] = {
        {"tova/AppData/Local/TovaPcClient/1200.dmp", "dump"},
        {"tova/AppData/Local/TovaPcClient/config.ini", "[set]"},
        {"Public/AppData/Local/TovaPcClient/35.dmp", "a dump"},
        {"tova/AppData/Local/Another/77.dmp", "another program's"},
    };
    for (const auto& [path, content] : files) {
        QDir().mkpath(QFileInfo(users + path).path());
        QFile file(users + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    EXPECT_EQ(crashDumpsIn(prefix.path()).split('\n'),
              QStringList({"Crash dump " + users + "Public/AppData/Local/TovaPcClient/35.dmp, 6 bytes",
                           "Crash dump " + users + "tova/AppData/Local/TovaPcClient/1200.dmp, 4 bytes"}));
}
