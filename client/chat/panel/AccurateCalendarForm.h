/*
 * Holds the pointers through which the dialog's code connects, fills and reads the widgets that
 * the constructor creates.
 */
#pragma once

class MonthGrid;
class QComboBox;
class QPushButton;
class QWidget;

/// The widgets of the chat's date filter.
struct AccurateCalendarForm {
    explicit AccurateCalendarForm(QWidget* dialog);

    QPushButton* PButtonClose;
    QComboBox* CBoxUser;
    QComboBox* CBoxYear;
    QComboBox* CBoxMonth;
    MonthGrid* monthGrid;
    QPushButton* PButtonCancel;
    QPushButton* PButtonSend;
};
