/*
 * Builds the list of courses and the pager row below it, both hidden until there is something to
 * show. The numbered buttons carry ids from 0 and a page number as their text. The owner rewrites
 * those texts, shows or hides the buttons and reads the number back on a click.
 */
#include "homepage/courses/CourseListForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "homepage/courses/PageGroup.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>

namespace {

QString pagerStyle()
{
    return style::rule("QPushButton", style::text(12, "#666666") +
                                          "background:white;border:1px solid #e9e9e9;border-radius:5px;"
                                          "padding:0 4px;outline:none;") +
           style::rule("QPushButton:hover", "color:#2d9dff;border-color:#2d9dff;") +
           style::rule("QPushButton:checked", style::fill("#2d9dff", 5) + style::text(14, "white")) +
           style::rule("QLabel", style::text(14, "#9b9b9b")) +
           style::rule("#labelPageCount", "color:#666666;");
}

} // namespace

CourseListForm::CourseListForm(QWidget* page)
{
    listCourse = make<QListWidget>(page, "listCourse");
    listCourse->setStyleSheet(style::rule("QListWidget, QListWidget::item", style::fill("white")));
    listCourse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows hold whole cards, so selecting a row would mean nothing.
    listCourse->setSelectionMode(QAbstractItemView::NoSelection);
    listCourse->setFocusPolicy(Qt::NoFocus);
    listCourse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    widgetPageNumber = styled(sized(page, "widgetPageNumber", {0, 55}), pagerStyle());
    QHBoxLayout* row = hbox(widgetPageNumber, {stretch()}, {0, 0, 0, 15}, 7);
    // Appends to the row at once, so the order of the calls below is the order on the screen.
    const auto addButton = [&](const QString& name, const QString& text, int minWidth) {
        auto* button = make<QPushButton>(widgetPageNumber, name, text);
        button->setMinimumSize(minWidth, 31);
        row->addWidget(button);
        return button;
    };

    pushButtonFirstPage = addButton("pushButtonFirstPage", "首页", 34);
    pushButtonPrevPage = addButton("pushButtonPrevPage", "上一页", 43);
    // Exclusive by default, so checking one number unchecks the last.
    pageButtonGroup = new QButtonGroup(page);
    for (int id = 0; id < PageGroup::size; ++id) {
        // The text must stay a bare number, because a click is turned into a page by converting it
        // with toInt().
        QPushButton* button =
            addButton(QString("pushButton_%1page").arg(id + 1), QString::number(id + 1), 31);
        button->setCheckable(true);
        pageButtonGroup->addButton(button, id);
    }
    pushButton_NextPage = addButton("pushButton_NextPage", "下一页", 43);
    pushButton_LastPage = addButton("pushButton_LastPage", "末页", 34);

    labelPageCount = make<QLabel>(widgetPageNumber, "labelPageCount");
    row->addWidget(make<QLabel>(widgetPageNumber, "label_13", "  共"));
    row->addWidget(labelPageCount);
    row->addWidget(make<QLabel>(widgetPageNumber, "label_16", "页"));
    // Together with the stretch the row began with, this centres the pager.
    row->addStretch(1);

    vbox(page, {listCourse, widgetPageNumber}, {0, 33, 0, 0});
    // Neither is shown before the first good reply tells how many pages there are.
    listCourse->hide();
    widgetPageNumber->hide();
}
