#include "foundation/widgets/FilterDrag.h"

#include <QMouseEvent>
#include <QWidget>

FilterDrag::FilterDrag(QWidget* window, QWidget* bounds) : QObject(window), window(window), bounds(bounds) {}

void FilterDrag::disableDrag()
{
    disabled = true;
    pressed = false; // the release will go unseen
}

bool FilterDrag::eventFilter(QObject*, QEvent* event)
{
    const auto* mouse = disabled ? nullptr : dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;

    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        pressed = true;
        offset = mouse->globalPos() - window->pos();
    } else if (event->type() == QEvent::MouseMove && pressed) {
        window->move(mouse->globalPos() - offset);
        offset = mouse->globalPos() - window->pos();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (pressed && bounds)
            coverBounds(mouse->globalPos() - offset);
        pressed = false;
        emit signal_MouseButtonRelease();
    }
    return false;
}

void FilterDrag::coverBounds(const QPoint& topLeft)
{
    const QSize slack = bounds->size() - window->size();
    if (topLeft.x() > 0)
        window->move(0, window->y());
    if (topLeft.y() > 0)
        window->move(window->x(), 0);
    if (topLeft.x() < slack.width())
        window->move(slack.width(), window->y());
    if (topLeft.y() < slack.height())
        window->move(window->x(), slack.height());
}
