/*
 * Computes the mappings between sheet, board and widget from four values fixed at construction.
 * Sheet coordinates refer to the picture fitted and unturned, so a mark keeps its spot on the
 * picture when the view changes; sheetToWidget() adds the view's scale, turn and pan on top of
 * boardToWidget().
 */
#include "whiteboard/board/BoardGeometry.h"

#include <algorithm>

namespace board {

namespace {

QRectF centredIn(QSizeF outer, QSizeF inner)
{
    const QSizeF margin = (outer - inner) / 2;
    return {QPointF(margin.width(), margin.height()), inner};
}

} // namespace

// The widget counts as at least 1 x 1, so an empty one does not bring the frame scale to zero and
// make the transforms impossible to invert.
BoardGeometry::BoardGeometry(QSize board, QSize picture, const View& view, QSize widget)
    : m_board(board), m_picture(picture), m_view(picture.isEmpty() ? View() : view),
      m_widget(widget.expandedTo({1, 1}))
{}

QRectF BoardGeometry::frame() const
{
    return centredIn(m_widget, m_board * frameScale());
}

QTransform BoardGeometry::boardToWidget() const
{
    const QPointF origin = frame().topLeft();
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(frameScale(), frameScale());
}

QTransform BoardGeometry::sheetToWidget() const
{
    const QPointF centre(m_board.width() / 2, m_board.height() / 2);
    const QPointF target = centre + limitedPan(m_view.pan);

    QTransform transform = boardToWidget();
    // Qt applies the last call first: a sheet point is taken relative to the centre, scaled,
    // turned, moved to the panned centre and then mapped to the widget.
    transform.translate(target.x(), target.y());
    transform.rotate(90 * m_view.turns);
    transform.scale(sheetScale(), sheetScale());
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QRectF BoardGeometry::pictureRect() const
{
    return centredIn(m_board, m_picture * fitScale(m_picture));
}

qreal BoardGeometry::sheetScale() const
{
    // A 1000 x 2000 picture on a 1000 x 500 board fits at 0.25 upright and at 0.5 after one turn,
    // so the turned sheet is scaled by 2. At original size it is 1 / 0.25 = 4.
    const qreal shown = m_view.originalSize ? 1 : fitScale(turnedPicture());
    return shown / fitScale(m_picture);
}

qreal BoardGeometry::frameScale() const
{
    return std::min(m_widget.width() / m_board.width(), m_widget.height() / m_board.height());
}

bool BoardGeometry::isPictureTooLarge() const
{
    return fitScale(turnedPicture()) < 1;
}

QPointF BoardGeometry::limitedPan(QPointF pan) const
{
    if (!m_view.originalSize)
        return {};
    // Half the overhang. An axis that fits gets 0 and stays centred; without expandedTo() the
    // lower bound of clamp() would exceed the upper one.
    const QSizeF reach = ((turnedPicture() - m_board) / 2).expandedTo({0, 0});
    return {std::clamp(pan.x(), -reach.width(), reach.width()),
            std::clamp(pan.y(), -reach.height(), reach.height())};
}

QSizeF BoardGeometry::turnedPicture() const
{
    return m_view.turns % 2 == 0 ? m_picture : m_picture.transposed();
}

/// A picture is made smaller to fit the board, but never larger.
qreal BoardGeometry::fitScale(QSizeF picture) const
{
    if (picture.isEmpty())
        return 1;
    return std::min({qreal(1), m_board.width() / picture.width(), m_board.height() / picture.height()});
}

} // namespace board
