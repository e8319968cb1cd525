// The widgets of the screenshot overlay, which owns them. They are hidden until something is selected.
#pragma once

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

struct ClassOutScreenshotForm {
    explicit ClassOutScreenshotForm(QDialog* overlay);

    QWidget* WidgetMain;
    QLabel* LabelCut;
    QLabel* labelResolution;
    QWidget* WidgetOperate;
    QCheckBox* CBoxShare;
    QCheckBox* CBoxSave;
    QPushButton* PButtonCancel;
    QPushButton* PButtonOk;

private:
    void buildToolBar();
};
