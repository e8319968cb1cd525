/*
 * Lays out the registration and password-reset windows on a common base. The CodeForm constructor
 * prepares the window and its panel, and the derived constructor then calls addFields() with its
 * own positions before adding its own buttons. Default button, tab order and focus come last,
 * since they need the finished widgets. The forms only build and style; the dialogs make the
 * connections.
 */
#include "account/signup/SignupForms.h"

#include "account/AccountFields.h"
#include "account/signup/CountdownButton.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"
#include "foundation/widgets/Window.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace {

// Distance from the top of one field to the next. In the registration form the name is at 73, the
// phone at 134, the code at 195 and the password at 256.
constexpr int rowPitch = 61;
constexpr int secondsBetweenCodes = 60;

} // namespace

CodeForm::CodeForm(QDialog* window, const QString& name, const QString& title)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    // Must come before window->rect() is read below, or the background would get the size the
    // window had until then. The panel leaves 15 pixels on each side: 388 - 30 = 358 and 548 - 30
    // = 518.
    window->setFixedSize(388, 548);
    // setWindowFlags() replaces all flags the window had, so whatever makeFrameless() sets has to
    // come after it.
    window->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    makeFrameless(window, window);

    auto* side = place(window, "widgetSide", window->rect());
    side->setStyleSheet(
        style::rule("#widgetSide", style::picture(":/res/login/regist_forget_background.png")));
    panel = place(side, "widget", {15, 15, 358, 518});

    pushButtonReturn = place<QPushButton>(panel, "pushButtonReturn", {19, 20, 80, 20}, "< " + title);
    pushButtonReturn->setStyleSheet(style::textButton(14, "#333333", "#2d9dff"));
    pushButtonClose = place<QPushButton>(panel, "pushButtonClose", {316, 19, 20, 20}, "×");
    pushButtonClose->setStyleSheet(style::textButton(18, "grey", "#2d9dff"));
}

// `first` is the place of the phone field, and the code and password fields follow one rowPitch
// below each other. A derived constructor must call this before it uses any of the three.
void CodeForm::addFields(const QRect& first, const QRect& codeButton, const QString& pattern)
{
    const QRect second = first.translated(0, rowPitch);
    lineEditInputPhoneNO =
        field::underlined(panel, "lineEditInputPhoneNO", first, "请输入手机号", field::phoneLength, pattern);
    lineEditInputVerifyNO =
        field::underlined(panel, "lineEditInputVerifyNO", second, "请输入验证码", field::codeLength, pattern);
    lineEditInputPassword = field::newPassword(panel, second.translated(0, rowPitch));

    // Lies over the right end of the code field in both windows, so it has to be made after that
    // field.
    pushButtonGetVerifyNO = place<CountdownButton>(panel, "pushButtonGetVerifyNO", codeButton, "获取验证码");
    pushButtonGetVerifyNO->setStyleSheet(
        style::primaryButton(12, 3) +
        style::rule("QAbstractButton:disabled", "color:grey;background:#dedede;"));
    // setUp() keeps the present text for after a count, so the button must already have its
    // caption.
    pushButtonGetVerifyNO->setUp(secondsBetweenCodes);
    // The phone field starts empty. CodeDialog enables the button once the number in it is valid.
    pushButtonGetVerifyNO->setEnabled(false);
}

RegisterForm::RegisterForm(QDialog* window) : CodeForm(window, "RegisterDialog", "注册账号")
{
    lineEditInputName =
        field::underlined(panel, "lineEditInputName", {36, 73, 289, 32}, "请输入姓名(中英文或数字)",
                          field::maxNameLength, field::namePattern);
    addFields({36, 134, 289, 32}, {220, 190, 90, 32}, field::digitsAndDots);

    checkBoxAgreement = place<QCheckBox>(panel, "checkBoxAgreement", {35, 322, 83, 16}, "阅读并同意");
    checkBoxAgreement->setStyleSheet(field::checkBoxStyle("#999999"));
    checkBoxAgreement->setChecked(true);
    pushButtonUserAgreement =
        place<QPushButton>(panel, "pushButtonUserAgreement", {120, 322, 102, 16}, "《Tova用户协议》");
    pushButtonRegister = place<QPushButton>(panel, "pushButtonRegister", {24, 420, 310, 40}, "注册");
    pushButtonRegister->setStyleSheet(style::primaryButton(18, 20));
    pushButtonLogin = place<QPushButton>(panel, "pushButtonLogin", {127, 473, 108, 16}, "已有账号，立即登录");
    for (QPushButton* link : {pushButtonUserAgreement, pushButtonLogin})
        link->setStyleSheet(style::textButton(12, "#2D9DFF"));

    // First takes the automatic defaults away, then names one button, so that Enter in a line edit
    // registers and does not press the return or close button.
    clearAutoDefaults(window);
    pushButtonRegister->setDefault(true);
    // Without this, Tab would follow the order of creation and begin with the return and close
    // buttons, which the base constructor makes first.
    field::setTabOrder({lineEditInputName, lineEditInputPhoneNO, lineEditInputVerifyNO, lineEditInputPassword,
                        checkBoxAgreement, pushButtonRegister, pushButtonGetVerifyNO, pushButtonUserAgreement,
                        pushButtonReturn, pushButtonClose, pushButtonLogin});
    lineEditInputName->setFocus();
}

PasswordResetForm::PasswordResetForm(QDialog* window) : CodeForm(window, "PasswordResetDialog", "重设密码")
{
    addFields({23, 120, 321, 32}, {250, 178, 90, 28}, {});
    pushButtonResetPassword =
        place<QPushButton>(panel, "pushButtonResetPassword", {35, 420, 290, 40}, "找回密码");
    pushButtonResetPassword->setStyleSheet(style::primaryButton(18, 20));

    // No default button is set afterwards, in contrast to RegisterForm; PasswordResetDialog
    // handles Enter in the password field itself.
    clearAutoDefaults(window);
    lineEditInputPhoneNO->setFocus();
}
