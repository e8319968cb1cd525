/*
 * Converts between the board's structs and flat JSON messages in which the fields written here are
 * strings. The writers start from makeMessage and add their own fields, and strokes, texts and
 * strokes in progress share pointsMessage. The readers fetch fields through a few small helpers,
 * so that a bad value becomes a default, a bound or an empty result before a struct is returned.
 * Nothing is remembered between calls, so they may come in any order.
 */
#include "whiteboard/board/BoardMessages.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace board {

namespace {

constexpr int maxIdLength = 64;
constexpr int minBoardSide = 100;
constexpr int maxBoardSide = 16384;
constexpr qreal minScale = 0.001;
constexpr qreal maxScale = 50;

// Gives 0 for a missing key, for text that is no int or overflows one, and for a value sent as a
// JSON number, because toString() is empty for that.
int readInt(const QJsonObject& message, const char* key)
{
    return message[key].toString().toInt();
}

// The result can index a table of `count` entries, which must be at least 1. With a count of 4,
// "7" gives 3 and "-2" gives 0.
int readIndex(const QJsonObject& message, const char* key, int count)
{
    return std::clamp(readInt(message, key), 0, count - 1);
}

std::optional<qreal> toNumber(const QString& text, qreal lowest, qreal highest)
{
    bool ok = false;
    const qreal number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return std::clamp(number, lowest, highest);
}

std::optional<QPointF> toPoint(const QString& x, const QString& y, qreal lowest = -maxCoordinate,
                               qreal highest = maxCoordinate)
{
    const auto left = toNumber(x, lowest, highest);
    const auto top = toNumber(y, lowest, highest);
    if (!left || !top)
        return std::nullopt;
    return QPointF(*left, *top);
}

// The fixed format writes 12.34 as "12.3". It never yields an exponent, a comma or a space, and
// the last two separate the coordinates and the pairs in pointsText.
QString coordinateText(qreal value)
{
    return QString::number(value, 'f', 1);
}

QString pointsText(const QPolygonF& points)
{
    QStringList pairs;
    for (const QPointF& point : points)
        pairs << coordinateText(point.x()) + ',' + coordinateText(point.y());
    return pairs.join(' ');
}

/// Empty when any of the points is unreadable.
QPolygonF toPoints(const QString& text)
{
    QPolygonF points;
    // Points past the limit are dropped before they are looked at. An empty text still splits into
    // one empty pair, which fails to parse, so it gives no points.
    for (const QString& pair : text.split(' ').mid(0, maxStrokePoints)) {
        // The second section holds everything after the first comma, so "1,2,3" has the unreadable
        // y "2,3" and the whole list is refused.
        const auto point = toPoint(pair.section(',', 0, 0), pair.section(',', 1));
        if (!point)
            return {};
        points << *point;
    }
    return points;
}

QJsonObject pointsMessage(MessageType type, const Mark& mark, const QPolygonF& points)
{
    QJsonObject message = makeMessage(type, mark.authorId);
    message["markId"] = mark.id;
    message["page"] = QString::number(mark.page);
    message["scale"] = QString::number(mark.scale);
    message["points"] = pointsText(points);
    return message;
}

} // namespace

QJsonObject markMessage(const Mark& mark)
{
    const bool isText = mark.kind == Mark::Kind::Text;
    QJsonObject message = pointsMessage(isText ? MessageType::Text : MessageType::Stroke, mark, mark.points);
    message["color"] = QString::number(mark.ink.color);
    message["size"] = QString::number(mark.ink.size);
    if (isText) {
        message["content"] = mark.text;
        message["turns"] = QString::number(mark.turns);
    }
    return message;
}

QJsonObject progressMessage(const Mark& stroke, const QPolygonF& newPoints)
{
    return pointsMessage(MessageType::StrokeProgress, stroke, newPoints);
}

std::optional<Mark> readMark(const QJsonObject& message)
{
    Mark mark;
    // Every type but Text is read as a stroke, so the caller has to dispatch on the message type
    // first.
    mark.kind = typeOf(message) == MessageType::Text ? Mark::Kind::Text : Mark::Kind::Stroke;
    mark.id = readMarkId(message);
    mark.authorId = senderOf(message);
    // Page 0 is valid too, hence one more value than there are pages: the range is 0 to
    // maxPageCount.
    mark.page = readIndex(message, "page", maxPageCount + 1);
    // A stroke in progress has neither key, so both indexes read as 0 and say nothing about its
    // real ink.
    mark.ink = {readIndex(message, "color", inkColorCount), readIndex(message, "size", inkSizeCount)};
    // An unreadable scale becomes 1, while a readable 0 or negative one becomes 0.001, so the
    // factor for pen width and text size stays positive.
    mark.scale = toNumber(message["scale"].toString(), minScale, maxScale).value_or(1);
    mark.points = toPoints(message["points"].toString());
    if (mark.id.isEmpty() || mark.points.isEmpty())
        return std::nullopt;

    if (mark.kind == Mark::Kind::Text) {
        mark.text = message["content"].toString().left(maxTextLength);
        // Turns are clamped, not wrapped: "5" gives 3, not 1.
        mark.turns = readIndex(message, "turns", 4);
        if (mark.text.trimmed().isEmpty())
            return std::nullopt;
    }
    return mark;
}

QJsonObject undoMessage(const QString& markId, int senderId)
{
    QJsonObject message = makeMessage(MessageType::Undo, senderId);
    message["markId"] = markId;
    return message;
}

// Marks and undos cut an id to the same length, so an overlong one still matches. A missing id
// comes out empty, which readMark refuses but other callers have to handle.
QString readMarkId(const QJsonObject& message)
{
    return message["markId"].toString().left(maxIdLength);
}

QJsonObject clearMessage(int authorId, int senderId)
{
    QJsonObject message = makeMessage(MessageType::Clear, senderId);
    message["authorId"] = authorId == everyAuthor ? "*" : QString::number(authorId);
    return message;
}

int readClearedAuthor(const QJsonObject& message)
{
    // Only "*" means everybody. The lower bound keeps a sent "-1" from reading as everyAuthor; it
    // becomes author 0.
    return message["authorId"].toString() == "*" ? everyAuthor : std::max(0, readInt(message, "authorId"));
}

QJsonObject viewMessage(const View& view, int senderId)
{
    QJsonObject message = makeMessage(MessageType::View, senderId);
    message["picDispMode"] = view.originalSize ? "1" : "0";
    message["turns"] = QString::number(view.turns);
    message["panX"] = coordinateText(view.pan.x());
    message["panY"] = coordinateText(view.pan.y());
    return message;
}

std::optional<View> readView(const QJsonObject& message)
{
    // The pan is the one field that must be readable. Missing turns read as 0, and a missing
    // display mode as not original size.
    const auto pan = toPoint(message["panX"].toString(), message["panY"].toString());
    if (!pan)
        return std::nullopt;
    return View{readOriginalSize(message), readIndex(message, "turns", 4), *pan};
}

QJsonObject penMessage(MessageType type, int index, int senderId)
{
    QJsonObject message = makeMessage(type, senderId);
    message["content"] = QString::number(index);
    return message;
}

int readPenIndex(const QJsonObject& message)
{
    // The message type picks the table's length: "9" stays 9 as a colour, of which there are 12,
    // but becomes 3 as one of the 4 widths.
    return readIndex(message, "content",
                     typeOf(message) == MessageType::PenColor ? inkColorCount : inkSizeCount);
}

QJsonObject laserMessage(std::optional<QPointF> position, int senderId)
{
    QJsonObject message = makeMessage(MessageType::Laser, senderId);
    message["content"] = position ? "1" : "0";
    if (position) {
        // Fractions run from 0 to 1, so the single decimal of coordinateText would move the dot in
        // tenths of the frame. Four decimals keep it within a pixel on a frame 1920 wide.
        message["x"] = QString::number(position->x(), 'f', 4);
        message["y"] = QString::number(position->y(), 'f', 4);
    }
    return message;
}

std::optional<QPointF> readLaser(const QJsonObject& message)
{
    if (message["content"].toString() != "1")
        return std::nullopt;
    // A position outside the frame is moved to its edge, so 1.2 becomes 1. An unreadable one gives
    // the same result as a laser that is off.
    return toPoint(message["x"].toString(), message["y"].toString(), 0, 1);
}

std::optional<PictureRef> readPicture(const QJsonObject& message)
{
    PictureRef picture;
    picture.name = message["fileName"].toString();
    picture.uploaderId = readInt(message, "fileUploaderUserId");
    // Room 0 means that none was named; a negative number is treated the same way.
    picture.roomId = std::max(0, readInt(message, "fileRoomId"));
    if (picture.name.isEmpty() || picture.uploaderId <= 0)
        return std::nullopt;

    switch (readInt(message, "fileType")) {
    case PictureFile:
        picture.type = PictureFile;
        return picture;
    case DocumentFile:
        picture.type = DocumentFile;
        // The page count is limited first because it bounds the page: page 9 of 5 becomes 5. Its
        // minimum of 1 also keeps the range of the second clamp valid.
        picture.pageCount = std::clamp(readInt(message, "totalPageCount"), 1, maxPageCount);
        picture.page = std::clamp(readInt(message, "curPage"), 1, picture.pageCount);
        return picture;
    default:
        return std::nullopt;
    }
}

bool readOriginalSize(const QJsonObject& message)
{
    return message["picDispMode"].toString() == "1";
}

std::optional<QSize> readSize(const QJsonObject& message)
{
    const QSize size(readInt(message, "BoardWidth"), readInt(message, "BoardHeight"));
    if (size.width() < minBoardSide || size.height() < minBoardSide)
        return std::nullopt;
    // Each side is cut by itself, so the proportions can change: 20000 by 10000 becomes 16384 by
    // 10000.
    return size.boundedTo({maxBoardSide, maxBoardSide});
}

} // namespace board
