// The course page: the list, or a picture while there is nothing to list.
#pragma once

#include "homepage/courses/CourseItem.h"

#include <QWidget>

class CourseListWidget;
class QStackedWidget;

class CourseEmptyWidget : public QWidget
{
public:
    explicit CourseEmptyWidget(QWidget* parent = nullptr);
};

class CourseWidget : public QWidget
{
    Q_OBJECT

public:
    /// Asks for the first page of the user's courses.
    explicit CourseWidget(QWidget* parent = nullptr);

    void refreshCourseList();
    void searchCourseList(const QString& text);
    void slot_SelfLogin() { emit signal_SelfLogin(); }

signals:
    void signal_edit_course_info(const CourseItem& courseInfo);
    void Signal_ShowMask(bool bState);
    void signal_SelfLogin();

private:
    void slot_show_course_list(int pageCnt);

    QStackedWidget* stackedWidget;
    CourseListWidget* pageCourseList;
    QWidget* pageEmptyCourse;
};
