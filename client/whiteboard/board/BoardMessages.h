#pragma once

// Writes and reads the board's messages. Everything read here comes from a peer: a reader gives nothing
// for a message that makes no sense, and limits the numbers of one that does.

#include "whiteboard/BoardProtocol.h"
#include "whiteboard/board/BoardGeometry.h"
#include "whiteboard/board/Mark.h"

#include <optional>

namespace board {

/// No coordinate lies further out than this. As a pan it stands for "as far as it goes".
constexpr qreal maxCoordinate = 100000;

/// Whose marks a clear message removes when it removes everybody's.
constexpr int everyAuthor = -1;

/// A finished stroke or text.
QJsonObject markMessage(const Mark& mark);
/// The newest points of a stroke that is still being drawn.
QJsonObject progressMessage(const Mark& stroke, const QPolygonF& newPoints);
/// Reads any of the three. The ink of a stroke in progress is not in its message.
std::optional<Mark> readMark(const QJsonObject& message);

QJsonObject undoMessage(const QString& markId, int senderId);
QString readMarkId(const QJsonObject& message);

QJsonObject clearMessage(int authorId, int senderId);
int readClearedAuthor(const QJsonObject& message);

QJsonObject viewMessage(const View& view, int senderId);
std::optional<View> readView(const QJsonObject& message);

/// `type` is PenColor or PenWidth.
QJsonObject penMessage(MessageType type, int index, int senderId);
int readPenIndex(const QJsonObject& message);

/// `position` is in fractions of the frame's size; none switches the laser off.
QJsonObject laserMessage(std::optional<QPointF> position, int senderId);
std::optional<QPointF> readLaser(const QJsonObject& message);

std::optional<PictureRef> readPicture(const QJsonObject& message);
bool readOriginalSize(const QJsonObject& message);

std::optional<QSize> readSize(const QJsonObject& message);

} // namespace board
