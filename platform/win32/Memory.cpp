#include "platform/Memory.h"

#include <windows.h>

#include <psapi.h>

std::uint64_t platform::committedMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PagefileUsage : 0;
}
