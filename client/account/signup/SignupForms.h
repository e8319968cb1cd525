// The widgets of the registration and password-reset windows, which are two fillings of one frame.
#pragma once

class CountdownButton;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRect;
class QString;
class QWidget;

/// What both windows have: they prove a phone number by a code, and take a new password.
struct CodeForm {
    QPushButton* pushButtonReturn;
    QPushButton* pushButtonClose;
    QLineEdit* lineEditInputPhoneNO = nullptr;
    QLineEdit* lineEditInputVerifyNO = nullptr;
    CountdownButton* pushButtonGetVerifyNO = nullptr;
    QLineEdit* lineEditInputPassword = nullptr;

protected:
    CodeForm(QDialog* window, const QString& name, const QString& title);

    /// Phone, code and password, one below the other. An empty `pattern` lets anything into the first two.
    void addFields(const QRect& first, const QRect& codeButton, const QString& pattern);

    QWidget* panel;
};

struct RegisterForm : CodeForm {
    explicit RegisterForm(QDialog* window);

    QLineEdit* lineEditInputName;
    QCheckBox* checkBoxAgreement;
    QPushButton* pushButtonUserAgreement;
    QPushButton* pushButtonRegister;
    QPushButton* pushButtonLogin;
};

struct PasswordResetForm : CodeForm {
    explicit PasswordResetForm(QDialog* window);

    QPushButton* pushButtonResetPassword;
};
