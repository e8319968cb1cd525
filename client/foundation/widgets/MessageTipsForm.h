// The widgets of the message box.
#pragma once

class QLabel;
class QPushButton;
class QWidget;

struct MessageTipsForm {
    explicit MessageTipsForm(QWidget* box);

    QLabel* LabelTitle;
    QPushButton* PButtonClose;
    QLabel* LabelContent;
    QWidget* WidgetBottom; ///< the button row
    QPushButton* PButtonCancel;
    QPushButton* PButtonOk;
};
