// The widgets of the cloud disk.
#pragma once

class MediaPreview;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class ResourceList;

struct CloudDiskWidgets {
    explicit CloudDiskWidgets(QWidget* disk);

    QWidget* widgetTitle;
    QButtonGroup* tabs;
    QPushButton* pbOwnFiles;
    QPushButton* pbLibrary;
    QPushButton* PButtonMinimize;
    QPushButton* PButtonCloseDisk;

    QPushButton* PButtonBack;
    QLabel* labelPath;

    QStackedWidget* stackedWidgetContent;
    ResourceList* pageList;
    MediaPreview* pagePreview;

private:
    void makeTitleBar(QWidget* frame);
};
