/*
 * Creates the widgets of the login window at fixed pixel positions and leaves their behaviour to
 * the window's own code. The constructor builds the frame, the page switch, the stack with its two
 * pages and then the buttons below. That order matters: the pages are added to the stack, and the
 * steps at the end, such as the tab order, need the widgets of both pages. The struct itself frees
 * nothing; it only keeps pointers for others to use.
 */
#include "account/login/LoginForm.h"

#include "account/AccountFields.h"
#include "account/login/LoginComboBox.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Style.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The length limit that a QLineEdit has by default, so it adds no restriction of its own.
constexpr int anyLength = 32767;

/// One half of a switch; `side` is where its corners are round.
QString pageButtonStyle(const QString& side)
{
    // Both places of %1 are filled: "left" rounds the top left and bottom left corners, and the
    // edge where the two halves meet stays straight.
    const QString corners = QString("border-top-%1-radius:3px;border-bottom-%1-radius:3px;").arg(side);
    return style::rule("QPushButton", style::text(14, "#3197FF") + corners +
                                          "background:white;border:1px solid #3197FF;outline:none;") +
           style::rule("QPushButton:checked", "color:white;background:#3197FF;");
}

LoginComboBox* addBox(QWidget* page, const QString& name, const QString& hint, const QString& pattern)
{
    auto* box = place<LoginComboBox>(page, name, {34, 0, 290, 28});
    box->setHint(hint);
    // A validator limits what is typed, not what code sets, so the hint does not have to match the
    // pattern.
    box->setValidator(field::validator(pattern, box));
    return box;
}

} // namespace

LoginForm::LoginForm(QDialog* window)
{
    window->setObjectName("LoginDialog");
    window->setWindowTitle("登录");
    window->setWindowIcon(QIcon(":/res/homepage/TovaPcClient.png"));
    window->setFixedSize(387, 548);

    auto* panel = place(window, "widgetLogin", {0, 0, 387, 548});
    panel->setStyleSheet(style::rule("#widgetLogin", style::picture(":/res/login/login_background.png")));
    // Created before the close button, which lies inside this area. Of overlapping siblings the
    // later one is on top, so the button still gets its clicks.
    widgetDrag = place(panel, "widgetDrag", {14, 14, 359, 151});
    PButtonClose = place<QPushButton>(panel, "PButtonClose", {343, 25, 20, 20}, "×");
    PButtonClose->setStyleSheet(style::textButton(21, "white") +
                                style::rule("QAbstractButton", "font-weight:bold;"));
    // The button can be reached with the Tab key, but a click does not move the focus to it.
    PButtonClose->setFocusPolicy(Qt::TabFocus);

    addPageButtons(panel);
    // Both pages have to fit into the height of 121: the last field of the course-number page ends
    // at 90 + 30 = 120.
    stackedWidget = place<QStackedWidget>(panel, "stackedWidget", {18, 255, 350, 121});
    addAccountPage();
    addCourseNumberPage();
    // The two combo boxes are not in this list because they switch off their context menu
    // themselves.
    for (QLineEdit* edit : {LEditPassword, LEditVerifyNo, lineEditName})
        edit->setContextMenuPolicy(Qt::NoContextMenu);

    PButtonLogin = place<QPushButton>(panel, "PButtonLogin", {50, 420, 290, 40}, "登录");
    PButtonLogin->setStyleSheet(style::primaryButton(16) +
                                style::rule("QAbstractButton:disabled", "color:#9b9b9b;background:#dedede;"));
    PButtonRegister = place<QPushButton>(panel, "PButtonRegister", {40, 480, 71, 25}, "新用户注册");
    PButtonForgetPassword =
        place<QPushButton>(panel, "PButtonForgetPassword", {290, 480, 60, 25}, "忘记密码？");
    for (QPushButton* link : {PButtonRegister, PButtonForgetPassword})
        link->setStyleSheet(style::textButton(12, "#9FA0A0", "#2d9dff"));

    // Push buttons in a QDialog are auto-default, so one with the focus would take the Enter key.
    // This runs after the last button was made and before the login button becomes the default.
    clearAutoDefaults(window);
    PButtonLogin->setDefault(true);
    // Lists the fields of both pages in one chain. Qt passes over hidden widgets, so Tab only
    // stops at those of the page on show.
    field::setTabOrder({PButtonLogin, pushButtonPWLogin, CBoxUser, LEditPassword, CBoxRememberPassword,
                        CBoxAutomaticLogon, PButtonRegister, PButtonForgetPassword, pushButtonSMLogin,
                        comboSubjectNumber, LEditVerifyNo, lineEditName, PButtonClose});
    // The focus starts on the button and not in a box, because a LoginComboBox clears its hint
    // when it gets the focus.
    PButtonLogin->setFocus();
}

void LoginForm::addPageButtons(QWidget* parent)
{
    auto* row = place(parent, "layoutWidget", {20, 200, 351, 31});
    pushButtonPWLogin =
        styled(sized<QPushButton>(row, "pushButtonPWLogin", {84, 29}, "账号登录"), pageButtonStyle("left"));
    pushButtonSMLogin =
        styled(sized<QPushButton>(row, "pushButtonSMLogin", {84, 29}, "口令登录"), pageButtonStyle("right"));
    hbox(row, {stretch(), pushButtonPWLogin, pushButtonSMLogin, stretch()});

    // A button group is exclusive by default: checking one half unchecks the other, and a click
    // cannot uncheck the checked one. The group does not turn the page of the stack.
    auto* group = new QButtonGroup(row);
    for (QPushButton* button : {pushButtonPWLogin, pushButtonSMLogin}) {
        button->setCheckable(true);
        group->addButton(button);
    }
    // Agrees with the stack, which shows the page added first, the account page.
    pushButtonPWLogin->setChecked(true);
}

void LoginForm::addAccountPage()
{
    auto* page = make(stackedWidget, "pagePassword");
    // Becomes index 0 of the stack, as the constructor adds this page first.
    stackedWidget->addWidget(page);

    CBoxUser = addBox(page, "CBoxUser", "输入手机号/姓名", field::namePattern);
    LEditPassword = field::underlined(page, "LEditPassword", {34, 45, 290, 28}, "请输入密码", anyLength);
    LEditPassword->setEchoMode(QLineEdit::Password);
    CBoxRememberPassword = place<QCheckBox>(page, "CBoxRememberPassword", {34, 90, 90, 17}, "记住密码");
    CBoxAutomaticLogon = place<QCheckBox>(page, "CBoxAutomaticLogon", {250, 90, 90, 17}, "自动登录");
    for (QCheckBox* box : {CBoxRememberPassword, CBoxAutomaticLogon})
        box->setStyleSheet(field::checkBoxStyle("#9fa0a0"));
}

void LoginForm::addCourseNumberPage()
{
    auto* page = make(stackedWidget, "pageShortMsg");
    // Becomes index 1, behind the account page.
    stackedWidget->addWidget(page);

    comboSubjectNumber = addBox(page, "comboSubjectNumber", "请输入课程号", field::lettersAndDigits);
    // Only digits can be typed, but their number is not limited here.
    LEditVerifyNo =
        field::underlined(page, "LEditVerifyNo", {34, 45, 290, 30}, "请输入口令", anyLength, field::digits);
    // The upper limit is the one that loginError checks again. The lower limit cannot be kept
    // while typing and is left to loginError.
    lineEditName = field::underlined(page, "lineEditName", {34, 90, 290, 30}, "输入你在教室显示的名字",
                                     field::maxNameLength, field::namePattern);
}
