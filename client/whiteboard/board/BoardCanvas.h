#pragma once

#include "whiteboard/board/BoardContent.h"

#include <QPixmap>
#include <QWidget>

namespace board {

/// Paints a board's content, which must outlive it. The picture and the finished marks are kept as one
/// pixmap, so that a stroke in progress costs the same on a full board as on an empty one.
class BoardCanvas : public QWidget
{
    Q_OBJECT

public:
    BoardCanvas(const BoardContent& content, QWidget* parent);

    const BoardContent& content() const { return m_content; }
    BoardGeometry boardGeometry() const { return m_content.geometry(size()); }

    /// To be called after a message of this type has changed the content.
    void refresh(MessageType cause);

    /// The stroke under the user's own hand, which is ahead of what the room has been told.
    void setOwnStroke(const std::optional<Mark>& stroke);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    enum class Cache { Fresh, LacksMarks, Stale };

    void updateCache();
    void paintBackground(QPainter& painter);
    void paintPicture(QPainter& painter);
    void enterSheet(QPainter& painter) const;

    const BoardContent& m_content;
    std::optional<Mark> m_ownStroke;

    QPixmap m_cache;
    Cache m_cacheState = Cache::Stale;
    int m_cachedMarks = 0;

    QImage m_reducedPicture;
    qint64 m_reducedFrom = 0;
};

} // namespace board
