// An empty layer that reports the pointer moving over it.
#pragma once

#include <QWidget>

class LayerMouseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayerMouseWidget(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName("LayerMouseWidget");
        resize(1283, 698);
        setMouseTracking(true);
    }

signals:
    void signal_mouse_move_event();

protected:
    void mouseMoveEvent(QMouseEvent*) override { emit signal_mouse_move_event(); }
};
