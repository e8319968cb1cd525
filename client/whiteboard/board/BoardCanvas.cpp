/*
 * Paints the content in two layers: a cached pixmap with the background, the picture and the
 * finished marks, and over it the stroke in progress. refresh() and resizeEvent() record how far
 * the cache is out of date, and the next paintEvent() mends it through updateCache(). Sheet
 * coordinates apply once enterSheet() has run, so anything placed in widget pixels has to be
 * painted before it.
 */
#include "whiteboard/board/BoardCanvas.h"

#include <QPainter>

namespace board {

namespace {
constexpr QRgb marginColor = 0xff1d1d1f;
constexpr QRgb boardColor = 0xff25332f;
constexpr QRgb hintColor = 0xff7d8a86;
} // namespace

BoardCanvas::BoardCanvas(const BoardContent& content, QWidget* parent) : QWidget(parent), m_content(content)
{
    setObjectName("BoardCanvas");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCanvas::refresh(MessageType cause)
{
    switch (cause) {
    case MessageType::StrokeProgress:
    case MessageType::PenColor:
    case MessageType::PenWidth:
        break;
    case MessageType::Stroke:
    case MessageType::Text:
        // A stale cache must stay stale: appending marks to it would leave an old picture or
        // removed marks visible.
        if (m_cacheState == Cache::Fresh)
            m_cacheState = Cache::LacksMarks;
        break;
    default:
        m_cacheState = Cache::Stale;
    }
    update();
}

void BoardCanvas::setOwnStroke(const std::optional<Mark>& stroke)
{
    m_ownStroke = stroke;
    update();
}

void BoardCanvas::paintEvent(QPaintEvent*)
{
    updateCache();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);

    const std::optional<Mark>& stroke = m_ownStroke ? m_ownStroke : m_content.liveStroke();
    if (stroke && stroke->page == m_content.picture().page) {
        enterSheet(painter);
        paintMark(painter, *stroke);
    }
}

void BoardCanvas::resizeEvent(QResizeEvent*)
{
    m_cacheState = Cache::Stale;
}

void BoardCanvas::updateCache()
{
    if (m_cacheState == Cache::Fresh)
        return;
    const QVector<Mark> marks = m_content.shownMarks();
    // Marks can be appended only when their number has grown. With 5 painted and 6 shown, marks[5]
    // is added; with 5 still shown, as when the new mark belongs to another page, everything is
    // painted again.
    const bool fromScratch = m_cacheState == Cache::Stale || marks.size() <= m_cachedMarks;
    if (fromScratch) {
        m_cache = QPixmap(size() * devicePixelRatioF());
        m_cache.setDevicePixelRatio(devicePixelRatioF());
        m_cachedMarks = 0;
    }

    QPainter painter(&m_cache);
    if (fromScratch)
        paintBackground(painter);
    enterSheet(painter);
    if (fromScratch)
        paintPicture(painter);
    for (; m_cachedMarks < marks.size(); ++m_cachedMarks)
        paintMark(painter, marks[m_cachedMarks]);
    m_cacheState = Cache::Fresh;
}

void BoardCanvas::paintBackground(QPainter& painter)
{
    const QRectF frame = boardGeometry().frame();
    painter.fillRect(rect(), QColor(marginColor));
    painter.fillRect(frame, QColor(boardColor));
    if (m_content.picture().type != NoFile && m_content.image().isNull()) {
        painter.setPen(QColor(hintColor));
        painter.setFont(textFont({0, 2}));
        painter.drawText(frame, Qt::AlignCenter, "图片加载失败");
    }
}

void BoardCanvas::paintPicture(QPainter& painter)
{
    const QImage& picture = m_content.image();
    if (picture.isNull()) {
        m_reducedPicture = {};
        return;
    }

    // The painter's own scaling skips pixels when it reduces, which breaks up small print.
    const BoardGeometry geometry = boardGeometry();
    // Device pixels for one sheet unit. A 4000 x 2000 picture on a 1000 x 500 board takes 1000 x
    // 500 on the sheet; at a frame scale of 0.8 and a pixel ratio of 1 the copy is 800 x 400 when
    // fitted and 3200 x 1600 at original size.
    const qreal scale = geometry.sheetScale() * geometry.frameScale() * devicePixelRatioF();
    const QSize shown =
        (geometry.pictureRect().size() * scale).toSize().boundedTo(picture.size()).expandedTo({1, 1});
    // Panning and new marks change neither the key nor the size, so the costly smooth scaling is
    // not repeated for them.
    if (m_reducedFrom != picture.cacheKey() || m_reducedPicture.size() != shown) {
        m_reducedPicture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_reducedFrom = picture.cacheKey();
    }

    // A picture with see-through parts was made for paper, not for a dark board.
    painter.fillRect(geometry.pictureRect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(geometry.pictureRect(), m_reducedPicture);
}

void BoardCanvas::enterSheet(QPainter& painter) const
{
    const BoardGeometry geometry = boardGeometry();
    // The clip is given in widget coordinates, so it has to be set before the transform.
    painter.setClipRect(geometry.frame());
    painter.setTransform(geometry.sheetToWidget());
}

} // namespace board
