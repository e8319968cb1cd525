#include "platform/Memory.h"

#include <windows.h>

#include <malloc.h>
#include <psapi.h>

std::uint64_t platform::committedMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PagefileUsage : 0;
}

void platform::shareHeapsBetweenThreads()
{
    // They do already: a process has one heap.
}

void platform::returnFreedMemory()
{
    _heapmin();
}
