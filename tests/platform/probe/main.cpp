// The second process of the platform tests. It does what its arguments say, and answers in a line.
#include "platform/CrashDump.h"
#include "platform/DataProtection.h"
#include "platform/Programs.h"
#include "platform/SingleInstance.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

void answer(const std::string& line)
{
    std::cout << line << std::endl;
}

/// The input ends with the test at the latest, so no probe stays behind.
void waitForEndOfInput()
{
    std::cin.get();
}

__attribute__((no_sanitize("undefined"))) void writeToNowhere()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

int overflowStack(const volatile char* callersFrame)
{
#ifdef _WIN32
    // Wine ends a thread whose stack is really used up without asking any filter.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        RaiseException(EXCEPTION_STACK_OVERFLOW, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#endif
    volatile char frame[512] = {*callersFrame};
    return frame[0] ? overflowStack(frame) + frame[1] : 0;
}

void crash(const std::string& cause)
{
    platform::installCrashDumpFilter();
    if (cause == "bad-pointer")
        writeToNowhere();
    else if (cause == "stack-overflow")
        answer(std::to_string(overflowStack("x")));
    else if (cause == "uncaught-exception")
        throw std::runtime_error("thrown on purpose");
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string operand = argc > 2 ? argv[2] : "";
    if (command == "lock") {
        answer(platform::isFirstInstance() ? "first" : "not first");
        waitForEndOfInput();
    } else if (command == "idle") {
        answer("running");
        waitForEndOfInput();
    } else if (command == "unprotect") {
        std::ifstream file(operand, std::ios::binary);
        answer(platform::unprotectForUser({std::istreambuf_iterator<char>(file), {}}).value_or("refused"));
    } else if (command == "version") {
        answer(platform::fileVersion(operand));
    } else if (command == "crash") {
        crash(operand);
    }
}
