// What the client's frameless windows have in common.
#pragma once

#include <QPoint>

class FilterDrag;
class QWidget;

/// Takes the window's frame away and makes its background translucent. With a `dragHandle` (the window itself
/// or a part of it) the user can drag it; the filter for that is returned and belongs to the window.
FilterDrag* makeFrameless(QWidget* window, QWidget* dragHandle = nullptr);

/// Brings the window to the front, un-minimised and still maximised if it was. It does not show a hidden one.
void restoreAndRaise(QWidget* window);
/// Shows a hidden window in front of the others, or brings a shown one there as `restoreAndRaise` does.
void showInFront(QWidget* window);

/// The middle of a window in screen coordinates: where its toasts stand.
QPoint centerOf(const QWidget* window);
/// Moves a window so that its middle lies on that point of the screen.
void centerOn(QWidget* window, const QPoint& center);
/// Puts a new window in the middle of the screen that has the pointer. A dialog left to place itself does so
/// while it is being mapped, and on X11 Qt may then go on believing it to be in the screen's corner.
void centerOnScreen(QWidget* window);
