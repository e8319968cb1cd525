// The widgets of a course card.
#pragma once

#include "foundation/widgets/ElidedWidgets.h"

// Holds plain pointers and deletes nothing: the widgets belong to the card, so the form must not
// be used after it is gone.
struct CourseCardForm {
    explicit CourseCardForm(QWidget* card);

    void showCourseName(const QString& name);

    QLabel* labelImage;
    QWidget* wgtInProgress; ///< The state badge.
    PushButtonSubLength* btnCourseName;
    // Checkable, with a second picture.
    QPushButton* pushButtonShareCourse;
    QLabel* labelTeacherName;
    QLabel* labelValidDate;
    QLabel* labelCourseCode;
    QPushButton* pushButtonDuplicateCode;
    QPushButton* pushButtonDeleteCourse;
    QPushButton* pushButtonEditCourse;
    QPushButton* pushButtonEnterClassroom;
};
