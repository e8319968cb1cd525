/*
 * Creates and styles the course picker's widgets at fixed positions inside the given dialog. It
 * connects nothing; SelectCourseDialog does that through the pointers kept here. The dialog's
 * QWidget part must already be constructed.
 */
#include "clouddisk/SelectCourseForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>

SelectCourseForm::SelectCourseForm(QWidget* dialog)
{
    using style::rule;
    dialog->setObjectName("SelectCourseDialog");
    dialog->setWindowTitle("授权到哪个课程");
    dialog->setFixedSize(346, 247);

    widgetTop = styled(place(dialog, "widgetTop", {0, 0, 346, 40}),
                       rule("#widgetTop", style::titleBar("#242424", 10)));
    // Takes its text from the window title, which therefore has to be set first.
    styled(place<QLabel>(widgetTop, "LabelTitle", {20, 5, 131, 30}, dialog->windowTitle()),
           style::text(14, "white"));
    pushButtonClose = place<QPushButton>(widgetTop, "pushButtonClose", {310, 10, 22, 21}, "×");
    pushButtonClose->setStyleSheet(style::fill("transparent") + style::text(18, "white", "宋体") +
                                   "outline:none;");

    // Fills the area below the title bar: 40 + 207 = 247, the dialog's height. It is placed before
    // the box and the buttons because later siblings lie on top; placed after them it would cover
    // them.
    styled(place(dialog, "widget", {0, 40, 346, 207}),
           "background:white;border-bottom-left-radius:10px;border-bottom-right-radius:10px;");

    comboBox = place<QComboBox>(dialog, "comboBox", {80, 85, 200, 40});
    // The combo box takes ownership of the view, which the QListView selector below styles.
    comboBox->setView(new QListView);
    comboBox->setStyleSheet(rule("QComboBox, QListView",
                                 style::text(16, "#373737") + "background:white;border:1px solid #9b9b9b;") +
                            rule("QComboBox", "padding-left:10px;") + style::dropDown(32));

    pushButtonCancel = place<QPushButton>(dialog, "pushButtonCancel", {43, 169, 115, 38}, "取消");
    pushButtonCancel->setStyleSheet(style::fill("#f5f5f5", 3) + style::text(16, "#999999") + "outline:none;");
    pushButtonConfirm = place<QPushButton>(dialog, "pushButtonConfirm", {188, 169, 115, 38}, "确定");
    pushButtonConfirm->setStyleSheet(style::filledButton("#02c7fe", 16, 5));
    // Enter triggers this button, but only while it is enabled.
    pushButtonConfirm->setDefault(true);
}
