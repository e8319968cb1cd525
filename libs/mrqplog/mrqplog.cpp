#include "mrqplog/mrqplog.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

// The C run-time's descriptors, which MinGW has under these names too.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#ifdef _WIN32
constexpr int systemFlags = O_BINARY; // the line ends are written out here
#else
constexpr int systemFlags = O_CLOEXEC;
#endif

constexpr int bufferSize = 1024;

int log_open = 0;
int log_fd = 0;

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

/// -1 on failure, else the count of the last write. As a rule there is only one, so lines do not mix.
int write_all(int descriptor, const char* bytes, unsigned count)
{
    int written = 0;
    for (; count > 0; bytes += written, count -= written) {
        written = int(write(descriptor, bytes, count));
        if (written <= 0)
            return -1;
    }
    return written;
}

/// Builds the line without its end, and returns its length.
int formatLine(char (&line)[bufferSize], const char* format, std::va_list arguments)
{
    const std::tm now = localNow();
    const int prefix = std::snprintf(line, bufferSize, "%d/%d/%d %2.2d:%2.2d:%2.2d : ", now.tm_year + 1900,
                                     now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    const int room = bufferSize - 2 - prefix;
    const int wanted = std::vsnprintf(line + prefix, room + 1, format, arguments);
    if (wanted < 0)
        return prefix;
    return prefix + (wanted < room ? wanted : room);
}

} // namespace

int kw::log_init(const char* path)
{
    if (log_open)
        return 0;
    log_fd = path ? open(path, O_RDWR | O_APPEND | O_CREAT | systemFlags, S_IRUSR | S_IWUSR) : -1;
    if (log_fd < 0) {
        std::printf("open %s err\n", path ? path : "(null)");
        return -1;
    }
    log_open = 1;
    return 0;
}

void kw::log(const char* format, ...)
{
    if (!log_open || !format)
        return;

    char line[bufferSize];
    std::va_list arguments;
    va_start(arguments, format);
    int length = formatLine(line, format, arguments);
    va_end(arguments);
    line[length++] = '\n';

    char text[2 * bufferSize];
    unsigned count = 0;
    for (int index = 0; index < length; ++index) {
        if (line[index] == '\n')
            text[count++] = '\r';
        text[count++] = line[index];
    }
    write_all(log_fd, text, count);
}

void kw::log_uninit()
{
    if (log_open)
        close(log_fd);
    log_open = 0;
}
