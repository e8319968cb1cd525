// Finds out whether another program has taken a key combination system-wide.
#pragma once

namespace platform {

enum HotKeyModifier : unsigned { HotKeyAlt = 1, HotKeyControl = 2, HotKeyShift = 4 };

/// The system's code of the Enter key.
#ifdef _WIN32
inline constexpr unsigned enterKey = 0x0d;
#else
inline constexpr unsigned enterKey = 0xff0d;
#endif

/// Registers the combination under `id` and releases it at once; true when the system accepted it, or has no
/// system-wide hot keys. `nativeKey` is the virtual-key code on Windows and the key symbol on X11.
bool tryHotKey(int id, unsigned modifiers, unsigned nativeKey);

} // namespace platform
