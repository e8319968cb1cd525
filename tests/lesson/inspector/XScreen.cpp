#include "Screen.h"

#include <QWidget>

#include <X11/Xlib.h>

namespace inspector {
namespace {

Display* display()
{
    static Display* const connection = [] {
        // A window may be gone, or not there yet, by the time that it is asked about.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        return XOpenDisplay(nullptr);
    }();
    return connection;
}

/// The topmost child of `parent` at that point of the screen; 0 when there is none.
Window childAt(Window parent, const QPoint& onScreen)
{
    QPoint inParent;
    Window child = 0;
    XTranslateCoordinates(display(), DefaultRootWindow(display()), parent, onScreen.x(), onScreen.y(),
                          &inParent.rx(), &inParent.ry(), &child);
    return child;
}

} // namespace

QPoint originOnScreen(const QWidget* window)
{
    QPoint origin;
    Window child = 0;
    XTranslateCoordinates(display(), window->winId(), DefaultRootWindow(display()), 0, 0, &origin.rx(),
                          &origin.ry(), &child);
    return origin;
}

bool isTopmostAt(const QWidget* window, const QPoint& onScreen)
{
    const Window own = window->winId();
    Window current = DefaultRootWindow(display());
    while (current != 0 && current != own)
        current = childAt(current, onScreen);
    return current == own;
}

} // namespace inspector
