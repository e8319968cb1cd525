// Where windows are, according to the X server. Qt's own idea of a window's position can be stale, because a
// window manager need not report the move with which it places a frameless window.
#pragma once

#include <QPoint>
#include <qwindowdefs.h>

namespace inspector {

QPoint originOnScreen(WId window);
bool isTopmostAt(WId window, const QPoint& onScreen);

} // namespace inspector
