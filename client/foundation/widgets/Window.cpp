#include "foundation/widgets/Window.h"

#include "foundation/widgets/FilterDrag.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

FilterDrag* makeFrameless(QWidget* window, QWidget* dragHandle)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    if (!dragHandle)
        return nullptr;
    auto* drag = new FilterDrag(window);
    dragHandle->installEventFilter(drag);
    return drag;
}

namespace {

/// Windows lets a program in the background take the front only by restoring a minimised window. An X11
/// window manager would carry a minimise and a restore out later, and might leave the window minimised.
bool restoresToTakeTheFront()
{
    return QGuiApplication::platformName() == "windows";
}

void activate(QWidget* window, Qt::WindowStates state)
{
    window->setWindowState(state | Qt::WindowActive);
    window->activateWindow();
    window->raise();
}

} // namespace

void restoreAndRaise(QWidget* window)
{
    const Qt::WindowStates state = window->windowState() & ~Qt::WindowMinimized;
    if (restoresToTakeTheFront())
        window->setWindowState(state | Qt::WindowMinimized);
    activate(window, state);
}

void showInFront(QWidget* window)
{
    if (window->isVisible())
        return restoreAndRaise(window);
    // It appears minimised, and is then restored. Under Wine an X11 window manager carries Windows'
    // minimising out, later: a window shown first and minimised then could still be waiting for it when the
    // restore came, which was then lost, and the window left minimised. A window that appears minimised is
    // not mapped yet, and restoring it maps it, which a window manager does in turn.
    const Qt::WindowStates state = window->windowState() & ~Qt::WindowMinimized;
    if (restoresToTakeTheFront())
        window->setWindowState(state | Qt::WindowMinimized);
    window->show();
    activate(window, state);
}

QPoint centerOf(const QWidget* window)
{
    return {window->x() + window->width() / 2, window->y() + window->height() / 2};
}

void centerOn(QWidget* window, const QPoint& center)
{
    window->move(center.x() - window->width() / 2, center.y() - window->height() / 2);
}

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    centerOn(window, (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().center());
}
