// The widgets of the sharing dialog.
#pragma once

// The constructor builds the widgets inside the given dialog and sets all five pointers, which own
// nothing.
class QPushButton;
class QWidget;

struct ShareCourseForm {
    explicit ShareCourseForm(QWidget* dialog);

    QWidget* WidgetTitle;
    QPushButton* pushButtonClose;
    QPushButton* pbInteractiveShare;
    QPushButton* PButtonCreateCourseWallPaper;
    QPushButton* pbNetworkSchoolShare;
};
