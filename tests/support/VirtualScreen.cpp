#include "support/VirtualScreen.h"

#include "support/Wait.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Starts a program that reports through a pipe when it is ready, and returns the line it writes.
template <class Start>
QByteArray awaitLine(Start start)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    start(QByteArray::number(ends[1]));
    close(ends[1]);
    QByteArray line;
    for (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != '\n';)
        line += byte;
    close(ends[0]);
    return line;
}

} // namespace

VirtualScreen::VirtualScreen(const QByteArray& size)
{
    const QByteArray display = awaitLine([&](const QByteArray& pipe) {
        spawn({"Xvfb", "-displayfd", pipe, "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"});
    });
    if (display.isEmpty())
        throw std::runtime_error("Xvfb did not start");
    qputenv("DISPLAY", ':' + display);

    awaitLine([&](const QByteArray& pipe) {
        spawn({"openbox", "--sm-disable", "--startup", "bash -c 'echo >&" + pipe + "'"});
    });
    spawn({"xcompmgr"});
}

VirtualScreen::~VirtualScreen()
{
    // The server goes last, and in good order so that it removes its socket.
    for (auto process = processes.rbegin(); process != processes.rend(); ++process) {
        kill(*process, *process == processes.front() ? SIGTERM : SIGKILL);
        waitpid(*process, nullptr, 0);
    }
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
