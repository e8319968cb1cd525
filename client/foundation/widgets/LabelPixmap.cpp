#include "foundation/widgets/LabelPixmap.h"

#include <QPainter>
#include <QStyleOption>

LabelPixmap::LabelPixmap(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // so that a new frame does not repaint all that lies behind it
    overlayFont.setPixelSize(32);
    showPixmap({});
}

void LabelPixmap::showPixmap(const QPixmap& picture)
{
    if (picture.isNull()) {
        shownPixmap = QPixmap(size());
        shownPixmap.fill(Qt::black);
    } else {
        // Stretching while painting saves a copy of every frame; but a text must not be stretched with it.
        shownPixmap = overlayText.isEmpty() ? picture : picture.scaled(size());
    }

    if (!overlayText.isEmpty() && !shownPixmap.isNull()) {
        const QFontMetrics metrics(overlayFont);
        QPainter painter(&shownPixmap);
        painter.setFont(overlayFont);
        painter.setPen(QColor(157, 159, 164));
        painter.drawText((width() - metrics.horizontalAdvance(overlayText)) / 2,
                         (height() - metrics.height()) / 2, overlayText);
    }
    update(); // setPixmap() would also have the layouts around the label worked out again, at every frame
}

void LabelPixmap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect pictureRect = contentsRect();
    if (pictureRect != rect()) {
        // A border from a style sheet is drawn with the background, which an opaque label never gets: left
        // unpainted, it would keep whatever last lay on top of it.
        painter.save();
        painter.setClipRegion(QRegion(rect()).subtracted(pictureRect));
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        painter.restore();
    }
    painter.drawPixmap(pictureRect, shownPixmap);
    if (frameWidth() > 0)
        drawFrame(&painter);
}
