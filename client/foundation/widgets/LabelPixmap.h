// The label of a video tile: a picture stretched over all of it, black without one, and an optional text on
// top.
#pragma once

#include <QLabel>

class LabelPixmap : public QLabel
{
    Q_OBJECT

public:
    explicit LabelPixmap(QWidget* parent = nullptr);

    void showPixmap(const QPixmap& picture);

    QString overlayText; ///< drawn from the next showPixmap() on
    QPixmap shownPixmap; ///< painted stretched to the label

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont overlayFont{"微软雅黑"};
};
