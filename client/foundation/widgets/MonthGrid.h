// The days of one month as six weeks of buttons, Monday first, for the two calendar dialogs.
#pragma once

#include <QDate>
#include <QWidget>

class QButtonGroup;

/// The weekday of a date, 1 for Monday to 7 for Sunday.
int weekdayOf(int year, int month, int day);
/// 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);

/// Its children are named "WidgetWeek", "LabelWeek_1…7", "WidgetDay_1…6" and "PButtonDay_1…42". The header
/// and the six rows share the grid's height evenly.
class MonthGrid : public QWidget
{
    Q_OBJECT

public:
    enum class Range { TodayAndLater, TodayAndEarlier };

    MonthGrid(Range range, int cellSize, int fontPixels, QWidget* parent = nullptr);

    /// Shows that month. Today is chosen when it lies in it; otherwise no cell is checked.
    void showMonth(int year, int month);
    /// Shows the date's month and chooses the date, even one that the user could not have clicked.
    void showDate(const QDate& date);

    /// The first day of the month shown.
    QDate shownMonth() const { return m_month; }
    /// The date last chosen, which may lie in another month than the one shown.
    QDate chosenDate() const { return m_chosen; }
    bool isInRange(const QDate& date) const;

signals:
    /// By a click, by `showDate`, or by `showMonth` finding today.
    void dateChosen(const QDate& date);

private:
    QDate dateOfCell(int cell) const;
    void fillMonthGrid();
    void choose(const QDate& date);

    Range m_range;
    QButtonGroup* m_cells;
    QDate m_month;
    QDate m_chosen;
};
