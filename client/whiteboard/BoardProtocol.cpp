/*
 * Reads and writes the JSON messages of the board and tells which of them need the speaking right.
 * Numbers travel as strings, so the readers convert them back and the writers go through
 * QString::number. makeMessage lays down type and sender, and the other builders add their fields
 * to its result.
 */
#include "whiteboard/BoardProtocol.h"

#include <QGuiApplication>
#include <QScreen>

namespace board {

namespace {
constexpr int sideListWidth = 250;
}

QString PictureRef::fileName() const
{
    // Page 3 of "lesson" gives "lesson-3.png". Both arguments go into one arg() call, so a "%2"
    // inside the name is left as it is.
    return type == DocumentFile ? QString("%1-%2.png").arg(name, QString::number(page)) : name;
}

bool PictureRef::isSameDocument(const PictureRef& other) const
{
    // The page is left out, so pages 2 and 5 of one upload count as the same document, while plain
    // pictures never match.
    return type == DocumentFile && other.type == DocumentFile && name == other.name &&
           uploaderId == other.uploaderId && roomId == other.roomId;
}

QString documentName(const QString& pageFileName)
{
    // The last dash counts, as the name may have its own: "unit-2-7.png" gives "unit-2".
    const int dash = pageFileName.lastIndexOf('-');
    return dash < 0 ? pageFileName : pageFileName.left(dash);
}

MessageType typeOf(const QJsonObject& message)
{
    // A missing or non-numeric id becomes 0, which no MessageType has.
    return static_cast<MessageType>(message["typeId"].toString().toInt());
}

int senderOf(const QJsonObject& message)
{
    return message["sendUserId"].toString().toInt();
}

bool isBoardMessage(int typeId)
{
    switch (static_cast<MessageType>(typeId)) {
    case MessageType::SizeRequest:
    case MessageType::Picture:
    case MessageType::Undo:
    case MessageType::StrokeProgress:
    case MessageType::View:
    case MessageType::Stroke:
    case MessageType::Text:
    case MessageType::PenColor:
    case MessageType::PenWidth:
    case MessageType::ContentRequest:
    case MessageType::Content:
    case MessageType::Clear:
    case MessageType::Blank:
    case MessageType::Laser:
    case MessageType::Size:
        return true;
    }
    return false;
}

bool needsSpeakingRight(const QJsonObject& message)
{
    switch (typeOf(message)) {
    case MessageType::SizeRequest:
    case MessageType::ContentRequest:
        return false;
    case MessageType::Laser:
        // Switching off stays open to a user who has just lost the right and still has the laser
        // on.
        return message["content"].toString() != "0";
    default:
        return true;
    }
}

QJsonObject makeMessage(MessageType type, int senderId)
{
    return {{"typeId", QString::number(static_cast<int>(type))}, {"sendUserId", QString::number(senderId)}};
}

QJsonObject pictureMessage(const PictureRef& picture, bool originalSize, int senderId)
{
    QJsonObject message = makeMessage(MessageType::Picture, senderId);
    message["fileType"] = QString::number(picture.type);
    message["fileName"] = picture.name;
    message["fileUploaderUserId"] = QString::number(picture.uploaderId);
    message["picDispMode"] = originalSize ? "1" : "0";
    if (picture.roomId != 0)
        message["fileRoomId"] = QString::number(picture.roomId);
    if (picture.type == DocumentFile) {
        message["curPage"] = QString::number(picture.page);
        message["totalPageCount"] = QString::number(picture.pageCount);
    }
    return message;
}

QSize localBoardSize()
{
    // A screen of 1920 by 1080 gives a board of 1670 by 1080.
    return QGuiApplication::primaryScreen()->size() - QSize(sideListWidth, 0);
}

QJsonObject sizeMessage(QSize size, int senderId)
{
    QJsonObject message = makeMessage(MessageType::Size, senderId);
    message["BoardWidth"] = QString::number(size.width());
    message["BoardHeight"] = QString::number(size.height());
    return message;
}

} // namespace board
