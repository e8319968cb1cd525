/*
 * Plays the classroom's part between several boards in one process. What a board emits is recorded
 * in sent and passed to deliver(), which calls the receiving boards directly. The boards share one
 * global session, so its uiId has to be switched to the user whose board is about to run.
 */
#include "BoardRoom.h"

#include "foundation/transfer/UploadZk.h"
#include "support/Paths.h"

using namespace board;

// enter() uses boards and sent, so both must stay declared before the two references.
BoardRoom::BoardRoom() : teacher(enter(teacherId)), student(enter(studentId))
{
    signIn(seed::teacher);
    session().currentRoomId = seed::openCourse.ciId;
    session().roomTeacherId = teacherId;
    putOnBoard(sizeMessage(boardSize, teacherId));
    grantRight(teacherId);
    teacher.slot_PButtonPen_clicked(true);
    sent.clear();
}

WidgetBlackboard& BoardRoom::enter(int userId, QSize size)
{
    // Entering again with the same id destroys the earlier board, and references to it with it.
    WidgetBlackboard& board = *(boards[userId] = std::make_unique<WidgetBlackboard>());
    QObject::connect(&board, &WidgetBlackboard::signal_send_graffiti,
                     [this](const QJsonObject& message, const QString& receiver) {
                         // Recorded before it is delivered, so that replies made during delivery
                         // come after it in sent.
                         sent << message;
                         deliver(message, receiver);
                     });
    board.resize(size);
    board.show();
    return board;
}

void BoardRoom::askForBoard(int userId)
{
    for (const MessageType request : {MessageType::SizeRequest, MessageType::ContentRequest})
        deliver(makeMessage(request, userId), QString::number(teacherId));
}

// The user must have entered before, or boards[userId] would add an empty entry. Unlike deliver(),
// this leaves uiId changed.
void BoardRoom::grantRight(int userId)
{
    session().roomSpeakerId = userId;
    for (const auto& [id, board] : boards) {
        session().uiId = id;
        board->speakerChanged();
    }
    session().uiId = userId;
    boards[userId]->SendPenCurrentMode();
}

void BoardRoom::deliver(const QJsonObject& message, const QString& receiver)
{
    for (const auto& [id, board] : boards) {
        if (receiver == "*" ? id != senderOf(message) : id == receiver.toInt()) {
            // A receiver may answer at once and so re-enter deliver(); each level puts back the
            // uiId it found.
            const QScopedValueRollback asReceiver(session().uiId, id);
            board->slot_McuGraffiti(message);
        }
    }
}

void BoardRoom::putOnBoard(const QJsonObject& message)
{
    // The sender's board runs under the current uiId, and the message does not appear in sent.
    boards[senderOf(message)]->slot_McuGraffiti(message);
    deliver(message);
}

PictureRef BoardRoom::storeDocument(const QList<QColor>& pages, QSize size)
{
    PictureRef document{DocumentFile, "my-lesson", teacherId, 0, 0, pages.size()};
    for (const QColor& color : pages) {
        // Counted up first, since fileName() depends on the page: the first is stored as
        // my-lesson-1.png.
        ++document.page;
        bool stored = false;
        UploadZk upload(session().currentRoomId, makePicture(document.fileName(), size, color), nullptr,
                        patienceMs);
        QObject::connect(&upload, &UploadZk::signal_UploadComplete, [&](UploadZk*, bool ok) { stored = ok; });
        EXPECT_SOON(stored);
    }
    document.page = 1;
    return document;
}

QWidget* canvasOf(WidgetBlackboard& board)
{
    return child(&board, "BoardCanvas");
}

void drawLine(WidgetBlackboard& board, QPoint from, QPoint to)
{
    drag(canvasOf(board), from, to);
}

QImage look(WidgetBlackboard& board)
{
    return board.GrabBoardPixmap().toImage();
}

QColor colorAt(WidgetBlackboard& board, int x, int y)
{
    return look(board).pixelColor(x, y);
}

// The ending of the name decides the file format, and a picture of the same name is overwritten.
QString makePicture(const QString& name, QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    EXPECT_TRUE(picture.save(homePath(name)));
    return homePath(name);
}
