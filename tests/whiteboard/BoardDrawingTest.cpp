/*
 * Checks how strokes, texts, the laser and clearing travel between users' boards. Tests start with
 * a teacher who holds the right and a student, and some let a joiner enter later. A slot call or
 * mouse event on one board makes it emit messages, which the fixture records in sent and hands on
 * at once, so many checks compare images or single pixels without waiting.
 */
#include "BoardRoom.h"

#include <QSignalSpy>
#include <QTextEdit>

using namespace board;

namespace {

using BoardDrawing = BoardRoom;

// Index 4 is the ink of a pen whose colour has not been picked. The pen colour slot takes such an
// index too, so 9 gives blue.
const QColor red = inkColors[4];
const QColor blue = inkColors[9];

// A line from a point to itself acts as a click and opens the text editor there. The text stays
// unfinished until another tool is chosen.
void write(WidgetBlackboard& board, QPoint at, const QString& text)
{
    board.slot_PButtonWords_clicked(true);
    drawLine(board, at, at);
    typeText(child(&board, "TextEditBoard"), text);
}

// Works on a copy, so the calls can be nested and the message they start from stays intact.
QJsonObject with(QJsonObject message, const QString& key, const QJsonValue& value)
{
    message[key] = value;
    return message;
}

TEST_F(BoardDrawing, StrokesAndTextsReachStudentsAndLateJoiners)
{
    const QImage empty = look(teacher);
    teacher.slot_BGPenColor_buttonReleased(9);
    teacher.slot_BGPenWidth_buttonReleased(3);
    drawLine(teacher, {100, 100}, {300, 100});
    // The stroke runs along y = 100, so blue 4 pixels below proves the chosen width as well as the
    // colour.
    EXPECT_EQ(colorAt(student, 200, 104), blue);
    const QImage withStroke = look(teacher);

    teacher.slot_BGWordsFont_buttonReleased(3);
    write(teacher, {100, 300}, "勾股定理 <b>a²+b²</b>");
    EXPECT_EQ(look(student), withStroke) << "a text is private until it is finished";
    teacher.slot_PButtonPen_clicked(true);
    EXPECT_EQ(sent.last()["content"], "勾股定理 <b>a²+b²</b>");
    EXPECT_NE(look(student), withStroke);
    EXPECT_EQ(look(student), look(teacher));

    WidgetBlackboard& joiner = enter(joinerId);
    askForBoard(joinerId);
    EXPECT_EQ(look(joiner), look(teacher));

    // Revoke takes the newest mark, here the text, and leaves the stroke.
    teacher.slot_PButtonRevoke_clicked();
    EXPECT_EQ(look(joiner), withStroke);
    teacher.slot_PButtonToolClear_clicked();
    for (WidgetBlackboard* board : {&teacher, &student, &joiner}) {
        EXPECT_EQ(look(*board), empty);
        EXPECT_TRUE(board->IsBoardEmpty());
    }
}

TEST_F(BoardDrawing, BoardsOfOtherSizesShowTheSameDrawing)
{
    // Half as high, so the frame is 400 x 300 and lies 100 pixels from the left.
    WidgetBlackboard& small = enter(joinerId, {600, 300});
    askForBoard(joinerId);
    teacher.slot_BGPenWidth_buttonReleased(3);
    drawLine(teacher, {600, 100}, {600, 500});
    // The teacher's (600, 300) is halved and shifted: 100 + 300 = 400 across, 150 down.
    EXPECT_EQ(colorAt(small, 400, 150), red);

    grantRight(joinerId);
    small.slot_PButtonPen_clicked(true);
    // The other way round, (150, 50) becomes (100, 100) and (250, 50) becomes (300, 100), so the
    // teacher's line passes through (200, 100).
    drawLine(small, {150, 50}, {250, 50});
    EXPECT_EQ(colorAt(teacher, 200, 100), red);
}

TEST_F(BoardDrawing, OnlyTheHolderOfTheRightDraws)
{
    drawLine(teacher, {10, 10}, {90, 10});
    const QImage before = look(teacher);
    sent.clear();

    // Only the acting user changes here, not the holder of the right, so what the student does
    // next must send nothing.
    session().uiId = studentId;
    student.slot_PButtonPen_clicked(true);
    drawLine(student, {100, 100}, {300, 100});
    student.slot_PButtonToolClear_clicked();
    student.slot_PButtonBlackWhite_clicked();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(look(student), before);

    // A stroke is seen while it is drawn, and goes when the right does.
    grantRight(studentId);
    student.slot_BGPenColor_buttonReleased(9);
    sendMouse(canvasOf(student), QEvent::MouseButtonPress, {100, 100});
    sendMouse(canvasOf(student), QEvent::MouseMove, {300, 100});
    ASSERT_SOON(colorAt(teacher, 200, 100) == blue);
    // The right goes while the button is still down. The half-drawn stroke must vanish, and the
    // release that follows must not finish it.
    grantRight(teacherId);
    sendMouse(canvasOf(student), QEvent::MouseButtonRelease, {300, 100});
    EXPECT_EQ(look(teacher), before);
    EXPECT_EQ(look(student), before);
}

TEST_F(BoardDrawing, AStudentRemovesOnlyHisOwnMarksAndTheTeacherAll)
{
    drawLine(teacher, {10, 10}, {90, 10});
    const QImage teachersOnly = look(teacher);
    grantRight(studentId);
    student.slot_PButtonPen_clicked(true);

    drawLine(student, {10, 50}, {90, 50});
    student.slot_PButtonRevoke_clicked();
    // The first revoke removed the student's only stroke. The second finds just the teacher's mark
    // and must leave it.
    student.slot_PButtonRevoke_clicked();
    EXPECT_EQ(look(teacher), teachersOnly);
    drawLine(student, {10, 50}, {90, 50});
    student.slot_PButtonToolClear_clicked();
    EXPECT_EQ(look(teacher), teachersOnly);

    drawLine(student, {10, 50}, {90, 50});
    grantRight(teacherId);
    teacher.slot_PButtonToolClear_clicked();
    EXPECT_TRUE(student.IsBoardEmpty());
}

TEST_F(BoardDrawing, AJoinerKeepsWhatWasDrawnWhileTheContentWasOnItsWay)
{
    for (int y = 100; y < 400; ++y)
        drawLine(teacher, {10, y}, {20 + y, y});
    WidgetBlackboard& joiner = enter(joinerId);
    grantRight(studentId);
    student.slot_PButtonPen_clicked(true);
    drawLine(student, {500, 20}, {700, 20});

    // The answer is made now, for somebody who is not there, and reaches the joiner after two more changes.
    sent.clear();
    askForBoard(999);
    const QList<QJsonObject> answer = sent;
    EXPECT_GT(answer.size(), 3) << "a full board goes in several parts";
    // The recorded answer still holds the stroke at y = 20 and lacks the one at y = 60. The joiner
    // hears of both changes before the answer arrives, so it must neither bring the first back nor
    // lose the second.
    student.slot_PButtonRevoke_clicked();
    drawLine(student, {500, 60}, {700, 60});
    for (const QJsonObject& message : answer)
        deliver(message, QString::number(joinerId));

    EXPECT_EQ(look(joiner), look(teacher));
}

TEST_F(BoardDrawing, TheLaserFollowsTheMouseUntilItsOwnerSwitchesItOff)
{
    const QImage empty = look(student);
    QSignalSpy laser(&student, &WidgetBlackboard::signal_Laser);
    teacher.slot_PButtonLaser_clicked(true);
    sendMouse(canvasOf(teacher), QEvent::MouseMove, {200, 300});
    ASSERT_SOON(laser.size() == 1);
    // The reported position lies 24 pixels left of and above the mouse: 200 - 24 = 176 and 300 -
    // 24 = 276.
    EXPECT_EQ(laser.last(), (QVariantList{true, 176, 276}));
    EXPECT_NE(colorAt(student, 200, 300), empty.pixelColor(200, 300));

    // Somebody other than the laser's owner says that it is off, which must change nothing.
    deliver(laserMessage(std::nullopt, joinerId));
    EXPECT_EQ(laser.size(), 1);

    teacher.slot_PButtonPen_clicked(true);
    EXPECT_EQ(sent.last(), (QJsonObject{{"typeId", "305"}, {"content", "0"}, {"sendUserId", "101"}}));
    EXPECT_FALSE(needsSpeakingRight(sent.last()));
    EXPECT_EQ(laser.last().first(), false);
    EXPECT_EQ(look(student), empty);
}

TEST_F(BoardDrawing, SenselessMessagesAreDroppedAndAbsurdNumbersLimited)
{
    drawLine(teacher, {100, 100}, {300, 100});
    const QImage before = look(student);
    // A valid stroke under a new markId, right across the board and away from the first line, so
    // that a variant wrongly accepted would show.
    const QJsonObject stroke = with(with(sent.last(), "markId", "other"), "points", "0,300 800,300");
    const QJsonObject picture = pictureMessage({PictureFile, "a.png", teacherId}, false, teacherId);
    const QJsonObject content = {{"typeId", "109"},
                                 {"sendUserId", "101"},
                                 {"part", "1"},
                                 {"partCount", "1"},
                                 {"content", R"([{"typeId":"200"}])"}};
    // The entries built with with() spoil a message in one field. In the last, a valid size comes
    // before the 7, and the content must be dropped as a whole, not applied up to the bad entry.
    const QJsonObject dropped[] = {
        with(stroke, "points", "1,2 nan,3"),
        with(stroke, "points", 12),
        with(stroke, "markId", QJsonValue()),
        with(stroke, "typeId", "103"), // a text without any
        with(picture, "fileType", "9"),
        with(picture, "fileName", 5),
        with(picture, "fileUploaderUserId", "-1"),
        sizeMessage({0, 600}, teacherId),
        makeMessage(MessageType::Clear, teacherId),
        viewMessage({true, 1, {}}, teacherId), // without a picture
        with(content, "sendUserId", "103"),
        with(content, "part", "2"),
        with(content, "content", R"([{"typeId":"1111","BoardWidth":"200","BoardHeight":"200"}, 7])"),
    };
    for (const QJsonObject& message : dropped) {
        student.slot_McuGraffiti(message);
        EXPECT_TRUE(look(student) == before) << testing::PrintToString(message);
    }

    // These values are limited, not refused: colour 99 becomes the last ink, size -7 still leaves
    // a visible line, and the huge coordinates still give one through (400, 300).
    student.slot_McuGraffiti(
        with(with(with(stroke, "color", "99"), "size", "-7"), "points", "-1e300,300 1e300,300"));
    EXPECT_EQ(colorAt(student, 400, 300), QColor(inkColors.back()));
}

} // namespace
