/*
 * Builds the date dialog's widgets at fixed positions in a frame of 331 x 491 pixels and fills the
 * selectors. It makes no connections; the dialog does that through the pointers kept in the
 * struct, which deletes nothing itself. The order of the selector entries matters, because the
 * dialog turns indexes into months and members.
 */
#include "chat/panel/AccurateCalendarForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/MonthGrid.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>

namespace {

constexpr int FirstYear = 2019;
// With FirstYear this lists 2019 to 2118.
constexpr int YearCount = 100;

// The rules find their widgets by the object names given in the constructor, so a name changed
// there silently loses its style. The combobox-popup setting asks for a scrolling list in place of
// a menu-like popup, which matters with a hundred years to show.
const char dialogStyle[] = R"(
    #WidgetTop { background: #333333; border-top-left-radius: 10px; border-top-right-radius: 10px; }
    #LabelChooseNumber { font: 16px "黑体"; color: white; }
    #widget { background: white; }
    #widgetTop_2 { background: white; border-bottom-left-radius: 10px; border-bottom-right-radius: 10px; }
    #WidgetWeek { background: rgb(222, 222, 222); }
    QComboBox { font: 14px "黑体"; color: #2D9DFF; background: transparent; border: 1px solid #2D9DFF;
                padding-left: 8px; combobox-popup: 0; }
    QComboBox QListView { background: white; }
    QComboBox QListView::item:hover, QComboBox QListView::item:selected { color: white; background: rgb(0, 200, 255); })";

QComboBox* selector(QWidget* dialog, const QString& name, const QRect& geometry)
{
    auto* box = place<QComboBox>(dialog, name, geometry);
    // The ::item rules of the style sheet take effect only with an explicitly set list view, not
    // with the popup's default one. The box takes ownership of the view.
    box->setView(new QListView);
    return box;
}

} // namespace

AccurateCalendarForm::AccurateCalendarForm(QWidget* dialog)
{
    dialog->setObjectName("AccurateCalendarDialog");
    dialog->setFixedSize(331, 491);
    // The dialog's own rules come last, so they win over equally specific ones from the shared
    // drop-down style.
    dialog->setStyleSheet(style::dropDown(24) + dialogStyle);
    makeFrameless(dialog, dialog);

    QWidget* titleBar = place(dialog, "WidgetTop", {0, 0, 331, 40});
    place<QLabel>(titleBar, "LabelChooseNumber", {21, 10, 70, 20}, "精准查看");
    PButtonClose = place<QPushButton>(titleBar, "PButtonClose", {291, 10, 20, 20});
    PButtonClose->setStyleSheet(style::pictureButton(":/res/classroom/chat/close.png"));
    // The white areas continue below the title bar and fill the height: 40 + 431 + 20 = 491. They
    // are created before the selectors, the grid and the buttons so that they lie beneath them.
    place(dialog, "widget", {0, 40, 331, 431});
    place(dialog, "widgetTop_2", {0, 471, 331, 20});

    CBoxUser = selector(dialog, "CBoxUser", {14, 49, 120, 36});
    // Has to be entry 0, ahead of the members that setUsers appends, so that the first member gets
    // index 1.
    CBoxUser->addItem("所有用户");
    CBoxYear = selector(dialog, "CBoxYear", {143, 49, 80, 36});
    for (int year = FirstYear; year < FirstYear + YearCount; ++year)
        CBoxYear->addItem(QString::number(year));
    CBoxMonth = selector(dialog, "CBoxMonth", {232, 49, 80, 36});
    // Entry 0 is month 1; the dialog adds or subtracts that one when it converts.
    for (int month = 1; month <= 12; ++month)
        CBoxMonth->addItem(QStringLiteral("%1月").arg(month));

    monthGrid = new MonthGrid(MonthGrid::Range::TodayAndEarlier, 30, 14, dialog);
    monthGrid->setGeometry(0, 101, 331, 308);

    PButtonCancel = place<QPushButton>(dialog, "PButtonCancel", {34, 430, 120, 42}, "取消");
    PButtonCancel->setStyleSheet(style::filledButton("#666666", 16));
    PButtonSend = place<QPushButton>(dialog, "PButtonSend", {170, 430, 120, 42}, "确定");
    PButtonSend->setStyleSheet(style::filledButton("#02C7FE", 16) +
                               style::rule("QPushButton:disabled", "color: white; background: #666666;"));
    // Enter in the dialog clicks this button while it is enabled.
    PButtonSend->setDefault(true);
}
