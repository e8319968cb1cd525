#include "foundation/widgets/LabelPixmap.h"

#include <QPainter>

LabelPixmap::LabelPixmap(QWidget* parent) : QLabel(parent)
{
    overlayFont.setPixelSize(32);
    showPixmap({});
}

void LabelPixmap::showPixmap(const QPixmap& picture)
{
    if (picture.isNull()) {
        shownPixmap = QPixmap(size());
        shownPixmap.fill(Qt::black);
    } else {
        shownPixmap = picture.scaled(size());
    }

    if (!overlayText.isEmpty() && !shownPixmap.isNull()) {
        const QFontMetrics metrics(overlayFont);
        QPainter painter(&shownPixmap);
        painter.setFont(overlayFont);
        painter.setPen(QColor(157, 159, 164));
        painter.drawText((width() - metrics.horizontalAdvance(overlayText)) / 2,
                         (height() - metrics.height()) / 2, overlayText);
    }
    setPixmap(shownPixmap);
}
