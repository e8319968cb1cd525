/*
 * Turns messages into the state of the board and back. apply() leads each message to one small
 * change, and marks, views and sizes that cannot be read are dropped; pictures come in through
 * showPicture(), together with their loaded image. The marks of all pages share one list in order
 * of arrival, from which shownMarks() picks those of the current page.
 */
#include "whiteboard/board/BoardContent.h"

#include <algorithm>

namespace board {

namespace {

/// Far more than a lesson produces. Beyond it the oldest marks give way.
constexpr int maxMarks = 20000;

template <typename Predicate>
void removeIf(QVector<Mark>& marks, Predicate matches)
{
    marks.erase(std::remove_if(marks.begin(), marks.end(), matches), marks.end());
}

} // namespace

void BoardContent::apply(const QJsonObject& message)
{
    switch (typeOf(message)) {
    case MessageType::Stroke:
    case MessageType::Text:
        if (const auto mark = readMark(message))
            addMark(*mark);
        break;
    case MessageType::StrokeProgress:
        if (const auto piece = readMark(message))
            extendLiveStroke(*piece);
        break;
    case MessageType::Undo:
        removeMark(readMarkId(message));
        break;
    case MessageType::Clear:
        clearPage(readClearedAuthor(message));
        break;
    case MessageType::View:
        // Ignored while there is no picture, so toMessages() has to send the picture before its
        // view.
        if (m_picture.type != NoFile)
            m_view = readView(message).value_or(m_view);
        break;
    case MessageType::PenColor:
        m_speakerPen.color = readPenIndex(message);
        break;
    case MessageType::PenWidth:
        m_speakerPen.size = readPenIndex(message);
        break;
    case MessageType::Blank:
        blank();
        break;
    case MessageType::Size:
        m_size = readSize(message).value_or(m_size);
        break;
    default:
        break;
    }
}

void BoardContent::showPicture(const PictureRef& picture, const QImage& image, bool originalSize)
{
    if (!picture.isSameDocument(m_picture))
        blank();
    m_picture = picture;
    m_image = image;
    // geometry() reads the new image and the turns, so both must be in place here. After blank() a
    // new document starts unturned, while another page keeps the turns. Original size is granted
    // only to a picture larger than the board, and a null image counts as fitting.
    m_view = startingView(originalSize && geometry(m_size).isPictureTooLarge(), m_view.turns);
    m_liveStroke.reset();
}

QList<QJsonObject> BoardContent::toMessages(int senderId) const
{
    // Blank clears whatever the receiver has but leaves the pen alone, so both pen values are sent
    // too. Marks come last, since a new document would wipe them.
    QList<QJsonObject> messages = {makeMessage(MessageType::Blank, senderId),
                                   penMessage(MessageType::PenWidth, m_speakerPen.size, senderId),
                                   penMessage(MessageType::PenColor, m_speakerPen.color, senderId)};
    if (m_picture.type != NoFile)
        messages << pictureMessage(m_picture, m_view.originalSize, senderId) << viewMessage(m_view, senderId);
    for (const Mark& mark : m_marks)
        messages << markMessage(mark);
    return messages;
}

QVector<Mark> BoardContent::shownMarks() const
{
    QVector<Mark> shown;
    std::copy_if(m_marks.begin(), m_marks.end(), std::back_inserter(shown),
                 [this](const Mark& mark) { return mark.page == m_picture.page; });
    return shown;
}

void BoardContent::addMark(const Mark& mark)
{
    // The finished stroke takes the place of its preview with the same id; otherwise both would be
    // painted.
    if (m_liveStroke && m_liveStroke->id == mark.id)
        m_liveStroke.reset();
    if (m_marks.size() == maxMarks)
        m_marks.removeFirst();
    m_marks << mark;
}

void BoardContent::extendLiveStroke(Mark piece)
{
    if (!m_liveStroke || m_liveStroke->id != piece.id) {
        // The preview takes the pen announced last, so pen messages have to arrive before the
        // first piece of the stroke they are meant for.
        piece.ink = m_speakerPen;
        m_liveStroke = piece;
    } else if (m_liveStroke->points.size() < maxStrokePoints) {
        m_liveStroke->points << piece.points;
    }
}

void BoardContent::removeMark(const QString& id)
{
    removeIf(m_marks, [&](const Mark& mark) { return mark.id == id; });
}

void BoardContent::clearPage(int authorId)
{
    removeIf(m_marks, [&](const Mark& mark) {
        return mark.page == m_picture.page && (authorId == everyAuthor || mark.authorId == authorId);
    });
}

// The board's size and the speaker's pen survive this.
void BoardContent::blank()
{
    m_picture = {};
    m_image = {};
    m_view = {};
    m_marks.clear();
    m_liveStroke.reset();
}

View startingView(bool originalSize, int turns)
{
    // limitedPan() clamps this pan to half the overhang, which puts the picture's top edge at the
    // top of the board. A 1000 x 3000 picture on a 1000 x 600 board overhangs by 2400, so the
    // limit is 1200.
    return {originalSize, turns, QPointF(0, originalSize ? maxCoordinate : 0)};
}

} // namespace board
