#include "foundation/session/ProcessMemory.h"

#include "platform/Memory.h"

#include <algorithm>
#include <limits>

unsigned processPagefileUsage()
{
    return unsigned(
        std::min<std::uint64_t>(platform::committedMemory(), std::numeric_limits<unsigned>::max()));
}
