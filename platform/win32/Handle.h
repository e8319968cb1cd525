// Owns a handle of the Windows kernel.
#pragma once

#include <windows.h>

#include <memory>

namespace platform {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

using Handle = std::unique_ptr<void, HandleCloser>;

/// Empty after a failed call, whichever of its two ways the system has chosen to say so.
inline Handle adopt(HANDLE handle)
{
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

} // namespace platform
