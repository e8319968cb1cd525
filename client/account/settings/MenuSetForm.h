// The widgets of the settings menu.
#pragma once

class CircleImageLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

struct MenuSetForm {
    explicit MenuSetForm(QWidget* window);

    QPushButton* pushButtonClose;
    QStackedWidget* stackedWidgetMenuSet;

    // The account page
    CircleImageLabel* labelPhoto;
    QLabel* le_Username;
    QPushButton* pbLogOut;

    // The hot-key page
    QWidget* pageHotKeySet;
    QComboBox* cb_SendMsg; ///< each item's data is its key as it is stored
    QPushButton* pbHotKeyCancel;
    QPushButton* pbHotKeyDel;
    QCheckBox* checkBox;
    QPushButton* pbResetDefault;

    // The about page
    QPushButton* pbForhelp;

private:
    QWidget* addPage(const char* name);
    QWidget* makeColumn(QWidget* parent);
    void addAccountPage();
    void addHotKeyPage();
    void addAboutPage();
};
