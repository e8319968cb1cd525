/*
 * Lays out the pass-code dialog at fixed pixel positions and keeps pointers to the widgets that
 * the dialog connects or reads. It connects nothing itself.
 */
#include "homepage/courses/StudentPasswordForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "homepage/Looks.h"

#include <QLineEdit>
#include <QPushButton>

StudentPasswordForm::StudentPasswordForm(QWidget* dialog)
{
    dialog->setObjectName("StudentPasswordDialog");
    dialog->setWindowTitle("学生口令");
    dialog->setFixedSize(309, 212);

    // The frame copies dialog->rect(), so the fixed size has to be set before this.
    QWidget* frame = place(dialog, "widget", dialog->rect());
    // The rule selects by object name, which keeps the picture off the child widgets; a new name
    // must be changed in both places.
    frame->setStyleSheet(style::rule("#widget", style::picture(":/res/revise/password_input.png")));

    QWidget* titleBar = place(frame, "WidgetTop", {21, 12, 267, 27});
    titleBar->setStyleSheet(style::rule("#WidgetTop", style::titleBar("#333333", 4)));
    LabelTitle = styled(make<QLabel>(titleBar, "LabelTitle", "课程名称"), style::text(16, "white"));
    LabelTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // never pushes "×" away
    PButtonClose = sized<QPushButton>(titleBar, "PButtonClose", {25, 25}, "×");
    styleTitleButton(PButtonClose, 16, "white");
    // The stretch of 1 gives the title all the width that the button leaves.
    hbox(titleBar, {{LabelTitle, 1}, PButtonClose}, {5, 0, 5, 0}, 6);

    QWidget* body = place(frame, "widget_2", {21, 40, 266, 151});
    lineEditPassword = place<QLineEdit>(body, "lineEditPassword", {36, 40, 195, 30});
    lineEditPassword->setPlaceholderText(" 输入学生口令");
    lineEditPassword->setAlignment(Qt::AlignCenter);
    lineEditPassword->setStyleSheet(
        style::rule("QLineEdit", style::text(14, "#9fa0a0") + "background:white;border:1px solid #eeeeee;"));
    // The student can type at once, and Enter then presses the default button.
    lineEditPassword->setFocus();

    pushButtonOK = place<QPushButton>(body, "pushButtonOK", {90, 100, 86, 26}, "确定");
    pushButtonOK->setStyleSheet(style::primaryButton(14, 3));
    pushButtonOK->setDefault(true);
}
