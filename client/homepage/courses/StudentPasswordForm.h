// The widgets of the pass-code dialog.
#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct StudentPasswordForm {
    explicit StudentPasswordForm(QWidget* dialog);

    QLabel* LabelTitle;
    QPushButton* PButtonClose;
    QLineEdit* lineEditPassword;
    QPushButton* pushButtonOK;
};
