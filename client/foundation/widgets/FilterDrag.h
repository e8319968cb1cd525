// An event filter that drags a frameless window with the left mouse button. It belongs to that window, and is
// installed on whatever serves as the handle.
#pragma once

#include <QObject>
#include <QPoint>

class FilterDrag : public QObject
{
    Q_OBJECT

public:
    /// With `bounds`, `window` is a child larger than that widget, and snaps back to cover it after a drag.
    explicit FilterDrag(QWidget* window, QWidget* bounds = nullptr);

    void disableDrag();
    void enableDrag() { disabled = false; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signal_MouseButtonRelease();

private:
    void coverBounds(const QPoint& topLeft);

    QWidget* window;
    QWidget* bounds;
    QPoint offset; ///< of the pointer from the window's corner
    bool pressed = false;
    bool disabled = false;
};
