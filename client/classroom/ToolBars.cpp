/*
 * Shows both bars when the pointer moves and hides them, with their pop-ups, after five seconds of
 * rest. Pointer positions arrive through watchCursor, which remembers the last one; a change
 * restarts the timer, places the bars and shows them. Pop-ups open one at a time above their
 * button and start a timer of their own. Key presses are matched against the buttons' shortcuts
 * and become clicks.
 */
#include "classroom/ToolBars.h"

#include "classroom/ClassroomForm.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int shownMs = 5000;

struct AnchoredPopUp {
    QWidget* popUp;
    QWidget* button;
};

AnchoredPopUp widgetsOf(const ClassroomForm& ui, ToolBars::PopUp kind)
{
    switch (kind) {
    case ToolBars::PopUp::Cut:
        return {ui.WidgetCut, ui.PButtonCut};
    case ToolBars::PopUp::Pen:
        return {ui.WidgetPen, ui.PButtonPen};
    case ToolBars::PopUp::Words:
        return {ui.WidgetWords, ui.PButtonWords};
    case ToolBars::PopUp::Volume:
        break;
    }
    return {ui.WidgetVolumeControl, ui.pbMute};
}

/// A group without a button would still take its share of the bar's spacing.
void hideIfEmpty(QWidget* group)
{
    const auto buttons = group->findChildren<QPushButton*>();
    // isHidden tells a button's own state. isVisible would be false for all of them while the
    // carrier is hidden, which it can be when the bars are placed.
    group->setHidden(std::all_of(buttons.begin(), buttons.end(), std::mem_fn(&QWidget::isHidden)));
}

} // namespace

ToolBars::ToolBars(const ClassroomForm& form, QWidget* window) : QObject(window), ui(form), m_window(window)
{
    TTopBottom.setObjectName("TTopBottom");
    TControlHide.setObjectName("TControlHide");
    for (QTimer* timer : {&TTopBottom, &TControlHide}) {
        timer->setSingleShot(true);
        timer->setInterval(shownMs);
    }
    connect(&TTopBottom, &QTimer::timeout, this, &ToolBars::slot_TTopBottom_timeout);
    connect(&TControlHide, &QTimer::timeout, this, &ToolBars::slot_TControlHide_timeout);
}

void ToolBars::watchCursor(const QPoint& position)
{
    // The first position is only remembered; the bars appear from the first change on.
    if (m_lastCursor && *m_lastCursor != position)
        slot_mouse_move_event();
    m_lastCursor = position;
}

void ToolBars::slot_mouse_move_event()
{
    // Starting a running timer begins its five seconds anew.
    TTopBottom.start();
    // Placed before being shown, so the bars do not appear at an old spot and jump.
    SetTopBottomPosition();
    setAllVisible({ui.WidgetTopUnder, ui.widgetBottomUnder}, true);
}

void ToolBars::slot_TTopBottom_timeout()
{
    // A pointer that has set off since the last look must not lose the button that it is heading for.
    if (const QPoint cursor = QCursor::pos(); m_lastCursor && *m_lastCursor != cursor)
        return watchCursor(cursor);

    setAllVisible({ui.WidgetTopUnder, ui.widgetBottomUnder}, false);
    hidePopUps();
}

void ToolBars::SetTopBottomPosition()
{
    hideIfEmpty(ui.WidgetBottomOpetate_1);

    const int left = ui.WidgetMediaAll->isHidden() ? 0 : ClassroomForm::sideListWidth;
    const auto centre = [&](QWidget* bar, int y) {
        // With a side list of 200 in a window of 1200, a 987 wide carrier lands at 200 + 13 / 2 =
        // 206.
        bar->move(left + (m_window->width() - left - bar->width()) / 2, y);
    };
    centre(ui.WidgetTopUnder, 0);
    centre(ui.widgetBottomUnder, m_window->height() - ClassroomForm::barHeight);
}

void ToolBars::ShowControlWidget(PopUp kind)
{
    // Closes the others first, so at most one pop-up is open.
    hidePopUps();
    TControlHide.start();

    const auto [popUp, button] = widgetsOf(ui, kind);
    // A 24 wide button at x = 600 has its middle at 612, so a 100 wide pop-up starts at 562, its
    // lower edge on the bar's top.
    const int middle = button->mapTo(m_window, QPoint()).x() + button->width() / 2;
    popUp->move(middle - popUp->width() / 2, ui.widgetBottomUnder->y() - popUp->height());
    popUp->show();
}

void ToolBars::hidePopUps()
{
    setAllVisible({ui.WidgetCut, ui.WidgetPen, ui.WidgetWords, ui.WidgetVolumeControl}, false);
}

bool ToolBars::clickToolFor(const QKeyEvent& key)
{
    // The keypad flag is dropped, so a keypad key equals its twin on the main block.
    const QKeySequence pressed(key.key() | int(key.modifiers() & ~Qt::KeypadModifier));
    // An empty sequence would equal the shortcut of every button that has none.
    if (pressed.isEmpty())
        return false;

    for (QPushButton* button :
         ui.WidgetBottom->findChildren<QPushButton*>() + ui.WidgetCut->findChildren<QPushButton*>()) {
        // The buttons in WidgetCut count as available when the button that opens it is, even while
        // the pop-up is closed.
        const QWidget* tool = button->parent() == ui.WidgetCut ? ui.PButtonCut : button;
        // Visibility is asked relative to the carrier, so shortcuts work while the bars are
        // hidden, but not for a tool hidden itself or with its group.
        if (button->shortcut() == pressed && tool->isEnabled() && tool->isVisibleTo(ui.widgetBottomUnder)) {
            button->click();
            return true;
        }
    }
    return false;
}
