// The strokes that the teacher draws over the shared desktop, and the pen they are drawn with.
#pragma once

#include <QColor>
#include <QPolygon>

#include <vector>

class QPainter;

struct AnnotationStroke {
    QPolygon points;
    int width;
    QColor colour;
};

class Annotation
{
public:
    static constexpr int colourCount = 12;
    static constexpr int widthCount = 4;

    /// The colour of swatch `index`; grey for one that the palette does not have.
    static QColor paletteColour(int index);

    // The pen is that of the strokes to come; those already drawn keep theirs.
    void chooseColour(int index);
    void chooseWidth(int index);

    void beginStroke(QPoint point);
    /// Adds a point to the last stroke and returns the area that has to be painted again.
    QRect extendStroke(QPoint point);
    void clear() { m_strokes.clear(); }

    void paint(QPainter& painter) const;

private:
    int m_width = 1;
    QColor m_colour{255, 0, 0};
    std::vector<AnnotationStroke> m_strokes;
};
