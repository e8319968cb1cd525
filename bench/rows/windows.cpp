// The time and the memory that the client for Windows needs to show its login window under Wine, against a
// bare Qt dialog built the same way. TOVA_WINDOWS_DIST names the folder that is shipped, and
// TOVA_WINDOWS_BARE_DIALOG the dialog's program; ./bench.sh builds both.
#include "bench/Bench.h"
#include "support/Paths.h"
#include "support/ServerTest.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <X11/Xlib.h> // last: its macros clash with Qt's names

namespace {

const QString wine = "/usr/lib/wine/wine64";

struct Start {
    double milliseconds;
    double peakMiB;
};

class WindowsStartOnScreen : public ServerTest
{
protected:
    WindowsStartOnScreen()
    {
        environment.insert("WINEPREFIX", homePath("wine"));
        environment.insert("WINEDEBUG", "-all");
        environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml,winealsa.drv,winemenubuilder.exe=");
        environment.remove("QT_QPA_PLATFORM");
        // The prefix, and Wine's server kept running, so that neither program pays for them.
        QDir().mkpath(homePath("wine"));
        EXPECT_TRUE(run("/usr/lib/wine/wineserver64", {"--persistent"}));
        EXPECT_TRUE(run(wine, {"wineboot", "--init"}));
        folder = homePath("wine/drive_c/Program Files/TovaPcClient");
        if (!QFile::exists(folder)) {
            EXPECT_TRUE(run("cp", {"-R", qEnvironmentVariable("TOVA_WINDOWS_DIST"), folder}));
            EXPECT_TRUE(
                QFile::copy(qEnvironmentVariable("TOVA_WINDOWS_BARE_DIALOG"), folder + "/bare_dialog.exe"));
        }

        const QStringList users =
            QDir(homePath("wine/drive_c/users")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& user : users) {
            QSettings settings(
                homePath("wine/drive_c/users/" + user + "/AppData/Local/TovaPcClient/config.ini"),
                QSettings::IniFormat);
            settings.setValue("set/ServerIp", server.host());
            settings.setValue("set/udsServerIp", server.host());
        }
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }

    ~WindowsStartOnScreen() override
    {
        XCloseDisplay(display);
        run("/usr/lib/wine/wineserver64", {"--kill"});
    }

    /// Starts the two programs in turns, and compares the medians of one of their figures.
    void compare(double Start::*figure, const QString& unit)
    {
        std::vector<double> client, bare;
        for (int run = 0; run < 11; ++run) {
            client.push_back(start("tovaPcClient.exe").*figure);
            bare.push_back(start("bare_dialog.exe").*figure);
        }
        reportRow({"to the login window", median(client)}, {"to a bare dialog", median(bare)}, unit, 2);
    }

private:
    bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        return process.waitForFinished(patienceMs) && process.exitCode() == 0;
    }

    /// Wine starts a Windows program in the process that it was started as.
    Start start(const QString& program)
    {
        XSync(display, True);
        QProcess process;
        process.setProcessEnvironment(environment);
        const double milliseconds = elapsedMs([&] {
            process.start(wine, {folder + '/' + program});
            EXPECT_TRUE(waitForWindow()) << program;
        });

        QThread::msleep(300); // the first paint follows the window
        const QString status = readFile(QString("/proc/%1/status").arg(process.processId()));
        const double peakKiB = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble();
        process.kill();
        process.waitForFinished();
        return {milliseconds, peakKiB / 1024};
    }

    bool waitForWindow()
    {
        XEvent event;
        for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::usleep(200)) {
            if (XCheckTypedEvent(display, MapNotify, &event))
                return true;
        }
        return false;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString folder;
    Display* const display = XOpenDisplay(nullptr);
};

} // namespace

TEST_F(WindowsStartOnScreen, windows_start)
{
    compare(&Start::milliseconds, "ms");
}

TEST_F(WindowsStartOnScreen, windows_memory)
{
    compare(&Start::peakMiB, "MiB");
}
