/*
 * Builds the fixed layout of a calendar entry and keeps plain pointers to the widgets that its
 * owner fills and connects.
 */
#include "homepage/courses/CalendarCourseItemForm.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QPushButton>

CalendarCourseItemForm::CalendarCourseItemForm(QWidget* entry)
{
    // The children sit at absolute positions inside this size and no layout moves them, so
    // changing it means checking each rectangle below.
    entry->setFixedSize(750, 128);
    labelImage = place<QLabel>(entry, "labelImage", {10, 10, 160, 111});
    // Created after the cover and at the same corner, so it is stacked on top of it.
    wgtInProgress = place(entry, "wgtInProgress", {10, 10, 67, 67});

    labelCourseName = place<QLabel>(entry, "labelCourseName", {180, 17, 261, 21}, "课程名称");
    labelCourseName->setStyleSheet(style::text(16, "#454545"));
    labelTeacherName = place<QLabel>(entry, "labelTeacherName", {180, 58, 111, 16}, "老师姓名");
    labelTeacherName->setStyleSheet(style::text(12, "#666666"));
    labelValidDate = place<QLabel>(entry, "labelValidDate", {438, 85, 277, 16}, "日期");
    labelValidDate->setStyleSheet(style::text(12, "#9fa0a0"));
    // The text ends at x = 438 + 277 = 715 whatever its length.
    labelValidDate->setAlignment(Qt::AlignRight);

    pushButtonEnterClassroom =
        place<QPushButton>(entry, "pushButtonEnterClassroom", {180, 90, 70, 32}, "进入教室");
    pushButtonEnterClassroom->setStyleSheet(style::primaryButton(12));
    pushButtonEnterQuestion =
        place<QPushButton>(entry, "pushButtonEnterQuestion", {270, 90, 70, 32}, "进入答疑");
    pushButtonEnterQuestion->setStyleSheet(style::filledButton("#ffbc11", 12));

    pushButtonClock = place<QPushButton>(entry, "pushButtonClock", {665, 35, 40, 40}, "打卡");
    pushButtonClock->setCheckable(true);
    // The grey rule is appended to the base style so that a checked button differs from one still
    // to be pressed.
    pushButtonClock->setStyleSheet(style::primaryButton(12, 20) +
                                   style::rule("QAbstractButton:checked", "background-color:#c3c9d1;"));
}
