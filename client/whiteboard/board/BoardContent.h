#pragma once

#include "whiteboard/board/BoardMessages.h"

#include <QImage>
#include <QVector>

namespace board {

/// Everything that is on the board, as a plain value. It changes only by messages, the own user's as well
/// as everybody else's, which is why all boards of a room agree.
class BoardContent
{
public:
    /// Applies a stroke, text, undo, clear, view, pen, blank or size message; any other changes nothing.
    void apply(const QJsonObject& message);

    /// Another page of the same document keeps the marks of all its pages; anything else starts a clean
    /// sheet. `image` is null when the file could not be had.
    void showPicture(const PictureRef& picture, const QImage& image, bool originalSize);

    /// Forgets the stroke in progress, which will not be finished.
    void dropLiveStroke() { m_liveStroke.reset(); }

    /// The messages that make this content out of any other, but for the size.
    QList<QJsonObject> toMessages(int senderId) const;

    QSize size() const { return m_size; }
    const PictureRef& picture() const { return m_picture; }
    const QImage& image() const { return m_image; }
    const View& view() const { return m_view; }
    const std::optional<Mark>& liveStroke() const { return m_liveStroke; }

    /// The finished marks of the page that is shown, oldest first.
    QVector<Mark> shownMarks() const;

    BoardGeometry geometry(QSize widget) const { return {m_size, m_image.size(), m_view, widget}; }

private:
    void addMark(const Mark& mark);
    void extendLiveStroke(Mark piece);
    void removeMark(const QString& id);
    void clearPage(int authorId);
    void blank();

    QSize m_size = localBoardSize();
    PictureRef m_picture;
    QImage m_image;
    View m_view;
    QVector<Mark> m_marks;
    std::optional<Mark> m_liveStroke;
    Ink m_speakerPen;
};

/// The view in which a picture is first seen; at its original size it is read from the top.
View startingView(bool originalSize, int turns);

} // namespace board
