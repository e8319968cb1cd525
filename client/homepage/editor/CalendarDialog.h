// Picks the begin or the end of a course: a day from today on, an hour and a minute.
#pragma once

#include "homepage/editor/CalendarForm.h"

#include <QDialog>

class CalendarDialog : public QDialog
{
    Q_OBJECT

public:
    /// Opens on the present moment.
    explicit CalendarDialog(const QPoint& centre, QWidget* parent = nullptr);

    /// A moment before today is shown, but cannot be confirmed. An invalid one changes nothing.
    void setDateTime(const QDateTime& dateTime);
    /// As "yyyy-MM-dd hh:mm:ss", with no seconds.
    QString selectedDateTimeText() const;
    void slot_SelfLogin() { reject(); }

signals:
    /// The dialog is closing, one way or the other.
    void Signal_ColseShowMask();

private:
    void on_pushButtonPrevious_clicked() { stepMonth(-1); }
    void on_pushButtonForward_clicked() { stepMonth(1); }
    void slot_PButtonBackToday_clicked();
    void stepMonth(int months);
    void showShownMonth();
    void showChosenDate(const QDate& date);

    CalendarForm ui;
};
