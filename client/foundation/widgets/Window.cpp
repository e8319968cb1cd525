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

void restoreAndRaise(QWidget* window)
{
    const Qt::WindowStates state = window->windowState() & ~Qt::WindowMinimized;
    // Windows lets a program in the background take the front only by restoring a minimised window. An X11
    // window manager would carry the two requests out later, and might leave the window minimised.
    if (QGuiApplication::platformName() == "windows")
        window->setWindowState(state | Qt::WindowMinimized);
    window->setWindowState(state | Qt::WindowActive);
    window->activateWindow();
    window->raise();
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
