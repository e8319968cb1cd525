// The widgets of the poster dialog.
#pragma once

class QLabel;
class QPushButton;
class QWidget;

struct CourseWallPaperForm {
    explicit CourseWallPaperForm(QWidget* dialog);

    QWidget* widgetTop;
    QPushButton* pushButtonClose;

    QWidget* widgetMap; ///< The poster itself; the rest lies on it.
    QLabel* labelTeacherImage;
    QLabel* labelTeacherName;
    QLabel* labelCourseName;
    QLabel* labelCourseTime;
    QLabel* labelQrCode;
    QLabel* labelUserName;
    QPushButton* pushButtonDuplicate;
};
