// The time and the memory that the client needs to show its login window.
#include "bench/Bench.h"
#include "foundation/session/SessionGlobals.h"
#include "support/Paths.h"
#include "support/ServerTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <X11/Xlib.h> // last: its macros clash with Qt's names

namespace {

struct Start {
    double milliseconds;
    double peakMiB;
};

class StartOnScreen : public ServerTest
{
protected:
    StartOnScreen()
    {
        session().settings->setValue("set/ServerIp", server.host());
        session().settings->sync();
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }

    ~StartOnScreen() override { XCloseDisplay(display); }

    /// Starts the two programs in turns, and compares the medians of one of their figures.
    void compare(double Start::*figure, const QString& unit)
    {
        std::vector<double> client, bare;
        for (int run = 0; run < 11; ++run) {
            client.push_back(start("tovaPcClient").*figure);
            bare.push_back(start("bare_dialog").*figure);
        }
        reportRow({"to the login window", median(client)}, {"to a bare dialog", median(bare)}, unit, 2);
    }

private:
    Start start(const QString& program)
    {
        XSync(display, True);
        QProcess process;
        const double milliseconds = elapsedMs([&] {
            process.start(programPath(program), QStringList());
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

    Display* const display = XOpenDisplay(nullptr);
};

} // namespace

TEST_F(StartOnScreen, start)
{
    compare(&Start::milliseconds, "ms");
}

TEST_F(StartOnScreen, memory)
{
    compare(&Start::peakMiB, "MiB");
}
