/*
 * Checks pictures and document pages on the board: sharing, turning, dragging, paging, and what
 * happens when a transfer fails or the class ends. A shared picture shows on the teacher's board
 * at once but reaches the others only after its upload, and a receiving board downloads it before
 * it handles the messages behind it. Checks that depend on a transfer therefore wait, while those
 * on marks and views follow directly.
 */
#include "BoardRoom.h"

#include "foundation/net/Service.h"
#include "support/Paths.h"

#include <QDirIterator>
#include <QSignalSpy>

using namespace board;

namespace {

using BoardPicture = BoardRoom;

const QColor red = inkColors[4];

TEST_F(BoardPicture, MarksStayOnTheirSpotWhenThePictureIsTurnedEnlargedAndDragged)
{
    QSignalSpy shown(&teacher, &WidgetBlackboard::signal_PictureIfCanNotOriginal);
    QSignalSpy enabled(&teacher, &WidgetBlackboard::signal_GraffitiOperateIfEnable);
    teacher.slot_PButtonSharePicture_clicked(makePicture("wide.png", {1600, 1200}, Qt::cyan));
    EXPECT_EQ(colorAt(teacher, 400, 300), Qt::cyan) << "shown before it is uploaded";
    drawLine(teacher, {0, 0}, {50, 50});
    // Drawing is disabled during the upload, so this line leaves no message. The two values of
    // enabled below are the start and the end of that pause.
    EXPECT_TRUE(sent.isEmpty());

    ASSERT_SOON(student.GetPictureShowMode() == FitScaled);
    EXPECT_EQ(sent, QList{pictureMessage({PictureFile, student.GetCurrentFileName(), teacherId}, false,
                                         teacherId)});
    EXPECT_EQ(shown, (QList<QVariantList>{{false}}));
    EXPECT_EQ(enabled, (QList<QVariantList>{{false}, {true}}));

    teacher.slot_BGPenWidth_buttonReleased(3);
    drawLine(teacher, {500, 100}, {500, 100});

    teacher.slot_PButtonAdaptOriginal_clicked(true); // twice as large, seen from the top
    EXPECT_EQ(student.GetPictureShowMode(), OriginalSize);
    // At full size the board shows the middle 800 of 1600 pixels, from x = 400. The dot at (500,
    // 100) is picture pixel (1000, 200), hence (600, 200) on the board.
    EXPECT_EQ(colorAt(student, 600, 200), red);
    teacher.slot_PButtonDrag_clicked(true);
    drawLine(teacher, {400, 300}, {300, 250});
    // The drag moved everything by (-100, -50).
    EXPECT_EQ(colorAt(student, 500, 150), red);
    drawLine(teacher, {0, 0}, {790, 590});
    EXPECT_EQ(colorAt(student, 1, 1), Qt::cyan) << "not dragged off the board";

    WidgetBlackboard& joiner = enter(joinerId);
    askForBoard(joinerId);
    EXPECT_SOON(look(joiner) == look(teacher));

    teacher.slot_PButtonAdaptOriginal_clicked(false);
    teacher.slot_PButtonRotate_clicked(); // three quarters as large, to fit upright
    // Upright, the picture is scaled by 600 / 1600 = 0.375 instead of 0.5. The dot lay (100, -200)
    // from the centre; a clockwise turn makes that (200, 100), three quarters of it is (150, 75),
    // and the centre is (400, 300).
    EXPECT_EQ(colorAt(student, 550, 375), red);

    teacher.slot_PButtonBlackWhite_clicked();
    EXPECT_TRUE(student.IsBoardEmpty());
    EXPECT_EQ(student.GetCurrentFileName(), "");
}

TEST_F(BoardPicture, ATurnCanMakeAPictureTooLargeForTheBoard)
{
    QSignalSpy shown(&teacher, &WidgetBlackboard::signal_PictureIfCanNotOriginal);
    teacher.slot_Screenshot(makePicture("strip.jpg", {700, 100}, Qt::cyan));
    ASSERT_SOON(shown.size() == 1);
    EXPECT_TRUE(teacher.GetCurrentFileName().endsWith(".jpg"));
    teacher.slot_PButtonRotate_clicked();
    teacher.slot_PButtonRotate_clicked();
    // True means that the picture fits at its own size. 700 x 100 does, 100 x 700 is higher than
    // the board's 600, and the second turn makes it fit again.
    EXPECT_EQ(shown, (QList<QVariantList>{{true}, {false}, {true}}));
}

TEST_F(BoardPicture, MessagesWaitForADownloadAndPagesKeepTheirMarks)
{
    PictureRef document = storeDocument({Qt::yellow, Qt::cyan}, {400, 300});
    QSignalSpy paged(&teacher, &WidgetBlackboard::signal_TeachingPlanComplete);
    putOnBoard(pictureMessage(document, false, teacherId));
    ASSERT_SOON(teacher.currentPage() == 1);
    drawLine(teacher, {300, 300}, {500, 300});

    // The joiner's picture message is followed at once by the stroke, which must not be lost under it.
    WidgetBlackboard& joiner = enter(joinerId);
    askForBoard(joinerId);
    // Still no page, so the download is under way and the stroke has to wait for it.
    EXPECT_EQ(joiner.currentPage(), 0);
    ASSERT_SOON(joiner.currentPage() == 1);
    EXPECT_EQ(colorAt(joiner, 400, 300), red);
    EXPECT_EQ(joiner.GetCurrentFileName(), "my-lesson-1.png");
    EXPECT_EQ(joiner.pageCount(), 2);

    document.page = 99;
    putOnBoard(pictureMessage(document, false, teacherId));
    // Page 99 of 2 is limited to the last page.
    ASSERT_SOON(student.currentPage() == 2 && teacher.currentPage() == 2);
    EXPECT_EQ(colorAt(student, 400, 300), Qt::cyan);
    teacher.slot_PButtonToolClear_clicked();

    document.page = 1;
    putOnBoard(pictureMessage(document, false, teacherId));
    // The clearing touched page 2 only. Page 1 has been loaded before, so it is back without a
    // wait.
    EXPECT_EQ(colorAt(student, 400, 300), red);
    // One signal for each page shown; the second value is true only when the document is first
    // opened.
    EXPECT_EQ(paged, (QList<QVariantList>{{true, true}, {true, false}, {true, false}}));
}

TEST_F(BoardPicture, AFailedDownloadIsToldAndHoldsNothingUp)
{
    drawLine(teacher, {100, 100}, {300, 100});
    const QJsonObject stroke = sent.last();
    // The second name would, from the board's folder, lead to a picture that is there.
    makePicture("private.png", {800, 600}, Qt::cyan);
    for (const QString& name : {QString("missing.png"), QString("../").repeated(7) + "private.png"}) {
        student.slot_McuGraffiti(pictureMessage({PictureFile, name, teacherId}, false, teacherId));
        student.slot_McuGraffiti(stroke);
        // The name becomes current even though the download failed. That ends the wait, and the
        // stroke queued behind it is drawn.
        ASSERT_SOON(student.GetCurrentFileName() == name);
        EXPECT_EQ(toastText(), "图片下载失败");
        EXPECT_EQ(colorAt(student, 200, 100), red);
        EXPECT_NE(colorAt(student, 10, 10), Qt::cyan);
    }
}

TEST_F(BoardPicture, AFailedShareLeavesTheBoardAsTheOthersSeeIt)
{
    drawLine(teacher, {100, 100}, {300, 100});
    sent.clear();
    teacher.slot_PButtonSharePicture_clicked(sourcePath("CMakeLists.txt"));
    EXPECT_EQ(toastText(), "图片加载失败");

    server.stop();
    teacher.slot_PButtonSharePicture_clicked(makePicture("lost.png", {800, 600}, Qt::cyan));
    ASSERT_TRUE(waitUntil([] { return toastText() == "图片上传失败"; }, 2 * patienceMs));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(look(teacher), look(student));
    // Drawing works with the server stopped, since the fixture passes messages straight from board
    // to board.
    drawLine(teacher, {100, 200}, {300, 200});
    EXPECT_EQ(colorAt(student, 200, 200), red);
}

TEST_F(BoardPicture, ACloudPictureIsFetchedOverHttpOnlyAndShared)
{
    // The file exists and is a valid picture, so only its scheme can be the reason for the
    // refusal.
    teacher.slot_CloudPicture("file://" + makePicture("local.png", {50, 50}, Qt::cyan));
    ASSERT_SOON(toastText() == "图片加载失败");
    EXPECT_TRUE(teacher.IsBoardEmpty());

    teacher.slot_CloudPicture(uploadUrl() + seed::openCourse.ciCoverImg);
    ASSERT_SOON(student.GetCurrentFileType() == PictureFile);
    EXPECT_EQ(look(student), look(teacher));
}

TEST_F(BoardPicture, TheEndOfTheClassDropsWhatStillWaits)
{
    QSignalSpy enabled(&teacher, &WidgetBlackboard::signal_GraffitiOperateIfEnable);
    teacher.slot_PButtonSharePicture_clicked(makePicture("late.png", {800, 600}, Qt::cyan));
    teacher.slot_McuGraffiti(pictureMessage({PictureFile, "queued.png", teacherId}, false, teacherId));
    teacher.GraffitiInitAgain();
    EXPECT_TRUE(teacher.IsBoardEmpty());
    EXPECT_EQ(enabled, (QList<QVariantList>{{false}, {true}}));

    teacher.slot_PButtonSharePicture_clicked(makePicture("next.png", {800, 600}, Qt::yellow));
    ASSERT_SOON(student.GetCurrentFileType() == PictureFile);
    // Neither the abandoned upload nor the queued message may add anything: the one message is
    // that of next.png.
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(colorAt(student, 400, 300), Qt::yellow);

    // This destroys the boards behind the teacher and student references, so nothing may use them
    // afterwards.
    boards.clear();
    EXPECT_FALSE(
        QDirIterator(session().appDataDir + "graffiti_temp", QDir::Files, QDirIterator::Subdirectories)
            .hasNext());
}

} // namespace
