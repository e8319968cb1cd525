#include "platform/CrashDump.h"

#include "platform/posix/UserFolders.h"

#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

// The filter runs in a signal handler: it allocates nothing and calls only async-signal-safe functions.
namespace {

class FixedText
{
public:
    FixedText& operator<<(const char* text)
    {
        while (*text && length + 1 < sizeof buffer)
            buffer[length++] = *text++;
        return *this;
    }

    FixedText& operator<<(std::uint32_t number)
    {
        char digits[16] = {};
        std::to_chars(digits, digits + sizeof digits - 1, number);
        return *this << digits;
    }

    char buffer[PATH_MAX] = {};
    std::size_t length = 0;
};

FixedText dumpFolder;

bool isDebuggerAttached()
{
    char status[2048] = {};
    const int file = open("/proc/self/status", O_RDONLY);
    const bool known = read(file, status, sizeof status - 1) > 0;
    close(file);
    return known && !std::strstr(status, "TracerPid:\t0");
}

std::uint32_t millisecondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint32_t(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

void writeDump(int signalNumber)
{
    mkdir(dumpFolder.buffer, 0700);
    FixedText path = dumpFolder;
    path << millisecondsSinceBoot() << ".dmp";
    const int file = open(path.buffer, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return;

    FixedText head;
    head << "signal " << std::uint32_t(signalNumber) << "\nbacktrace:\n";
    if (write(file, head.buffer, head.length) > 0) {
        void* frames[64];
        backtrace_symbols_fd(frames, backtrace(frames, 64), file);
    }
    close(file);
}

void crashDumpFilter(int signalNumber)
{
    if (!isDebuggerAttached())
        writeDump(signalNumber);
    raise(signalNumber); // the default action is back in place, and ends the process
}

} // namespace

void platform::installCrashDumpFilter()
{
    std::error_code ignored;
    std::filesystem::create_directories(localAppDataFolder(), ignored);
    dumpFolder = {};
    dumpFolder << localAppDataFolder().c_str() << "/TovaPcClient/";

    // The first backtrace loads the unwinder, which must not happen in the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the filter run after a stack overflow too.
    static char spareStack[128 * 1024];
    const stack_t stack{spareStack, 0, sizeof spareStack};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_handler = crashDumpFilter;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signalNumber : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        sigaction(signalNumber, &action, nullptr);
}
