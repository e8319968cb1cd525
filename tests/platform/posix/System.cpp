#include "platform/System.h"

#include "platform/HotKey.h"

#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

const char dumpSignature[] = "signal ";

struct Child::Process {
    pid_t id = 0; ///< 0 once it has been waited for
    int input = -1;
    int output = -1;
};

Child::Child(const fs::path& program, const std::vector<std::string>& arguments)
    : m_process(std::make_unique<Process>())
{
    std::vector<const char*> command{program.c_str()};
    for (const std::string& argument : arguments)
        command.push_back(argument.c_str());
    command.push_back(nullptr);

    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes for " + program.string());
    const pid_t id = fork();
    if (id < 0)
        throw std::runtime_error("no process for " + program.string());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execvp(command[0], const_cast<char**>(command.data()));
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    *m_process = {id, input[1], output[0]};
}

Child::~Child()
{
    kill();
    close(m_process->input);
    close(m_process->output);
}

std::string Child::readLine()
{
    std::string line;
    for (char byte = 0; read(m_process->output, &byte, 1) == 1 && byte != '\n';)
        line += byte;
    return line;
}

bool Child::succeeds()
{
    int status = -1;
    if (m_process->id > 0)
        waitpid(m_process->id, &status, 0);
    m_process->id = 0;
    return status == 0;
}

void Child::kill()
{
    if (m_process->id > 0)
        ::kill(m_process->id, SIGKILL);
    succeeds();
}

struct HotKeyRival::Desktop {
    // The server prints its display number when it is ready, and ends with its last client.
    Child server{"Xvfb", {"-displayfd", "1", "-screen", "0", "320x240x24", "-terminate"}};
    Display* display = nullptr;
};

HotKeyRival::HotKeyRival() : m_desktop(std::make_unique<Desktop>())
{
    setenv("DISPLAY", (':' + m_desktop->server.readLine()).c_str(), true);
    m_desktop->display = XOpenDisplay(nullptr);
    if (!m_desktop->display)
        throw std::runtime_error("Xvfb did not start");
}

HotKeyRival::~HotKeyRival()
{
    XCloseDisplay(m_desktop->display);
    m_desktop->server.succeeds();
}

bool HotKeyRival::take(unsigned modifiers, unsigned nativeKey)
{
    static bool refused;
    refused = false;
    XSetErrorHandler([](Display*, XErrorEvent*) {
        refused = true;
        return 0;
    });

    Display* display = m_desktop->display;
    const unsigned mask = (modifiers & platform::HotKeyShift ? ShiftMask : 0) |
                          (modifiers & platform::HotKeyControl ? ControlMask : 0) |
                          (modifiers & platform::HotKeyAlt ? Mod1Mask : 0);
    XGrabKey(display, XKeysymToKeycode(display, nativeKey), mask, DefaultRootWindow(display), False,
             GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    return !refused;
}

void copyProgram(const fs::path& program, const fs::path& copy)
{
    fs::copy_file(program, copy);
}

void moveHomeTo(const fs::path& folder)
{
    setenv("HOME", folder.c_str(), true);
    setenv("PULSE_SERVER", (folder / "nobody-listens").c_str(), true);
    unsetenv("DISPLAY");
}

fs::path localAppData()
{
    return fs::path(std::getenv("HOME")) / "AppData" / "Local";
}

bool hasSoundOutput()
{
    return false;
}

bool isMarkedAsInstaller(const fs::path& program)
{
    return access(program.c_str(), X_OK) == 0;
}
