#pragma once

#include "whiteboard/board/Ink.h"

#include <QFont>
#include <QPolygonF>
#include <QString>

class QPainter;

namespace board {

constexpr int maxStrokePoints = 1500;
constexpr int maxTextLength = 4000;

/// One stroke or one text. Its points are in sheet coordinates (see BoardGeometry), so it stays on its
/// spot of the picture however that is turned, enlarged or dragged.
struct Mark {
    enum class Kind { Stroke, Text };

    Kind kind = Kind::Stroke;
    QString id;
    int authorId = 0;
    int page = 0; ///< The document page that it was made on; 0 without a document.
    Ink ink;
    qreal scale = 1;  ///< Sheet units for one pixel of the ink's size, as its author saw it.
    QPolygonF points; ///< The line of a stroke; for a text just its top-left corner.
    QString text;     ///< With the line breaks that its author saw.
    int turns = 0;    ///< The quarter turns of the picture at which the text stands upright.
};

QFont textFont(const Ink& ink);

/// Draws the mark with a painter that works in sheet coordinates.
void paintMark(QPainter& painter, const Mark& mark);

} // namespace board
