// The widgets of the homepage: left bar, top bar and the stack of pages.
#pragma once

class CloudDiskForm;
class CourseWidget;
class CreateCourseWidget;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class userInformationWidget;

class HomepageForm
{
public:
    explicit HomepageForm(QWidget* window);

    /// Makes `page` current, with the top bar that belongs to it. The cloud disk brings its own.
    void showPage(QWidget* page);
    /// Darkens the window behind a dialog.
    void showMask(bool shown);

    QPushButton* pushButtonHead;
    QPushButton* PButtonCourse;
    QPushButton* PButtonCloud;
    QPushButton* pbMenuSet;

    QWidget* WidgetRightTop;
    QPushButton* PButtonMinimize;
    QPushButton* PButtonClose;
    QLineEdit* LEditFind;
    QPushButton* PButtonFind;
    QPushButton* PButtonCreateCourse;
    QPushButton* pbMyCloudDisk;
    QPushButton* pbResourceLibrary;

    userInformationWidget* pageUser;
    CourseWidget* pageCourse;
    CloudDiskForm* pageCloudDisk;
    CreateCourseWidget* pageCreateCourse;

private:
    void buildLeftBar(QWidget* frame);
    void buildTopBar(QWidget* frame);
    void buildCourseBar(QWidget* bar);
    void buildCloudDiskBar(QWidget* bar);
    void buildPages(QWidget* frame);

    QStackedWidget* SWidgetLeft;
    QStackedWidget* stackedWidgetHomepage;
    QWidget* maskWidget;
};
