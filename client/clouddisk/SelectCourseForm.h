// The widgets of the course picker.
#pragma once

class QComboBox;
class QPushButton;
class QWidget;

struct SelectCourseForm {
    explicit SelectCourseForm(QWidget* dialog);

    QWidget* widgetTop;
    QPushButton* pushButtonClose;
    QComboBox* comboBox;
    QPushButton* pushButtonCancel;
    QPushButton* pushButtonConfirm;
};
