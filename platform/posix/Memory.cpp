#include "platform/Memory.h"

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

namespace platform {

std::uint64_t committedMemory()
{
    std::ifstream status("/proc/self/status");
    std::uint64_t kibibytes = 0;
    for (std::string line; std::getline(status, line);) {
        for (const std::string key : {"RssAnon:", "VmSwap:"}) {
            if (line.compare(0, key.size(), key) == 0)
                kibibytes += std::strtoull(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return kibibytes * 1024;
}

void shareHeapsBetweenThreads()
{
    mallopt(M_ARENA_MAX, 2);
}

void returnFreedMemory()
{
    malloc_trim(0);
}

} // namespace platform
