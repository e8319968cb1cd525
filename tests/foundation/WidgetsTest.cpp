/*
 * Exercises the foundation widgets, largely through simulated mouse and keyboard input, and reads
 * back geometry, text, pixels and signals. The free tests build their widgets on the stack, while
 * the crop view tests share a fixture that shows the view and feeds it pictures from a file.
 * Expected positions and sizes follow from the widths, boards and pictures set up in each test, so
 * changing one of those numbers means working out the results again.
 */
#include "foundation/session/Files.h"
#include "foundation/widgets/ElidedWidgets.h"
#include "foundation/widgets/FilterDrag.h"
#include "foundation/widgets/LabelPixmap.h"
#include "foundation/widgets/TextEditZk.h"
#include "foundation/widgets/widgetImageCut.h"
#include "support/Paths.h"
#include "support/Ui.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

TEST(ElidedText, IsCutToLeaveRoomForTwoDots)
{
    // A dot is 2 wide and any other UTF-16 unit 10. "abcde..." is thus 80 - 24 = 56, and with 4
    // more for two dots it fits 60 but not 57.
    const auto widthOf = [](const QString& text) { return 10 * text.size() - 8 * text.count('.'); };
    // "abcdef" is 60 wide and needs 64, so 63 already cuts it. In the emoji row one more unit
    // would still fit (46 + 4 = 50), but it would split a surrogate pair and is left out.
    const struct {
        QString text;
        int width;
        QString shown;
    } cases[] = {{"abcdef", 64, "abcdef"},
                 {"abcdef", 63, "ab..."},
                 {"abcdefghij", 60, "abcde..."},
                 {"abcdefghij", 57, "abcd..."},
                 {"abc", 5, "abc"},
                 {"abcdefghij", 3, "......"},
                 {"a😀😀😀😀😀", 50, "a😀..."},
                 {QString(1'000'000, 'a'), 40, "aaa..."}};
    for (const auto& c : cases)
        EXPECT_EQ(cutToWidth(c.text, c.width, widthOf), c.shown) << c.width;

    PushButtonSubLength button;
    button.setElidedText("一门名字很长很长的课程", 60);
    EXPECT_EQ(button.toolTip(), "一门名字很长很长的课程");
    // Joining text and tool tip shows that a text that fits has no tool tip, not even the one left
    // from the call before.
    button.setElidedText("数学", 200);
    EXPECT_EQ(button.text() + button.toolTip(), "数学");
}

TEST(FilterDrag, MovesTheWindowWithTheLeftButtonWhileEnabled)
{
    QWidget window;
    window.move(100, 100);
    auto* filter = new FilterDrag(&window);
    window.installEventFilter(filter);
    QSignalSpy releases(filter, &FilterDrag::signal_MouseButtonRelease);

    drag(&window, {10, 10}, {40, 30});
    EXPECT_EQ(window.pos(), QPoint(130, 120));

    // Neither the right button nor a disabled filter moves the window, and the one release counted
    // is that of the first drag.
    QTest::mousePress(&window, Qt::RightButton);
    sendMouse(&window, QEvent::MouseMove, {90, 90});
    filter->disableDrag();
    drag(&window, {10, 10}, {40, 30});
    EXPECT_EQ(window.pos(), QPoint(130, 120));
    EXPECT_EQ(releases.size(), 1);
}

TEST(FilterDrag, SnapsABoundedChildBackOverItsViewport)
{
    QWidget viewport;
    viewport.resize(100, 100);
    QWidget picture(&viewport);
    picture.setGeometry(-50, -50, 200, 200);
    picture.installEventFilter(new FilterDrag(&picture, &viewport));
    // Moved by (80, -80) the picture would lie at (30, -130) and uncover the left and bottom of
    // the viewport. It goes back to x = 0 and y = 100 - 200 = -100.
    drag(&picture, {100, 100}, {180, 20});
    EXPECT_EQ(picture.pos(), QPoint(0, -100));
}

TEST(LabelPixmap, FillsItselfAndWritesOverACopyOfThePicture)
{
    LabelPixmap label;
    label.resize(200, 100);
    label.showPixmap({});
    EXPECT_EQ(label.shownPixmap.toImage().pixelColor(199, 99), Qt::black);

    QPixmap red(200, 100);
    red.fill(Qt::red);
    label.overlayText = "老师";
    label.showPixmap(red);
    EXPECT_NE(label.shownPixmap.toImage(), red.toImage());
}

namespace {

class CropView : public testing::Test
{
protected:
    CropView() { view.show(); }

    void load(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        savePicture(image, homePath("picture.png"));
        view.setImage(homePath("picture.png"));
    }

    widgetImageCut view;
    QLabel* picture = child<QLabel>(&view, "labelImage");
};

} // namespace

TEST_F(CropView, KeepsALargePictureCoveringTheView)
{
    load(800, 400);
    // The 800x400 picture is scaled to the height of 300, which makes it 600 wide, and centred
    // over a width of 400: (400 - 600) / 2 = -100.
    EXPECT_EQ(picture->geometry(), QRect(-100, 0, 600, 300));
    drag(picture, {300, 100}, {360, 100});
    EXPECT_EQ(picture->pos(), QPoint(-40, 0));
    // Either drag would uncover an edge, the first by moving x to 80. Unlike the snapping of
    // FilterDrag, such a drag leaves the picture where it was.
    drag(picture, {300, 100}, {420, 100});
    drag(picture, {300, 100}, {300, 140});
    EXPECT_EQ(picture->pos(), QPoint(-40, 0));

    // True shrinks and false enlarges. The covering size is the lower limit, so nothing changes
    // here.
    view.zoom(true);
    EXPECT_EQ(picture->size(), QSize(600, 300));
    for (int step = 0; step < 150; ++step)
        view.zoom(false);
    // Growth stops at twice the covering size and spreads evenly to both sides: -40 - 300 = -340
    // and 0 - 150 = -150. At the 6 pixels of the step below, 100 steps would be enough.
    EXPECT_EQ(picture->geometry(), QRect(-340, -150, 1200, 600));
    view.zoom(true);
    EXPECT_EQ(picture->width(), 1194);
}

TEST_F(CropView, GivesWhatItShowsOrAsksForAPicture)
{
    QSignalSpy posters(&view, &widgetImageCut::signal_PosterSend);
    QSignalSpy uploads(&view, &widgetImageCut::signal_uploadImg);
    load(100, 50);
    sendMouse(picture, QEvent::MouseButtonDblClick, {5, 5});
    ASSERT_EQ(posters.size(), 1);
    const QImage poster = posters[0][0].value<QPixmap>().toImage();
    // A small picture keeps its size and is centred, covering x from 150 to 249. Pixel 140
    // therefore shows the white ground.
    EXPECT_EQ(poster.pixelColor(200, 150), Qt::blue);
    EXPECT_EQ(poster.pixelColor(140, 150), Qt::white);

    // A file that is no picture also removes the one loaded before: zooming and sending then do
    // nothing, and a double click asks for an upload.
    saveFile(homePath("text.png"), "no picture");
    view.setImage(homePath("text.png"));
    view.zoom(false);
    view.sendPoster();
    sendMouse(child(&view, "widgetMain"), QEvent::MouseButtonDblClick, {5, 5});
    EXPECT_EQ(posters.size(), 1);
    EXPECT_EQ(uploads.size(), 1);
}

TEST(BoardTextBox, OpensOnlyWhereALineHasRoom)
{
    // At font 18 a box starts 80 wide, so x = 720 would touch the edge at 800 and is refused,
    // while 719 leaves a pixel. Font 16 is refused even at (10, 10), far from the edges.
    const struct {
        int x, y, font;
        bool opens;
    } cases[] = {{10, 10, 16, false},
                 {720, 10, 18, false},
                 {10, 560, 12, false},
                 {10, 550, 30, false},
                 {719, 10, 18, true}};
    for (const auto& c : cases) {
        TextEditZk box;
        box.setBoardSize(800, 600);
        box.setup(c.x, c.y, c.font);
        EXPECT_EQ(box.isVisible(), c.opens) << c.x << ',' << c.y << ',' << c.font;
    }
}

TEST(BoardTextBox, GrowsToTheEdgesOfTheBoardAndThenReportsIt)
{
    TextEditZk box;
    box.setStyleSheet("font-size:18px;");
    box.setBoardSize(300, 110);
    box.setup(50, 10, 18);
    EXPECT_EQ(box.size(), QSize(80, 33));

    QApplication::clipboard()->setText("pasted");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.toPlainText(), "");

    QSignalSpy over(&box, &TextEditZk::signal_over);
    typeText(&box, "一二三");
    EXPECT_EQ(box.size(), QSize(160, 33));
    // The limit of 100 ends the loop should the signal never come.
    for (int typed = 0; typed < 100 && over.isEmpty(); ++typed)
        typeText(&box, "字");
    EXPECT_EQ(over.size(), 1);
    // The width is all that is left of the board, 300 - 50, and the height stays within 110 - 10 =
    // 100.
    EXPECT_EQ(box.size(), QSize(250, 95));
}
