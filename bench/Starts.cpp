#include "bench/Starts.h"

#include "bench/Bench.h"
#include "support/Paths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <X11/Xlib.h> // last: its macros clash with Qt's names
#include <X11/Xutil.h>

struct StartWatch::Display {
    ::Display* const x = XOpenDisplay(nullptr);
    const Atom name = XInternAtom(x, "_NET_WM_NAME", False);

    /// The title of a window, or of the first window inside it that has one: the window manager maps its
    /// frame, and the program's window is inside. Empty when none has one, or the window is gone.
    QString titleOf(Window window, int depth = 3) const
    {
        if (QString title = ownTitle(window); !title.isEmpty() || depth == 0)
            return title;
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        QString title;
        if (XQueryTree(x, window, &root, &parent, &children, &count)) {
            for (unsigned child = 0; child < count && title.isEmpty(); ++child)
                title = titleOf(children[child], depth - 1);
            XFree(children);
        }
        return title;
    }

    QString ownTitle(Window window) const
    {
        XTextProperty property{};
        if (!XGetTextProperty(x, window, &property, name) || !property.value)
            XGetWMName(x, window, &property); // older programs set only this, in any encoding
        char** lines = nullptr;
        int count = 0;
        QString title;
        if (property.value && Xutf8TextPropertyToTextList(x, &property, &lines, &count) >= Success) {
            if (count > 0)
                title = QString::fromUtf8(lines[0]);
            XFreeStringList(lines);
        }
        if (property.value)
            XFree(property.value);
        return title;
    }
};

namespace {

/// A window can be gone by the time that it is looked at, which is no fault of the program.
int ignoreError(::Display*, XErrorEvent*)
{
    return 0;
}

bool hasEnded(QProcess& process)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(0);
}

} // namespace

StartWatch::StartWatch() : m_display(std::make_unique<Display>())
{
    XSelectInput(m_display->x, DefaultRootWindow(m_display->x), SubstructureNotifyMask);
}

StartWatch::~StartWatch()
{
    XCloseDisplay(m_display->x);
}

Start StartWatch::measure(QProcess& process, const QString& title, const QString& program,
                          const QStringList& arguments)
{
    // The title of the first window with one that the process maps; empty when it ended first.
    const auto firstTitle = [&] {
        const auto oldHandler = XSetErrorHandler(ignoreError);
        QString shown;
        for (const QDeadlineTimer deadline(patienceMs); shown.isEmpty() && !deadline.hasExpired();) {
            XEvent event;
            if (XPending(m_display->x) > 0) {
                XNextEvent(m_display->x, &event);
                if (event.type == MapNotify)
                    shown = m_display->titleOf(event.xmap.window);
            } else if (hasEnded(process)) {
                break;
            } else {
                QThread::usleep(200);
            }
        }
        XSetErrorHandler(oldHandler);
        return shown;
    };
    XSync(m_display->x, True);
    QString shown;
    const double milliseconds = elapsedMs([&] {
        process.start(program, arguments);
        shown = firstTitle();
    });

    QString failure;
    double peakKiB = 0;
    if (shown.isEmpty()) {
        failure = hasEnded(process) ? "ended without a window" : "showed no window";
    } else if (shown != title) {
        failure = QString("showed \"%1\" before its window \"%2\"").arg(shown, title);
    } else {
        QThread::msleep(300); // the first paint follows the window
        // A process that has ended has no peak left to read, and would count as small.
        const QString status =
            hasEnded(process) ? QString() : readFile(QString("/proc/%1/status").arg(process.processId()));
        const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status);
        if (peak.hasMatch())
            peakKiB = peak.captured(1).toDouble();
        else
            failure = "had ended when its memory was read";
    }
    process.kill();
    process.waitForFinished();
    if (!failure.isEmpty()) {
        ADD_FAILURE() << qPrintable(program + ' ' + arguments.join(' ') + ' ' + failure) << "\n"
                      << process.readAllStandardError().right(2000).toStdString();
        return {};
    }
    return {milliseconds, peakKiB / 1024};
}

void compareStarts(const std::function<Start()>& client, const std::function<Start()>& baseline,
                   double Start::*figure, const QString& unit, const QString& clientShows)
{
    std::vector<double> clientFigures, baselineFigures;
    for (int run = 0; run < 11 && !testing::Test::HasFailure(); ++run) {
        clientFigures.push_back(client().*figure);
        baselineFigures.push_back(baseline().*figure);
    }
    if (!testing::Test::HasFailure())
        reportRow({clientShows, median(clientFigures)}, {"to a bare dialog", median(baselineFigures)}, unit,
                  2);
}
