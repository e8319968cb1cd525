#include "bench/Starts.h"

#include "bench/Bench.h"
#include "support/Paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <X11/Xlib.h> // last: its macros clash with Qt's names

struct StartWatch::Display {
    ::Display* const x = XOpenDisplay(nullptr);
};

StartWatch::StartWatch() : m_display(std::make_unique<Display>())
{
    XSelectInput(m_display->x, DefaultRootWindow(m_display->x), SubstructureNotifyMask);
}

StartWatch::~StartWatch()
{
    XCloseDisplay(m_display->x);
}

Start StartWatch::measure(QProcess& process, const QString& program, const QStringList& arguments)
{
    const auto mapsWindow = [this] {
        XEvent event;
        for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::usleep(200)) {
            if (XCheckTypedEvent(m_display->x, MapNotify, &event))
                return true;
        }
        return false;
    };
    XSync(m_display->x, True);
    const double milliseconds = elapsedMs([&] {
        process.start(program, arguments);
        EXPECT_TRUE(mapsWindow()) << program.toStdString();
    });

    QThread::msleep(300); // the first paint follows the window
    const QString status = readFile(QString("/proc/%1/status").arg(process.processId()));
    const double peakKiB = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble();
    process.kill();
    process.waitForFinished();
    return {milliseconds, peakKiB / 1024};
}

void compareStarts(const std::function<Start()>& client, const std::function<Start()>& baseline,
                   double Start::*figure, const QString& unit, const QString& clientShows)
{
    std::vector<double> clientFigures, baselineFigures;
    for (int run = 0; run < 11; ++run) {
        clientFigures.push_back(client().*figure);
        baselineFigures.push_back(baseline().*figure);
    }
    reportRow({clientShows, median(clientFigures)}, {"to a bare dialog", median(baselineFigures)}, unit, 2);
}
