// The widgets of the login window.
#pragma once

class LoginComboBox;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// Plain pointers without initial values; the constructor and its three helpers set every one of
// them.
struct LoginForm {
    // The window has to outlive any use of the pointers.
    explicit LoginForm(QDialog* window);

    QWidget* widgetDrag;
    QPushButton* PButtonClose;
    QPushButton* pushButtonPWLogin;
    QPushButton* pushButtonSMLogin;
    // Page 0 is the account page and page 1 the course-number page.
    QStackedWidget* stackedWidget;

    // The account page
    LoginComboBox* CBoxUser;
    QLineEdit* LEditPassword;
    QCheckBox* CBoxRememberPassword;
    QCheckBox* CBoxAutomaticLogon;

    // The course-number page
    LoginComboBox* comboSubjectNumber;
    QLineEdit* LEditVerifyNo;
    QLineEdit* lineEditName;

    QPushButton* PButtonLogin;
    QPushButton* PButtonRegister;
    QPushButton* PButtonForgetPassword;

private:
    // The constructor calls each helper once. The two page helpers need stackedWidget to be set.
    void addPageButtons(QWidget* parent);
    void addAccountPage();
    void addCourseNumberPage();
};
