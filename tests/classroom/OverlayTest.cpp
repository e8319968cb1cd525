// The two windows that lie over the desktop: the screenshot overlay and the desktop-sharing bar.
#include "classroom/sharing/ClassOutScreenshot.h"
#include "classroom/sharing/DialogDesktopSharing.h"
#include "classroom/sharing/ScreenshotRules.h"
#include "foundation/session/Files.h"
#include "support/Paths.h"
#include "support/Ui.h"
#include "support/Wait.h"

#include <QDateTime>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

class ScreenshotOverlay : public testing::Test
{
protected:
    ScreenshotOverlay() { overlay.cover({800, 600}); }

    ClassOutScreenshot overlay;
    QSignalSpy pictures{&overlay, &ClassOutScreenshot::signal_Screenshot};
    QSignalSpy endings{&overlay, &ClassOutScreenshot::signal_Ended};
};

} // namespace

TEST(ScreenshotRules, ToolBarStaysNearTheSelectionAndOnTheScreen)
{
    const struct {
        QRect selection;
        QPoint bar;
    } cases[] = {
        {{500, 100, 300, 200}, {400, 300}},                                     // below, flush right
        {{20, 100, 100, 200}, {20, 300}},                                       // no room to the left
        {{100, 500, 600, 270}, {300, 732}},                                     // inside the lower edge
        {{100, 500, 200, 270}, {100, 732}}, {{900, 700, 100, 100}, {600, 762}}, // the screen's last corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolBarPosition(c.selection, {400, 38}, {1000, 800}), c.bar);
}

TEST(ScreenshotRules, TwoInOneSecondGetDifferentNames)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    const QString first = unusedScreenshotPath(homePath("shots/"), now);
    EXPECT_EQ(first, homePath("shots/1700000000.png"));
    ASSERT_TRUE(saveFile(first, "picture"));
    EXPECT_NE(unusedScreenshotPath(homePath("shots/"), now), first);
}

TEST_F(ScreenshotOverlay, ReportsTheConfirmedSelectionOnceItHasGone)
{
    drag(&overlay, {700, 100}, {900, 250});
    EXPECT_EQ(textOf(&overlay, "labelResolution"), "100*150");
    click(&overlay, "CBoxSave");
    click(&overlay, "PButtonOk");
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_TRUE(pictures.isEmpty());

    ASSERT_SOON(!endings.isEmpty());
    EXPECT_EQ(pictures, (QList<QVariantList>{{QRect(700, 100, 100, 150), true, true}}));
}

TEST_F(ScreenshotOverlay, ASelectionDraggedBackwardsCannotBeConfirmed)
{
    drag(&overlay, {300, 300}, {100, 400});
    EXPECT_FALSE(child(&overlay, "WidgetOperate")->isVisible());
    QTest::keyClick(&overlay, Qt::Key_Return);
    EXPECT_TRUE(overlay.isVisible());

    sendMouse(&overlay, QEvent::MouseButtonPress, {10, 10});
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_EQ(endings.size(), 1);
    EXPECT_TRUE(pictures.isEmpty());
}

TEST(DesktopSharingBar, DrawsWithTheChosenPenAndStartsEmptyEachTime)
{
    DialogDesktopSharing bar;
    bar.CenterToolBar();
    bar.show();
    const auto colourAt = [&](int x, int y) { return bar.grab().toImage().pixelColor(x, y); };

    click(&bar, "pushButton_PenEnable");
    EXPECT_EQ(bar.size(), bar.screen()->availableSize());
    click(&bar, "pushButtonSize_4");
    drag(&bar, {100, 100}, {200, 100});
    click(&bar, "pushButtonColor_3");
    drag(&bar, {100, 200}, {200, 200});
    EXPECT_EQ(colourAt(150, 101), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(150, 201), QColor(0, 151, 240));

    click(&bar, "pushButton_PenEnable");
    EXPECT_EQ(bar.size(), QSize(490, 30));
    click(&bar, "pushButton_PenEnable");
    EXPECT_EQ(colourAt(150, 101).alpha(), 1);

    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_TRUE(bar.isVisible());
    click(&bar, "PButtonClose");
    EXPECT_FALSE(bar.isVisible());
}
