// The widgets of the date and time picker.
#pragma once

// Holds the picker's widgets for the dialog to connect and read. The pointers have no initial
// value; the constructor and its two private builders set every one of them.
class MonthGrid;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

class CalendarForm
{
public:
    explicit CalendarForm(QWidget* dialog);

    QPushButton* PButtonClose;
    QPushButton* pushButtonPrevious;
    QLabel* labelYearMonth;
    QPushButton* pushButtonForward;
    QPushButton* pushButtonToday;
    MonthGrid* grid;
    QLabel* labelDate;
    QSpinBox* spinBoxHour;
    QSpinBox* spinBoxMinute;
    QPushButton* PButtonCancel;
    QPushButton* PButtonSend;

private:
    void buildMonthRow(QWidget* panel);
    void buildTimeRow(QWidget* panel);
};
