/*
 * Builds the date and time picker from the top down: title bar, month row, day grid, time row and
 * the two closing buttons. The constructor places the frame and the grid and calls one builder for
 * each row. All positions are fixed pixels relative to the parent widget, so moving the panel
 * moves its contents along. The only behaviour set here is limits and default buttons; signals are
 * connected by the dialog.
 */
#include "homepage/editor/CalendarForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/MonthGrid.h"
#include "foundation/widgets/Style.h"
#include "homepage/Looks.h"

#include <QPushButton>
#include <QSpinBox>

namespace {

// The border of pushButtonToday spells out the same colour and has to be changed together with
// this.
const char accent[] = "#2d9dff";

} // namespace

CalendarForm::CalendarForm(QWidget* dialog)
{
    dialog->setObjectName("CalendarDialog");
    dialog->setWindowTitle("日历");
    dialog->setFixedSize(301, 395);

    QWidget* frame = place(dialog, "widgetSide", dialog->rect());
    frame->setStyleSheet(style::rule("#widgetSide", style::picture(":/res/Calendar/candel_background.png")));

    QWidget* titleBar = place(frame, "WidgetTop", {22, 13, 258, 32});
    titleBar->setStyleSheet(style::rule("#WidgetTop", style::titleBar("#4a4b52", 4)));
    styled(place<QLabel>(titleBar, "LabelChooseNumber", {14, 0, 100, 32}, "日历"), style::text(12, "white"));
    PButtonClose = place<QPushButton>(titleBar, "PButtonClose", {232, 8, 16, 16}, "×");
    styleTitleButton(PButtonClose, 18, "white");

    // Starts at 45, right where the title bar ends: 13 + 32.
    QWidget* panel = place(frame, "widget", {22, 45, 258, 321});
    buildMonthRow(panel);
    grid = new MonthGrid(MonthGrid::Range::TodayAndLater, 21, 12, panel);
    // Fills the heights from 40 to 236, between the month row, which ends at 33, and the time row,
    // which starts at 244.
    grid->setGeometry(7, 40, 245, 196);
    buildTimeRow(panel);

    PButtonCancel = place<QPushButton>(panel, "PButtonCancel", {47, 281, 70, 26}, "取消");
    PButtonCancel->setStyleSheet(style::filledButton("#666666", 12));
    PButtonSend = place<QPushButton>(panel, "PButtonSend", {141, 281, 70, 26}, "确定");
    // The added rule greys the button while it is disabled, that is while the shown day cannot be
    // confirmed.
    PButtonSend->setStyleSheet(style::primaryButton(12) +
                               style::rule("QAbstractButton:disabled", "background:#666666;"));

    // Stands last, when all buttons of the panel exist.
    clearAutoDefaults(panel); // Enter in the hour or minute must not turn the month
}

void CalendarForm::buildMonthRow(QWidget* panel)
{
    pushButtonPrevious = place<QPushButton>(panel, "pushButtonPrevious", {14, 12, 20, 20}, "<");
    pushButtonForward = place<QPushButton>(panel, "pushButtonForward", {124, 12, 20, 20}, ">");
    for (QPushButton* arrow : {pushButtonPrevious, pushButtonForward})
        arrow->setStyleSheet(style::textButton(18, accent));

    // Fits exactly between the arrows: the left one ends at 34, and 34 + 90 = 124 is where the
    // right one starts.
    labelYearMonth =
        styled(place<QLabel>(panel, "labelYearMonth", {34, 12, 90, 20}), style::text(12, accent));
    labelYearMonth->setAlignment(Qt::AlignCenter);

    pushButtonToday = place<QPushButton>(panel, "pushButtonToday", {182, 11, 62, 22}, "今天");
    pushButtonToday->setStyleSheet(
        style::text(12, accent) +
        "background:white;border:1px solid #2d9dff;border-radius:3px;outline:none;");
}

void CalendarForm::buildTimeRow(QWidget* panel)
{
    labelDate = styled(place<QLabel>(panel, "labelDate", {17, 244, 100, 20}), style::text(12, accent));

    // Adds a number box and its unit, 5 pixels apart: the hour box covers 136 to 168 and its unit
    // starts at 136 + 37 = 173.
    const auto addField = [panel](const QString& name, int left, int maximum, const QString& unit) {
        auto* box = place<QSpinBox>(panel, name, {left, 244, 32, 20});
        // The minimum stays at 0, the default of QSpinBox. With 23 and 59 as maxima, the two
        // values always form a valid QTime.
        box->setMaximum(maximum);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(style::rule("QSpinBox", style::text(12, "#373737") +
                                                       "border:1px solid #dedede;border-radius:2px;"));
        styled(place<QLabel>(panel, {}, {left + 37, 244, 16, 20}, unit), style::text(12, "#373737"));
        return box;
    };
    spinBoxHour = addField("spinBoxHour", 136, 23, "时");
    spinBoxMinute = addField("spinBoxMinute", 194, 59, "分");
}
