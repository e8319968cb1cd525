/*
 * Keeps the year and month selectors, the month grid and the confirm button in step. A change of
 * month disables the button, and choosing a day that is in range enables it again. The choice is
 * not sent anywhere on confirming: the dialog ends accepted, and selectedDate and
 * selectedUserIndex give the result.
 */
#include "chat/panel/AccurateCalendarDialog.h"

#include "chat/panel/AccurateCalendarForm.h"
#include "foundation/widgets/MonthGrid.h"

#include <QComboBox>
#include <QPushButton>

AccurateCalendarDialog::AccurateCalendarDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<AccurateCalendarForm>(this))
{
    // QComboBox emits activated only for a choice by the user, so slot_PButtonBackToday_clicked
    // can set both selectors and then show the month once.
    for (QComboBox* selector : {ui->CBoxYear, ui->CBoxMonth})
        connect(selector, qOverload<int>(&QComboBox::activated), this,
                &AccurateCalendarDialog::showSelectedMonth);
    connect(ui->monthGrid, &MonthGrid::dateChosen, this, &AccurateCalendarDialog::slot_bg_buttonClicked);
    connect(ui->PButtonSend, &QPushButton::clicked, this, &AccurateCalendarDialog::on_PButtonSend_clicked);
    for (QPushButton* button : {ui->PButtonCancel, ui->PButtonClose})
        connect(button, &QPushButton::clicked, this, &AccurateCalendarDialog::on_PButtonCancel_clicked);

    slot_PButtonBackToday_clicked();
}

AccurateCalendarDialog::~AccurateCalendarDialog() = default;

void AccurateCalendarDialog::setUsers(const QList<CourseMember>& members)
{
    for (const CourseMember& member : members) {
        const QString* name = DataCenter::instance()->userName(member.userId);
        // A member without a known name is listed by number, not skipped, because
        // selectedUserIndex depends on one entry per member in the given order.
        ui->CBoxUser->addItem(name ? *name : QString::number(member.userId));
    }
}

QDate AccurateCalendarDialog::selectedDate() const
{
    return ui->monthGrid->chosenDate();
}

int AccurateCalendarDialog::selectedUserIndex() const
{
    return ui->CBoxUser->currentIndex();
}

void AccurateCalendarDialog::showSelectedMonth()
{
    ui->monthGrid->showMonth(ui->CBoxYear->currentText().toInt(), ui->CBoxMonth->currentIndex() + 1);
    ui->PButtonSend->setEnabled(false);
}

void AccurateCalendarDialog::slot_bg_buttonClicked(const QDate& date)
{
    // Goes out for a day that is out of range too; only the button depends on the range.
    emit signal_DateSelected(date);
    ui->PButtonSend->setEnabled(ui->monthGrid->isInRange(date));
}

void AccurateCalendarDialog::slot_PButtonBackToday_clicked()
{
    const QDate today = QDate::currentDate();
    const QString year = QString::number(today.year());
    // On a list that cannot be edited, setCurrentText does nothing when no entry matches. If this
    // year is not listed, the comparison below fails and today is not shown, since the grid is
    // then in another year.
    ui->CBoxYear->setCurrentText(year);
    ui->CBoxMonth->setCurrentIndex(today.month() - 1);
    showSelectedMonth();
    if (ui->CBoxYear->currentText() == year)
        ui->monthGrid->showDate(today);
}

void AccurateCalendarDialog::on_PButtonSend_clicked()
{
    emit Signal_ColseShowMask();
    accept();
}

void AccurateCalendarDialog::on_PButtonCancel_clicked()
{
    emit Signal_ColseShowMask();
    reject();
}

void AccurateCalendarDialog::slot_SelfLogin()
{
    reject();
}
