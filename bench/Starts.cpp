#include "bench/Starts.h"

#include "bench/Bench.h"
#include "support/Paths.h"

#include <QDir>
#include <QMetaEnum>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <optional>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h> // last: its macros clash with Qt's names
#include <X11/Xutil.h>

struct StartWatch::Display {
    ::Display* const x = XOpenDisplay(nullptr);
    const Atom name = XInternAtom(x, "_NET_WM_NAME", False);
    const Atom pid = XInternAtom(x, "_NET_WM_PID", False);

    /// The window that a program mapped, with its title: the window itself, or the first window inside it
    /// that has a title, since the window manager maps its frame and the program's window is inside. No
    /// window when none has a title, or the window is gone.
    std::optional<std::pair<Window, QString>> titled(Window window, int depth = 3) const
    {
        if (QString title = ownTitle(window); !title.isEmpty())
            return std::pair(window, title);
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        std::optional<std::pair<Window, QString>> found;
        if (depth > 0 && XQueryTree(x, window, &root, &parent, &children, &count)) {
            for (unsigned child = 0; child < count && !found; ++child)
                found = titled(children[child], depth - 1);
            XFree(children);
        }
        return found;
    }

    /// The process that the window says it belongs to, as Qt's and Wine's windows do; 0 when it says none.
    qint64 processOf(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        qint64 process = 0;
        if (XGetWindowProperty(x, window, pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left,
                               &value) == Success &&
            value) {
            if (type == XA_CARDINAL && format == 32 && count == 1)
                process = *reinterpret_cast<const unsigned long*>(value); // Xlib hands 32 bits as a long
            XFree(value);
        }
        return process;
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

/// How the process ended, in QProcess's terms, which tell a crash or an outside kill (a crash exit, whose
/// code is the signal's number), an exit with a code, and a program that could not be started apart. Wine's
/// loader ends with the code of the Windows program that it ran, of which Linux hands on the low byte alone:
/// a crash that the client's filter caught, 0xC0000005, reads 0x5, and its dump tells the rest.
QString howItEnded(const QProcess& process, bool endedFirst)
{
    const auto key = [](auto value) {
        return QString(QMetaEnum::fromType<decltype(value)>().valueToKey(value));
    };
    // Each poll of hasEnded() that finds the process running leaves its error at Timedout: that is the
    // watch's own, and only a failed start or a crash is the process's.
    const QProcess::ProcessError error = process.error();
    return QString("%1: exit status %2, exit code %3 (0x%4), QProcess's error: %5")
        .arg(endedFirst ? "It had ended" : "It was killed by the bench", key(process.exitStatus()),
             QString::number(process.exitCode()), QString::number(uint(process.exitCode()), 16),
             error == QProcess::Timedout || error == QProcess::UnknownError
                 ? "none"
                 : QString("%1 (%2)").arg(key(error), process.errorString()));
}

/// Whether `process` is `ancestor` or one of its descendants.
bool descendsFrom(qint64 process, qint64 ancestor)
{
    // A process's parent stands after the ")" that ends its name, which may hold any character.
    for (int generation = 0; process > 1 && generation < 64; ++generation) {
        if (process == ancestor)
            return true;
        const QByteArray stat = readFile(QString("/proc/%1/stat").arg(process));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
        process = fields.size() > 1 ? fields[1].toLongLong() : 0;
    }
    return false;
}

} // namespace

StartWatch::StartWatch(std::function<QString()> leftBehind)
    : m_display(std::make_unique<Display>()), m_leftBehind(std::move(leftBehind))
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
    // The title of the first window with one that the process or one of its children maps, and the process
    // that the window names; no title when the process ended first. Another program's window, even of that
    // title, is none of its own, nor is a window that names no process.
    struct Shown {
        QString title;
        qint64 owner = 0;
    };
    const auto firstWindow = [&] {
        const auto oldHandler = XSetErrorHandler(ignoreError);
        Shown shown;
        for (const QDeadlineTimer deadline(patienceMs); shown.title.isEmpty() && !deadline.hasExpired();) {
            XEvent event;
            if (XPending(m_display->x) > 0) {
                XNextEvent(m_display->x, &event);
                if (event.type != MapNotify)
                    continue;
                if (const auto window = m_display->titled(event.xmap.window)) {
                    shown = {window->second, m_display->processOf(window->first)};
                    if (!descendsFrom(shown.owner, process.processId()))
                        shown = {};
                }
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
    Shown shown;
    const double milliseconds = elapsedMs([&] {
        process.start(program, arguments);
        shown = firstWindow();
    });

    QString failure;
    double peakKiB = 0;
    if (shown.title.isEmpty()) {
        failure = hasEnded(process) ? "ended without a window" : "showed no window";
    } else if (shown.title != title) {
        failure = QString("showed \"%1\" before its window \"%2\"").arg(shown.title, title);
    } else {
        QThread::msleep(300); // the first paint follows the window
        // The memory of the process whose window it is. One that has ended has no peak left to read, and
        // would count as small.
        const bool ended = shown.owner == process.processId() && hasEnded(process);
        const QString status = ended ? QString() : readFile(QString("/proc/%1/status").arg(shown.owner));
        const QRegularExpressionMatch peak = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status);
        if (peak.hasMatch())
            peakKiB = peak.captured(1).toDouble();
        else
            failure = "had ended when its memory was read";
    }
    const bool endedFirst = hasEnded(process);
    // A child goes first, while it is still the started process's and its number names no other.
    if (shown.owner != process.processId() && descendsFrom(shown.owner, process.processId()))
        kill(pid_t(shown.owner), SIGKILL);
    process.kill();
    process.waitForFinished();
    if (!failure.isEmpty()) {
        const QByteArray errors = process.readAllStandardError().right(2000);
        ADD_FAILURE() << qPrintable(program + ' ' + arguments.join(' ') + ' ' + failure) << "\n"
                      << qPrintable(howItEnded(process, endedFirst)) << "\n"
                      << qPrintable(m_leftBehind ? m_leftBehind() + '\n' : QString())
                      << (errors.isEmpty() ? QByteArray("Nothing on its error output.")
                                           : "Its error output:\n" + errors)
                             .toStdString();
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

QString crashDumpsIn(const QString& winePrefix)
{
    // The crash filter writes them in the user's local application data, beside the settings.
    const QString users = winePrefix + "/drive_c/users/";
    QStringList dumps;
    for (const QString& user : QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(users + user + "/AppData/Local/TovaPcClient");
        for (const QFileInfo& dump : folder.entryInfoList({"*.dmp"}, QDir::Files, QDir::Name))
            dumps << QString("Crash dump %1, %2 bytes").arg(dump.filePath(), QString::number(dump.size()));
    }
    return dumps.isEmpty() ? "No crash dump in " + users + "*/AppData/Local/TovaPcClient" : dumps.join('\n');
}
