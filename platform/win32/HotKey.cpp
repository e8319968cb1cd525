#include "platform/HotKey.h"

#include <windows.h>

static_assert(platform::HotKeyAlt == MOD_ALT && platform::HotKeyControl == MOD_CONTROL &&
              platform::HotKeyShift == MOD_SHIFT && platform::enterKey == VK_RETURN);

bool platform::tryHotKey(int id, unsigned modifiers, unsigned nativeKey)
{
    // Without a window the hot key belongs to the calling thread.
    if (!RegisterHotKey(nullptr, id, modifiers, nativeKey))
        return false;
    UnregisterHotKey(nullptr, id);
    return true;
}
