// Several users' boards in one process, wired to each other as the classroom would wire them.
#pragma once

#include "foundation/session/SessionGlobals.h"
#include "support/ServerTest.h"
#include "support/Ui.h"
#include "whiteboard/WidgetBlackboard.h"

#include <QScopedValueRollback>

#include <map>

class BoardRoom : public ServerTest
{
protected:
    static constexpr int teacherId = seed::teacher.uiId;
    static constexpr int studentId = seed::student1.uiId;
    static constexpr int joinerId = seed::student2.uiId;
    static constexpr QSize boardSize{800, 600};

    /// A running class whose teacher has the speaking right and the pen.
    BoardRoom();

    /// A board that hears the room from now on.
    WidgetBlackboard& enter(int userId, QSize size = boardSize);
    void askForBoard(int userId);
    /// Gives the user the right, and makes him the one whom the test acts as.
    void grantRight(int userId);

    /// Hands a message to one user's board, or to all but the sender's.
    void deliver(const QJsonObject& message, const QString& receiver = "*");
    /// A message that the classroom, not the board, makes: it goes to the sender's board as well.
    void putOnBoard(const QJsonObject& message);

    /// Stores the pages of a document as the teacher's, each in a colour of its own, and names the first.
    board::PictureRef storeDocument(const QList<QColor>& pages, QSize size);

    std::map<int, std::unique_ptr<WidgetBlackboard>> boards;
    QList<QJsonObject> sent;
    WidgetBlackboard& teacher;
    WidgetBlackboard& student;
};

QWidget* canvasOf(WidgetBlackboard& board);
void drawLine(WidgetBlackboard& board, QPoint from, QPoint to);
QImage look(WidgetBlackboard& board);
QColor colorAt(WidgetBlackboard& board, int x, int y);
/// Saves a picture of one colour in the home folder and returns its path.
QString makePicture(const QString& name, QSize size, const QColor& color);
