// Where a program's windows are on the screen, and which of them lies on top.
//
// Under X the server is asked (XScreen.cpp): Qt's own idea of a window's position can be stale there, because
// a window manager need not report the move with which it places a frameless window. On Windows the system
// tells Qt of every move, and Qt answers both questions (QtScreen.cpp).
#pragma once

#include <QPoint>

class QWidget;

namespace inspector {

QPoint originOnScreen(const QWidget* window);
/// Whether no other window covers that point of the window.
bool isTopmostAt(const QWidget* window, const QPoint& onScreen);

} // namespace inspector
