// One log file a process, with time-stamped lines that end in CR LF on every system.
// Any thread may log; opening and closing must not overlap with other calls.
#pragma once

#if !defined(_WIN32)
#define MRQPLOG_API __attribute__((visibility("default")))
#elif defined(mrqplog_EXPORTS)
#define MRQPLOG_API __declspec(dllexport)
#else
#define MRQPLOG_API
#endif

namespace kw {

/// Opens the file for appending. 0 when a log is open afterwards, be it an earlier one; -1 otherwise.
MRQPLOG_API int log_init(const char* path);

/// Appends a line, formatted as by printf and cut to 1023 bytes. Does nothing while no log is open.
MRQPLOG_API void log(const char* format, ...);

MRQPLOG_API void log_uninit();

} // namespace kw
