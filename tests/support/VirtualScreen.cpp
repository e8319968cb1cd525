#include "support/VirtualScreen.h"

#include "support/Wait.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

VirtualScreen::VirtualScreen(const QByteArray& size)
{
    // The server writes its display number into the pipe when it is ready.
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    spawn({"Xvfb", "-displayfd", QByteArray::number(ends[1]), "-screen", "0", size + "x24", "-noreset"});
    close(ends[1]);
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(ends[0]);
    if (display.isEmpty())
        throw std::runtime_error("Xvfb did not start");
    makeCurrent();

    const QTemporaryDir folder;
    const QString ready = folder.filePath("ready");
    spawn({"openbox", "--sm-disable", "--startup", "touch " + ready.toLocal8Bit()});
    for (const QDeadlineTimer deadline(patienceMs); !QFile::exists(ready); QThread::msleep(5)) {
        if (deadline.hasExpired())
            throw std::runtime_error("openbox did not start");
    }
    spawn({"xcompmgr"});
}

VirtualScreen::~VirtualScreen()
{
    // The server goes last, and in good order so that it removes its socket.
    for (auto process = processes.rbegin() + 1; process != processes.rend(); ++process) {
        kill(*process, SIGKILL);
        waitpid(*process, nullptr, 0);
    }
    // Its handler of SIGTERM only marks that it is to end, and the server looks at that mark before it waits
    // for its clients: a signal that comes in between, as it does while the server still takes leave of the
    // clients that have just gone, leaves it waiting for its next timer, minutes away. A signal that comes
    // while it waits wakes it, so the request is made again until it has ended.
    const int server = processes.front();
    for (const QDeadlineTimer deadline(patienceMs); waitpid(server, nullptr, WNOHANG) == 0;) {
        kill(server, deadline.hasExpired() ? SIGKILL : SIGTERM);
        QThread::msleep(20);
    }
}

void VirtualScreen::makeCurrent() const
{
    qputenv("DISPLAY", ':' + display);
}

void VirtualScreen::spawn(std::vector<const char*> command)
{
    command.push_back(nullptr);
    const pid_t process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int silence = open("/dev/null", O_WRONLY);
        dup2(silence, STDOUT_FILENO);
        dup2(silence, STDERR_FILENO);
        execvp(command[0], const_cast<char**>(command.data()));
        _exit(127);
    }
    if (process > 0)
        processes.push_back(process);
}

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    EXPECT_SOON(process.state() == QProcess::NotRunning);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

static QStringList movePointer(const QPoint& to)
{
    return {"mousemove", QString::number(to.x()), QString::number(to.y())};
}

void pointOnScreen(const QPoint& to)
{
    xdotool(movePointer(to));
}

void clickOnScreen(const QWidget* widget)
{
    xdotool(movePointer(widget->mapToGlobal(widget->rect().center())) << "click"
                                                                      << "1");
}

void dragOnScreen(const QPoint& from, const QPoint& to)
{
    xdotool(movePointer(from) << "mousedown"
                              << "1" << movePointer((from + to) / 2) << movePointer(to) << "mouseup"
                              << "1");
}
