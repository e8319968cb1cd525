#pragma once

// The messages that keep everybody's board in step; docs/whiteboard.md lists their fields.
// The classroom only carries them, and needs no more of them than this header gives.

#include <QJsonObject>
#include <QSize>
#include <QString>

namespace board {

/// The "typeId" of a board message.
enum class MessageType {
    SizeRequest = 71,
    Picture = 72,
    Undo = 73,
    StrokeProgress = 75,
    View = 76,
    Stroke = 100,
    Text = 103,
    PenColor = 104,
    PenWidth = 105,
    ContentRequest = 108,
    Content = 109,
    Clear = 111,
    Blank = 200,
    Laser = 305,
    Size = 1111,
};

/// What lies under the drawing; also the "fileType" of a picture message.
enum FileType { NoFile = 1, PictureFile = 2, DocumentFile = 3 };

/// How the picture is displayed.
enum ShowMode { NoPicture = 1, FitAtOwnSize = 2, FitScaled = 3, OriginalSize = 4 };

constexpr int maxPageCount = 5000;

/// A picture, or one page of a converted document, in the transfer store.
struct PictureRef {
    FileType type = NoFile;
    QString name; ///< The file's name; for a document without the "-<page>.png" of its pages.
    int uploaderId = 0;
    int roomId = 0; ///< The room that it is stored under; 0 for the room of this class.
    int page = 0;   ///< From 1; 0 unless this is a document.
    int pageCount = 0;

    QString fileName() const;
    bool isSameDocument(const PictureRef& other) const;
};

/// "lesson-3.png" is a page of "lesson". A name without "-" is kept whole.
QString documentName(const QString& pageFileName);

MessageType typeOf(const QJsonObject& message);
int senderOf(const QJsonObject& message);

bool isBoardMessage(int typeId);

/// True for what only a teacher or the holder of the speaking right may send: everything but the two
/// requests and switching the laser off.
bool needsSpeakingRight(const QJsonObject& message);

/// A message of just "typeId" and "sendUserId": a request, the blank board, or the start of any other.
QJsonObject makeMessage(MessageType type, int senderId);

QJsonObject pictureMessage(const PictureRef& picture, bool originalSize, int senderId);

/// The size that a class given on this computer draws in: the desktop without the side video list.
QSize localBoardSize();
QJsonObject sizeMessage(QSize size, int senderId);

} // namespace board
