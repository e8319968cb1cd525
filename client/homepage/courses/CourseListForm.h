// The widgets of the course list: the rows and the pager below them.
#pragma once

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

struct CourseListForm {
    explicit CourseListForm(QWidget* page);

    QListWidget* listCourse;
    QWidget* widgetPageNumber;
    QPushButton* pushButtonFirstPage;
    QPushButton* pushButtonPrevPage;
    QButtonGroup* pageButtonGroup; ///< The numbered buttons, with ids from 0.
    QPushButton* pushButton_NextPage;
    QPushButton* pushButton_LastPage;
    QLabel* labelPageCount;
};
