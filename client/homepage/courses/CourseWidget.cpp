/*
 * Puts the course list and an empty-list picture into one stack and shows one of them at a time.
 * Refreshing and searching are handed to the list, whose page count then decides which one is
 * seen. Edit and mask signals pass from the list outwards, the login signal inwards.
 */
#include "homepage/courses/CourseWidget.h"

#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "homepage/courses/CourseListWidget.h"

#include <QStackedWidget>

CourseEmptyWidget::CourseEmptyWidget(QWidget* parent) : QWidget(parent)
{
    auto* picture = sized<QLabel>(this, "labelCourseImage", {208, 82});
    picture->setStyleSheet(style::picture(":/res/revise/course_empty_background.png"));
    vbox(this, {{picture, 0, Qt::AlignTop | Qt::AlignLeft}});
}

CourseWidget::CourseWidget(QWidget* parent)
    : QWidget(parent), stackedWidget(make<QStackedWidget>(this, "stackedWidget")),
      pageCourseList(make<CourseListWidget>(this, "pageCourseList")),
      pageEmptyCourse(make<CourseEmptyWidget>(this, "pageEmptyCourse"))
{
    // The first widget added becomes the current one, so the list is in front until a page count
    // arrives.
    stackedWidget->addWidget(pageCourseList);
    stackedWidget->addWidget(pageEmptyCourse);
    vbox(this, {stackedWidget});

    connect(pageCourseList, &CourseListWidget::signal_show_empty_course_list, this,
            &CourseWidget::slot_show_course_list);
    connect(pageCourseList, &CourseListWidget::signal_edit_course_info, this,
            &CourseWidget::signal_edit_course_info);
    connect(pageCourseList, &CourseListWidget::Signal_ShowMask, this, &CourseWidget::Signal_ShowMask);
    connect(this, &CourseWidget::signal_SelfLogin, pageCourseList, &CourseListWidget::slot_SelfLogin);
}

void CourseWidget::refreshCourseList()
{
    pageCourseList->refreshCourseList();
}

void CourseWidget::searchCourseList(const QString& text)
{
    pageCourseList->searchCourseList(text);
}

// A search with 0 pages brings up the picture; a later refresh with 3 pages brings back the list.
void CourseWidget::slot_show_course_list(int pageCnt)
{
    stackedWidget->setCurrentWidget(pageCnt != 0 ? pageCourseList : pageEmptyCourse);
}
