// The widgets of a course's entry in a calendar.
#pragma once

class QLabel;
class QPushButton;
class QWidget;

struct CalendarCourseItemForm {
    explicit CalendarCourseItemForm(QWidget* entry);

    QLabel* labelImage;
    QWidget* wgtInProgress; ///< The state badge.
    QLabel* labelCourseName;
    QLabel* labelTeacherName;
    QLabel* labelValidDate;
    QPushButton* pushButtonEnterClassroom;
    QPushButton* pushButtonEnterQuestion;
    QPushButton* pushButtonClock; ///< Checked once the user has clocked in.
};
