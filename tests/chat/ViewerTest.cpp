/*
 * Tests the viewer for a single picture, which loads it from the file server and shows it in a
 * label inside a holder. Wheel and mouse events are sent to the widgets, and the results are read
 * from the label's geometry and pixels. The expected sizes follow from the picture's proportions
 * and the holder's limits. Full screen blocks its caller, so those steps run from a Script.
 */
#include "ChatTest.h"

#include "chat/viewer/ShowRawImageDialog.h"
#include "clouddisk/ImageFullScreenDialog.h"
#include "foundation/session/Files.h"
#include "foundation/transfer/DownloadZk.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class Viewer : public ChatTest
{
protected:
    /// Opens a blue picture with a red top left corner, which has to be fetched first.
    void open(const QSize& size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The one red pixel shows which way the picture is turned.
        picture.setPixelColor(0, 0, Qt::red);
        savePicture(picture, serverFile(7, "a.png"));
        dialog.loadImage(room, 7, "a.png");
        dialog.show();
        ASSERT_SOON(!shownPicture().isNull());
    }

    void turnWheel(int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i) {
            // 120 is the angle that Qt reports for one notch of a common mouse wheel.
            QWheelEvent event({}, {}, {}, {0, steps < 0 ? -120 : 120}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&dialog, &event);
        }
    }

    QImage shownPicture() const { return label->pixmap(Qt::ReturnByValue).toImage(); }

    ShowRawImageDialog dialog;
    QLabel* label = child<QLabel>(&dialog, "labelImage");
    QWidget* holder = child(&dialog, "WidgetMain");
};

} // namespace

TEST_F(Viewer, APictureThatFitsTurnsButNeitherZoomsNorMoves)
{
    open({500, 300});
    // The holder is 48 higher than the picture: 300 + 48 here, and 500 + 48 after the quarter
    // turn.
    EXPECT_EQ(holder->size(), QSize(500, 348));
    turnWheel(5);
    drag(label, {10, 10}, {60, 60});
    EXPECT_EQ(label->geometry(), QRect(0, 0, 500, 300));

    click(&dialog, "PButtonRotate");
    EXPECT_EQ(holder->size(), QSize(300, 548));
    // Turned clockwise, the top left corner comes to the top right, at x = 299. Turning back
    // brings it to x = 0 again.
    EXPECT_EQ(shownPicture().pixelColor(299, 0), Qt::red);
    click(&dialog, "pbReverse");
    EXPECT_EQ(shownPicture().pixelColor(0, 0), Qt::red);
}

TEST_F(Viewer, ALargePictureIsFittedZoomedAndDragged)
{
    open({2000, 1500});
    EXPECT_EQ(holder->size(), QSize(939, 599));
    // The height limits the size: 599 * 2000 / 1500 gives 798, and (939 - 798) / 2 gives a left
    // edge of 70.
    EXPECT_EQ(label->geometry(), QRect(70, 0, 798, 599));
    // More notches than are needed, to reach the ends of the zoom: one and a half times the fitted
    // width, 1197, and a tenth of it, 80.
    turnWheel(80);
    EXPECT_EQ(label->width(), 1197);
    turnWheel(-200);
    EXPECT_EQ(label->width(), 80);

    click(&dialog, "PButtonScale");
    // At its own size the picture is centred: (939 - 2000) / 2 gives -530 and (599 - 1500) / 2
    // gives -450.
    EXPECT_EQ(label->geometry(), QRect(-530, -450, 2000, 1500));
    drag(label, {600, 500}, {700, 450});
    EXPECT_EQ(label->pos(), QPoint(-430, -500));
    // The drag would move the label by (700, -1000) to (270, -1500). It is held at 0 and -901,
    // where the picture's edges meet the holder's.
    drag(label, {600, 1000}, {1300, 0});
    EXPECT_EQ(label->pos(), QPoint(0, 599 - 1500)) << "no gap may stay";

    click(&dialog, "PButtonScale");
    EXPECT_EQ(label->size(), QSize(798, 599));
}

TEST_F(Viewer, ASliverOfAPictureKeepsItsToolsInSight)
{
    // Fitted to a width of 939, the height would be less than half a pixel, so rounding down would
    // leave nothing to show. The loop checks the picture lying first and then standing.
    open({4000, 2});
    const QWidget* tools = child(&dialog, "WidgetPictureTool");
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_FALSE(label->size().isEmpty());
        EXPECT_EQ(tools->visibleRegion().boundingRect(), tools->rect());
        click(&dialog, "PButtonRotate");
    }
}

TEST_F(Viewer, FullScreenShowsThePictureUntilEscapeOrALoginElsewhere)
{
    open({400, 100});
    QImage screen;
    Script()
        .then([&] { click(&dialog, "pbImageZoom"); })
        .UNTIL(shown<ImageFullScreenDialog>())
        .then([&] {
            screen = shown<ImageFullScreenDialog>()->grab().toImage();
            QTest::keyClick(shown<ImageFullScreenDialog>(), Qt::Key_Escape);
        })
        .UNTIL(!shown<ImageFullScreenDialog>())
        .run();
    // A picture four times as wide as it is high fills the screen's width, so the left edge is
    // blue at mid-height and black above.
    EXPECT_EQ(screen.pixelColor(5, screen.height() / 2), Qt::blue);
    EXPECT_EQ(screen.pixelColor(5, 5), Qt::black);

    Script()
        .then([&] { click(&dialog, "pbImageZoom"); })
        .UNTIL(shown<ImageFullScreenDialog>())
        .then([&] { dialog.slot_SelfLogin(); })
        .UNTIL(!shown<ImageFullScreenDialog>())
        .run();
}
