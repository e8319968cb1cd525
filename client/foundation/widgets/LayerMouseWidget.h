// An empty layer of the size of the classroom. No window uses it yet.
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
    }

signals:
    void signal_mouse_move_event();
};
