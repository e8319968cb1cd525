#include "platform/HotKey.h"

#include <X11/Xlib.h>

namespace {

bool grabRefused = false;

int noteRefusal(Display*, XErrorEvent* error)
{
    grabRefused |= error->error_code == BadAccess;
    return 0;
}

} // namespace

bool platform::tryHotKey(int, unsigned modifiers, unsigned nativeKey)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return true;

    const unsigned mask = (modifiers & HotKeyAlt ? Mod1Mask : 0) |
                          (modifiers & HotKeyControl ? ControlMask : 0) |
                          (modifiers & HotKeyShift ? ShiftMask : 0);
    grabRefused = false;
    const auto previousHandler = XSetErrorHandler(noteRefusal);
    // Key code 0 would grab every key; a symbol that the keyboard lacks cannot be taken by anyone.
    if (const KeyCode code = XKeysymToKeycode(display, nativeKey)) {
        XGrabKey(display, code, mask, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
        XUngrabKey(display, code, mask, DefaultRootWindow(display));
        XSync(display, False);
    }
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return !grabRefused;
}
