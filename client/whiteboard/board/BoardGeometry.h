#pragma once

#include <QRectF>
#include <QSize>
#include <QTransform>

namespace board {

/// How the sheet is looked at. Everybody in the room has the same view.
struct View {
    bool originalSize = false; ///< The original-size surface instead of the fit surface.
    int turns = 0;             ///< Quarter turns clockwise, 0 to 3.
    QPointF pan;               ///< How far the original-size picture is dragged from the centre.
};

/// Where things lie on the board. There are three coordinate systems:
///  - the *board* has the size that the class giver announced, and is the same for everybody;
///  - the *sheet* carries the picture and the marks, and equals the board while the picture is fitted
///    and not turned;
///  - the *widget* shows the board as large as fits, centred: that rectangle is the frame.
class BoardGeometry
{
public:
    /// `picture` is empty when there is none; the view then has no effect.
    BoardGeometry(QSize board, QSize picture, const View& view, QSize widget);

    QRectF frame() const;
    QTransform boardToWidget() const;
    QTransform sheetToWidget() const;

    /// The picture's place on the sheet.
    QRectF pictureRect() const;

    /// Board units for one sheet unit, and widget pixels for one board unit.
    qreal sheetScale() const;
    qreal frameScale() const;

    int turns() const { return m_view.turns; }

    /// True when the picture, turned as it is, is larger than the board.
    bool isPictureTooLarge() const;

    /// `pan` limited so that the picture is not dragged off the board.
    QPointF limitedPan(QPointF pan) const;

private:
    QSizeF turnedPicture() const;
    qreal fitScale(QSizeF picture) const;

    QSizeF m_board;
    QSizeF m_picture;
    View m_view;
    QSizeF m_widget;
};

} // namespace board
