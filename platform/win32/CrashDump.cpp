#include "platform/CrashDump.h"

#include "platform/win32/Handle.h"

#include <dbghelp.h>
#include <mmsystem.h>
#include <shlobj.h>

#include <csignal>
#include <cwchar>
#include <iterator>

// The filter runs on the faulting thread, whose heap may be damaged: it keeps its texts on the stack.
namespace {

void writeDump(MINIDUMP_EXCEPTION_INFORMATION& cause)
{
    wchar_t path[MAX_PATH + 32];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)))
        return;
    std::wcscat(path, L"\\TovaPcClient\\");
    CreateDirectoryW(path, nullptr);
    const std::size_t folderLength = std::wcslen(path);
    std::swprintf(path + folderLength, std::size(path) - folderLength, L"%lu.dmp", timeGetTime());

    const platform::Handle file = platform::adopt(
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file.get(), MiniDumpNormal, &cause, nullptr,
                      nullptr);
}

/// For a thread that has too little stack left to write the dump itself.
void writeDumpOnFreshStack(MINIDUMP_EXCEPTION_INFORMATION& cause)
{
    struct Writer {
        static DWORD WINAPI run(void* cause)
        {
            writeDump(*static_cast<MINIDUMP_EXCEPTION_INFORMATION*>(cause));
            return 0;
        }
    };
    // The thread cannot start while the faulting one holds the loader's lock.
    constexpr DWORD patienceMs = 60'000;
    if (const auto thread = platform::adopt(CreateThread(nullptr, 0, Writer::run, &cause, 0, nullptr)))
        WaitForSingleObject(thread.get(), patienceMs);
}

LONG WINAPI crashDumpFilter(EXCEPTION_POINTERS* exception)
{
    if (IsDebuggerPresent())
        return EXCEPTION_CONTINUE_SEARCH;
    MINIDUMP_EXCEPTION_INFORMATION cause{GetCurrentThreadId(), exception, TRUE};
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW)
        writeDumpOnFreshStack(cause);
    else
        writeDump(cause);
    return EXCEPTION_EXECUTE_HANDLER;
}

/// abort(), where an uncaught C++ exception ends too, would pass the filter by.
void raiseForAbort(int)
{
    RaiseException(STATUS_FATAL_APP_EXIT, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

} // namespace

void platform::installCrashDumpFilter()
{
    // Room for reaching the filter after a stack overflow of this thread.
    ULONG spareStack = 64 * 1024;
    SetThreadStackGuarantee(&spareStack);

    SetUnhandledExceptionFilter(crashDumpFilter);
    std::signal(SIGABRT, raiseForAbort);
}
