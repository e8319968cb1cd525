// The widgets of the profile page.
#pragma once

class CircleImageLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class widgetImageCut;

/// A field that is locked until its `modify` button gives way to `cancel` and `set`.
struct EditableField {
    void setEditing(bool editing) const;

    QLineEdit* edit = nullptr;
    QPushButton* modify = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* set = nullptr;
};

struct ProfileForm {
    explicit ProfileForm(QWidget* page);

    CircleImageLabel* labelPhoto;
    EditableField name;
    QLabel* labelPhoneCaption;
    QLabel* labelPhoneNo;
    EditableField password;
    QPushButton* pushButtonShowEye;

    // Choosing a head picture
    QPushButton* pushButtonHelp;
    QWidget* widgetHelpTips;
    widgetImageCut* widgetFile;
    QLabel* labelNoPicture;
    QPushButton* pushButtonFile;
    QPushButton* pushButtonDown;
    QPushButton* pushButtonAdd;
    QPushButton* pushButtonCut;
    QPushButton* PButtonCancel;
    QPushButton* PButtonOk;

private:
    void addAccountRows(QWidget* page);
    void addPictureEditor(QWidget* page);
};
