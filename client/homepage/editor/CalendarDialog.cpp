/*
 * Joins a month grid with hour and minute boxes into one choice of date and time. A chosen day
 * comes back from the grid through showChosenDate, which updates the labels and decides whether
 * the choice can be confirmed. Turning the month takes that permission away until a day is chosen
 * again.
 */
#include "homepage/editor/CalendarDialog.h"

#include "foundation/widgets/MonthGrid.h"
#include "foundation/widgets/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

CalendarDialog::CalendarDialog(const QPoint& centre, QWidget* parent) : QDialog(parent), ui(this)
{
    makeFrameless(this, this);
    // The form has already given the dialog its fixed size, which centring relies on.
    centerOn(this, centre);

    using Self = CalendarDialog;
    connect(ui.grid, &MonthGrid::dateChosen, this, &Self::showChosenDate);
    connect(ui.pushButtonPrevious, &QPushButton::clicked, this, &Self::on_pushButtonPrevious_clicked);
    connect(ui.pushButtonForward, &QPushButton::clicked, this, &Self::on_pushButtonForward_clicked);
    connect(ui.pushButtonToday, &QPushButton::clicked, this, &Self::slot_PButtonBackToday_clicked);
    connect(ui.PButtonSend, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.PButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.PButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // QDialog emits finished after accept and reject alike, so slot_SelfLogin is covered too.
    connect(this, &QDialog::finished, this, &Self::Signal_ColseShowMask);

    // Comes after the connections, because the date labels are filled only by the slots above.
    setDateTime(QDateTime::currentDateTime());
}

void CalendarDialog::setDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return;
    ui.grid->showDate(dateTime.date());
    ui.spinBoxHour->setValue(dateTime.time().hour());
    ui.spinBoxMinute->setValue(dateTime.time().minute());
}

QString CalendarDialog::selectedDateTimeText() const
{
    // The seconds are dropped: a moment set as 14:05:37 is returned as 14:05:00.
    const QTime time(ui.spinBoxHour->value(), ui.spinBoxMinute->value());
    return ui.grid->chosenDate().toString(Qt::ISODate) + ' ' + time.toString(Qt::ISODate);
}

void CalendarDialog::slot_PButtonBackToday_clicked()
{
    ui.grid->showDate(QDate::currentDate());
}

void CalendarDialog::stepMonth(int months)
{
    // addMonths carries over the year, so December plus 1 is January of the next year.
    const QDate month = ui.grid->shownMonth().addMonths(months);
    ui.grid->showMonth(month.year(), month.month());
    showShownMonth();
    // The user has to click a day of this month, even when the grid has marked today.
    ui.PButtonSend->setEnabled(false);
}

void CalendarDialog::showShownMonth()
{
    ui.labelYearMonth->setText(ui.grid->shownMonth().toString("yyyy年M月"));
}

void CalendarDialog::showChosenDate(const QDate& date)
{
    showShownMonth();
    ui.labelDate->setText(date.toString("yyyy年M月d日"));
    // This also undoes the disabling in stepMonth, once a day in range is chosen.
    ui.PButtonSend->setEnabled(ui.grid->isInRange(date));
}
