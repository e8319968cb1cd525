#include "Screen.h"

#include <QApplication>
#include <QWidget>

namespace inspector {

QPoint originOnScreen(const QWidget* window)
{
    return window->mapToGlobal({});
}

bool isTopmostAt(const QWidget* window, const QPoint& onScreen)
{
    return QApplication::topLevelAt(onScreen) == window;
}

} // namespace inspector
