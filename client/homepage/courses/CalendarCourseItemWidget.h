// A course's entry for a calendar view, with a clock-in button. No window shows such a view yet.
#pragma once

#include "homepage/courses/CalendarCourseItemForm.h"
#include "homepage/courses/CourseItem.h"

#include <QVector>
#include <QWidget>

class PictureLoader;

/// One lesson of a course.
struct CoursePeriod {
    int ciId = 0;
    int cpiId = 0;
    QString cpiName;
    QString cpiBeginTime;
    QString cpiEndTime;
    int isFreeze = 0;
};

class CalendarCourseItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarCourseItemWidget(QWidget* parent = nullptr);

    void setCourseItem(const CourseItem& item);
    /// The two numbers of the course's `idPair`; -1 where it has none.
    QPair<int, int> ids() const;
    /// As the service last listed them.
    const QVector<CoursePeriod>& periods() const { return coursePeriods; }

    void slot_clock_course_reply_finished(const QJsonObject& obj);
    void slot_clssrm_enter_finished();

signals:
    void signal_enter_course_chat(int courseId);
    void signal_enter_course_answer_chat(int courseId);
    void signal_SubMark(bool bState);

private:
    void slot_GetCoverImg(const QPixmap& pix);
    void slot_reply_query_punch_info(const QJsonObject& obj);
    void on_pushButtonEnterClassroom_clicked();
    void slot_queryCpiListByCiId_reply_finished(const QJsonObject& obj);
    void on_pushButtonEnterQuestion_clicked() { emit signal_enter_course_answer_chat(course.ciId); }

    CalendarCourseItemForm ui;
    PictureLoader* coverLoader;
    CourseItem course;
    QVector<CoursePeriod> coursePeriods;
};
