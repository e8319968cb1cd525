// The bars, their pop-ups, the hot keys and the system volume.

#include "ClassroomTest.h"

#include "classroom/ToolBars.h"
#include "foundation/audio/VolumeControl.h"
#include "foundation/config/ConfigureManage.h"

#include <QKeyEvent>

namespace {

class Bars : public ClassroomTest
{
protected:
    /// Moves the pointer onto a button and returns the name of the pop-up that is open then.
    QString popUpOver(QWidget* button)
    {
        showBars();
        // sendEvent delivers at once, so the pop-ups can be read right after it without waiting.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        return openPopUps();
    }

    QString openPopUps() const
    {
        // All the names are joined, so two pop-ups open together give two names and fail a
        // comparison with one.
        QStringList names;
        for (const QWidget* popUp :
             {ui().WidgetCut, ui().WidgetPen, ui().WidgetWords, ui().WidgetVolumeControl}) {
            if (popUp->isVisible())
                names << popUp->objectName();
        }
        return names.join(' ');
    }
};

TEST_F(Bars, ComeWhileThePointerMovesCentredBesideTheSideList)
{
    enter(seed::teacher);
    // The fixed size makes the positions below exact.
    window->setFixedSize(1367, 768);
    fire("tDuration");
    fire("tDuration");
    EXPECT_TRUE(ui().WidgetTopUnder->isHidden());

    // A position other than the last one seen counts as movement, so the real pointer need not
    // move.
    window->findChild<ToolBars*>()->watchCursor(QCursor::pos() + QPoint(1, 1));
    EXPECT_TRUE(ui().WidgetTopUnder->isVisible() && ui().widgetBottomUnder->isVisible());
    // The bottom bar is 40 pixels high: 768 - 40 = 728. Showing the side list, 250 pixels wide,
    // moves the centre by half of that, so the top bar goes from 190 to 190 + 125 = 315.
    EXPECT_EQ(ui().WidgetTopUnder->pos(), QPoint(190, 0));
    EXPECT_EQ(ui().widgetBottomUnder->pos(), QPoint(200, 728));

    ui().WidgetMediaAll->show();
    showBars();
    EXPECT_EQ(ui().WidgetTopUnder->x(), 315);

    fire("TTopBottom"); // The pointer is not where it was last seen.
    EXPECT_TRUE(ui().WidgetTopUnder->isVisible());
    // This time the pointer is where the last firing found it, so both bars go away.
    fire("TTopBottom");
    EXPECT_TRUE(ui().WidgetTopUnder->isHidden() && ui().widgetBottomUnder->isHidden());
}

TEST_F(Bars, TakeTheClicksOnThemselvesAndNoneBesideThem)
{
    giveClass();
    const auto isHitAt = [&](const QWidget* bar, int x) {
        // childAt names the widget a click would reach. The pixels 0 and width - 1 must belong to
        // the bar, while -1 and width must fall through to what lies beside it.
        const QWidget* hit = window->childAt(bar->mapTo(window.get(), QPoint(x, 20)));
        return bar->parentWidget()->isAncestorOf(hit);
    };
    // The scene changes the bottom bar's width.
    for (int scene = 0; scene < 2; ++scene) {
        // Two rounds change the scene and change it back, so both widths are tried. The button is
        // enabled again when the change is complete, and the layout must settle before positions
        // are read.
        clickOnBar(ui().PButtonMode);
        ASSERT_SOON(ui().PButtonMode->isEnabled());
        showBars();
        settle();
        const QWidget* bar = ui().WidgetBottom;
        EXPECT_TRUE(isHitAt(bar, 0) && isHitAt(bar, bar->width() - 1));
        EXPECT_FALSE(isHitAt(bar, -1) || isHitAt(bar, bar->width()));
    }
}

TEST_F(Bars, APopUpOpensOverItsToolAndClosesByItself)
{
    giveClass();
    // The pen's pop-up opens only while the pen is the chosen tool; the one for cutting opens
    // without being chosen.
    ui().PButtonPen->setChecked(false);
    EXPECT_EQ(popUpOver(ui().PButtonPen), "");
    EXPECT_EQ(popUpOver(ui().PButtonCut), "WidgetCut");
    clickOnBar(ui().PButtonPen);
    EXPECT_EQ(popUpOver(ui().PButtonPen), "WidgetPen");

    // The pop-up is 120 pixels high and stands directly on the 40 pixels of the bar. Its left edge
    // is 61 pixels left of the point 12 pixels inside the button.
    const QPoint tool = ui().PButtonPen->mapTo(window.get(), QPoint(12, 0));
    EXPECT_EQ(ui().WidgetPen->pos(), QPoint(tool.x() - 61, window->height() - 40 - 120));

    // There are three ways to close it: choosing a colour, its own timer, and the bars going away.
    click(ui().PButtonPenColor[0]);
    EXPECT_EQ(openPopUps(), "");
    popUpOver(ui().PButtonPen);
    fire("TControlHide");
    EXPECT_EQ(openPopUps(), "");
    popUpOver(ui().PButtonPen);
    fire("TTopBottom");
    EXPECT_EQ(openPopUps(), "");
}

TEST_F(Bars, TheHandCounterOpensTheParticipantList)
{
    giveClass();
    Script().then([&] { clickOnBar(ui().LabelHandup); }).UNTIL(window->userList().isVisible()).run();
}

TEST_F(Bars, TheUsersHotKeysReplaceTheDefaults)
{
    // The record is written before the window opens, so that the window finds it when it sets up
    // its shortcuts.
    configuration().writeHotKeyRecord("Return", "Ctrl+U", "Ctrl+K", "0");
    open(seed::teacher);
    EXPECT_EQ(ui().PButtonRevoke->shortcut().toString(), "Ctrl+U");
    EXPECT_EQ(ui().PButtonClear->shortcut().toString(), "Ctrl+K");
}

TEST_F(Bars, AShortcutWorksWhileTheBarIsAwayButOnlyForAToolOnOffer)
{
    // The key goes to the window and not to the button, which may be hidden with its bar.
    const auto pressCtrlL = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
        QApplication::sendEvent(window.get(), &key);
    };
    enter(seed::teacher);
    pressCtrlL();
    EXPECT_FALSE(ui().PButtonLaser->isChecked());

    giveClass();
    // This sends the bars away, so the shortcut has to work without a visible button. Before the
    // class started the laser was not on offer, and the same keys did nothing.
    fire("TTopBottom");
    pressCtrlL();
    EXPECT_TRUE(ui().PButtonLaser->isChecked());
}

TEST_F(Bars, TheVolumeControlsAreTheSystems)
{
    plugInSound();
    VolumeControl& volume = *VolumeControl::instance();
    // The system's volume is set before the window opens, so the slider must have read it from
    // there. One step of difference is allowed for rounding.
    ASSERT_TRUE(volume.SetMasterVolume(50));
    enter(seed::student1);
    EXPECT_NEAR(ui().verticalSlider->value(), 50, 1);

    EXPECT_EQ(popUpOver(ui().pbMute), "WidgetVolumeControl");
    ui().verticalSlider->setValue(20);
    // SetMasterVolume takes percent but GetMasterVolume returns a fraction, so 20 on the slider
    // reads as 0.2.
    EXPECT_NEAR(volume.GetMasterVolume(), 0.2, 0.01);

    // While the sound is muted, the pointer on the button opens no volume control.
    clickOnBar(ui().pbMute);
    EXPECT_TRUE(volume.GetMute());
    EXPECT_EQ(popUpOver(ui().pbMute), "");
}

} // namespace
