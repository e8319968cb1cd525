#include "foundation/widgets/MonthGrid.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int daysInWeek = 7;
constexpr int weeksShown = 6;

const char gridStyle[] = R"(
    QLabel { font: %1px "黑体"; color: #373737; background: transparent; }
    QPushButton { font: %1px "黑体"; color: #373737; background: transparent; border: none; padding: 0; }
    QPushButton:enabled { border-image: url(:/res/home_page/course_calendar/白.png); }
    QPushButton:hover { border-image: url(:/res/home_page/course_calendar/淡.png); }
    QPushButton:disabled { color: #c4c4c4; }
    QPushButton:checked { color: #ffffff; border-image: url(:/res/home_page/course_calendar/圆.png); })";

QHBoxLayout* addRow(QVBoxLayout* rows, const QString& name)
{
    auto* row = new QWidget;
    row->setObjectName(name);
    rows->addWidget(row, 1);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

void addCell(QHBoxLayout* row, QWidget* cell, const QString& name, int size)
{
    cell->setObjectName(name);
    cell->setFixedSize(size, size);
    row->addWidget(cell, 1, Qt::AlignCenter);
}

} // namespace

int weekdayOf(int year, int month, int day)
{
    return QDate(year, month, day).dayOfWeek();
}

int daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

MonthGrid::MonthGrid(Range range, int cellSize, int fontPixels, QWidget* parent)
    : QWidget(parent), m_range(range), m_cells(new QButtonGroup(this))
{
    setStyleSheet(QString(gridStyle).arg(fontPixels));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    const QString weekdays = "一二三四五六日";
    QHBoxLayout* row = addRow(rows, "WidgetWeek");
    for (int i = 0; i < daysInWeek; ++i) {
        auto* label = new QLabel(weekdays.mid(i, 1));
        label->setAlignment(Qt::AlignCenter);
        addCell(row, label, QString("LabelWeek_%1").arg(i + 1), cellSize);
    }

    for (int cell = 0; cell < weeksShown * daysInWeek; ++cell) {
        if (cell % daysInWeek == 0)
            row = addRow(rows, QString("WidgetDay_%1").arg(cell / daysInWeek + 1));
        auto* button = new QPushButton;
        button->setCheckable(true);
        button->setAutoDefault(false);
        addCell(row, button, QString("PButtonDay_%1").arg(cell + 1), cellSize);
        m_cells->addButton(button, cell);
    }
    connect(m_cells, &QButtonGroup::idClicked, this, [this](int cell) { choose(dateOfCell(cell)); });

    showDate(QDate::currentDate());
}

void MonthGrid::showMonth(int year, int month)
{
    m_month = QDate(year, month, 1);
    fillMonthGrid();

    const QDate today = QDate::currentDate();
    if (today.year() == year && today.month() == month)
        choose(today);
}

void MonthGrid::showDate(const QDate& date)
{
    if (!date.isValid())
        return;
    m_month = QDate(date.year(), date.month(), 1);
    fillMonthGrid();
    choose(date);
}

bool MonthGrid::isInRange(const QDate& date) const
{
    const QDate today = QDate::currentDate();
    return date.isValid() && (m_range == Range::TodayAndLater ? date >= today : date <= today);
}

/// Invalid for the cells before and after the month.
QDate MonthGrid::dateOfCell(int cell) const
{
    const int day = cell + 2 - weekdayOf(m_month.year(), m_month.month(), 1);
    const bool isInMonth = day >= 1 && day <= daysInMonth(m_month.year(), m_month.month());
    return isInMonth ? m_month.addDays(day - 1) : QDate();
}

void MonthGrid::fillMonthGrid()
{
    // An exclusive group would not let its checked button go.
    m_cells->setExclusive(false);
    for (QAbstractButton* button : m_cells->buttons()) {
        const QDate date = dateOfCell(m_cells->id(button));
        const QString number = date.isValid() ? QString::number(date.day()) : QString();
        button->setText(date == QDate::currentDate() ? "今" : number);
        button->setChecked(false);
        button->setEnabled(isInRange(date));
    }
    m_cells->setExclusive(true);
}

void MonthGrid::choose(const QDate& date)
{
    m_chosen = date;
    m_cells->button(m_month.dayOfWeek() + date.day() - 2)->setChecked(true);
    emit dateChosen(date);
}
