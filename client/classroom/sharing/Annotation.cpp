/*
 * Keeps the drawn strokes as point lists, each with its own copy of the pen's width and colour,
 * and repaints them on request. extendStroke() reports the small area that changed, so a caller
 * need not repaint everything.
 */
#include "classroom/sharing/Annotation.h"

#include <QPainter>

QColor Annotation::paletteColour(int index)
{
    static constexpr QRgb palette[colourCount] = {
        qRgb(255, 155, 158), qRgb(139, 109, 194), qRgb(0, 151, 240),   qRgb(0, 215, 209),
        qRgb(152, 205, 70),  qRgb(255, 212, 0),   qRgb(255, 110, 0),   qRgb(253, 44, 10),
        qRgb(0, 0, 0),       qRgb(46, 48, 56),    qRgb(155, 155, 155), qRgb(255, 255, 255),
    };
    return index >= 0 && index < colourCount ? palette[index] : qRgb(111, 111, 111);
}

void Annotation::chooseColour(int index)
{
    m_colour = paletteColour(index);
}

void Annotation::chooseWidth(int index)
{
    // Indexes 0 to 3 give widths 1 to 4; another index leaves the width as it was.
    if (index >= 0 && index < widthCount)
        m_width = index + 1;
}

void Annotation::beginStroke(QPoint point)
{
    m_strokes.push_back({QVector<QPoint>{point}, m_width, m_colour});
}

QRect Annotation::extendStroke(QPoint point)
{
    // A clear() in the middle of a drag leaves no last stroke to extend.
    if (m_strokes.empty())
        beginStroke(point);
    AnnotationStroke& stroke = m_strokes.back();
    const QRect segment = QPolygon(QVector<QPoint>{stroke.points.last(), point}).boundingRect();
    if (point != stroke.points.last())
        stroke.points.append(point);
    // The pen paints beyond the line between the points; at width 4 the area grows by 5 pixels on
    // every side to cover its edges and caps.
    const int reach = stroke.width + 1;
    return segment.adjusted(-reach, -reach, reach, reach);
}

void Annotation::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const AnnotationStroke& stroke : m_strokes) {
        painter.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPolyline(stroke.points);
    }
}
