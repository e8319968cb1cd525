#include "whiteboard/board/Mark.h"

#include <QPainter>
#include <QPainterPath>

namespace board {

namespace {

/// Rounds the corners that sampling the mouse leaves, by curving from midpoint to midpoint.
QPainterPath smoothPath(const QPolygonF& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i + 1 < points.size(); ++i)
        path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    path.lineTo(points.last());
    return path;
}

void paintStroke(QPainter& painter, const Mark& mark)
{
    const QColor color = inkColors[mark.ink.color];
    painter.setPen(
        QPen(color, penWidths[mark.ink.size] * mark.scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (mark.points.size() == 1)
        painter.drawPoint(mark.points.first());
    else
        painter.drawPath(smoothPath(mark.points));
}

void paintText(QPainter& painter, const Mark& mark)
{
    painter.translate(mark.points.first());
    painter.rotate(-90 * mark.turns);
    painter.scale(mark.scale, mark.scale);
    painter.setPen(QColor(inkColors[mark.ink.color]));
    painter.setFont(textFont(mark.ink));
    painter.drawText(QRectF(0, 0, 1, 1), Qt::TextDontClip | Qt::TextExpandTabs, mark.text);
}

} // namespace

QFont textFont(const Ink& ink)
{
    QFont font("微软雅黑");
    font.setPixelSize(textPixelSizes[ink.size]);
    // Hinted letters change their widths with the scale, and the text would differ from board to board.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintMark(QPainter& painter, const Mark& mark)
{
    if (mark.points.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (mark.kind == Mark::Kind::Stroke)
        paintStroke(painter, mark);
    else
        paintText(painter, mark);
    painter.restore();
}

} // namespace board
