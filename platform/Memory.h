// The memory counter of the running process.
#pragma once

#include <cstdint>

namespace platform {

/// The bytes that the process holds for itself, in memory or swapped out. Mapped files and address space that
/// is only reserved do not count. 0 when the system does not tell.
std::uint64_t committedMemory();

/// Makes threads share their heaps, so that what the threads of one class freed serves those of the next.
/// To be called before the first thread starts.
void shareHeapsBetweenThreads();

/// Hands the memory that the heap keeps after it was freed back to the system.
void returnFreedMemory();

} // namespace platform
