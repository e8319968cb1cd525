// The memory counter of the running process.
#pragma once

#include <cstdint>

namespace platform {

/// The bytes that the process holds for itself, in memory or swapped out. Mapped files and address space that
/// is only reserved do not count. 0 when the system does not tell.
std::uint64_t committedMemory();

} // namespace platform
