#include "account/LoginDialog.h"

#include "account/login/LoginComboBox.h"
#include "account/signup/PasswordResetDialog.h"
#include "account/signup/RegisterDialog.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/session/Startup.h"
#include "foundation/widgets/Form.h"
#include "foundation/widgets/Notices.h"
#include "foundation/widgets/Window.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int courseNumberLength = 5;
constexpr int passCodeLength = 4;
constexpr int shadowWidth = 14;

} // namespace

LoginDialog::LoginDialog(QWidget* parent, bool afterLogout) : QDialog(parent), afterLogout(afterLogout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    makeFrameless(this, form.widgetDrag);
    centerOnScreen(this);
    form.LEditPassword->installEventFilter(this);
    form.LEditVerifyNo->installEventFilter(this);

    using Self = LoginDialog;
    connectClicks(this, {
                            {form.PButtonClose, &Self::slot_close},
                            {form.pushButtonPWLogin, &Self::on_pushButtonPWLogin_clicked},
                            {form.pushButtonSMLogin, &Self::on_pushButtonSMLogin_clicked},
                            {form.PButtonLogin, &Self::on_PButtonLogin_clicked},
                            {form.PButtonRegister, &Self::on_PButtonRegister_clicked},
                            {form.PButtonForgetPassword, &Self::on_PButtonForgetPassword_clicked},
                        });
    connect(form.LEditVerifyNo, &QLineEdit::textChanged, this, &LoginDialog::on_LEditVerifyNo_textChanged);
    connect(form.comboSubjectNumber, &QComboBox::editTextChanged, this,
            &LoginDialog::on_comboSubjectNumber_currentTextChanged);

    const auto activated = qOverload<int>(&QComboBox::activated);
    connect(form.CBoxUser, activated, this, &LoginDialog::on_CBoxUser_activated);
    connect(form.comboSubjectNumber, activated, this, &LoginDialog::on_comboSubjectNumber_activated);
    connect(form.CBoxUser, &LoginComboBox::rowRemovalRequested, this,
            &LoginDialog::slot_comboxUser_IconClicke);
    connect(form.comboSubjectNumber, &LoginComboBox::rowRemovalRequested, this,
            &LoginDialog::slot_combox_IconClicke);

    loadLoginRecords();
    fillCourseNumberList();
    fillAccountList();
    DataCenter::instance()->getKeywordsInfo();
}

LoginDialog::~LoginDialog()
{
    // The field still signals when it loses the focus, which is after this part of the object is gone.
    form.comboSubjectNumber->disconnect(this);
}

void LoginDialog::setLoginButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {form.PButtonLogin, form.pushButtonPWLogin, form.pushButtonSMLogin})
        button->setEnabled(enabled);
}

QPoint LoginDialog::getCenterPoint() const
{
    return centerOf(this);
}

void LoginDialog::slot_ShowMarkDialog_clicked(bool dimmed)
{
    if (!maskWidget) {
        const QRect face = rect().adjusted(shadowWidth, shadowWidth, -shadowWidth, -shadowWidth);
        maskWidget = styled(place(this, "maskWidget", face), "background-color: rgba(0, 0, 0, 0.6);");
    }
    maskWidget->setVisible(dimmed);
}

LoginInput LoginDialog::input() const
{
    if (form.pushButtonPWLogin->isChecked())
        return {LoginKind::Account, form.CBoxUser->value(), form.LEditPassword->text(), {}};
    const CourseLogin typed = typedCourseLogin();
    return {LoginKind::CourseNumber, typed.courseNumber, typed.passCode, form.lineEditName->text()};
}

CourseLogin LoginDialog::typedCourseLogin() const
{
    return {form.comboSubjectNumber->value(), form.LEditVerifyNo->text()};
}

// --- Keys, hints and closing

bool LoginDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Like the boxes above them, the two secret fields drop their hint as soon as they are entered.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusIn)
        edit->setPlaceholderText({});
    else if (edit && event->type() == QEvent::FocusOut)
        edit->setPlaceholderText(edit == form.LEditPassword ? "请输入密码" : "请输入口令");
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void LoginDialog::closeEvent(QCloseEvent* event)
{
    // Alt+F4 or the task bar: the user has closed his last window.
    if (event->spontaneous())
        slot_close();
    endWatch();
}

void LoginDialog::slot_close()
{
    exitProcess();
}

// --- The two pages

void LoginDialog::on_pushButtonPWLogin_clicked()
{
    showPage(LoginKind::Account);
}

void LoginDialog::on_pushButtonSMLogin_clicked()
{
    // An account's ticket must not be remembered with a course number.
    session().ticketId.clear();
    showPage(LoginKind::CourseNumber);
}

void LoginDialog::showPage(LoginKind kind)
{
    const bool account = kind == LoginKind::Account;
    (account ? form.pushButtonPWLogin : form.pushButtonSMLogin)->setChecked(true);
    form.stackedWidget->setCurrentIndex(account ? 0 : 1);
}

// --- A teacher's name is looked up, not typed

void LoginDialog::on_LEditVerifyNo_textChanged(const QString& passCode)
{
    form.lineEditName->clear();
    const QString courseNumber = form.comboSubjectNumber->value();
    if (passCode.size() == passCodeLength && courseNumber.size() == courseNumberLength)
        lookUpTeacher({{"ciNumber", courseNumber.trimmed()}, {"password", passCode}});
    updateNameField();
}

void LoginDialog::on_comboSubjectNumber_currentTextChanged(const QString& courseNumber)
{
    if (courseNumber.size() == courseNumberLength && form.pushButtonSMLogin->isChecked())
        return lookUpTeacher({{"ciNumber", courseNumber}});
    if (form.LEditVerifyNo->text() != teacher.teacherPassword)
        form.lineEditName->clear();
    updateNameField();
}

void LoginDialog::lookUpTeacher(const QJsonObject& params)
{
    if (!form.pushButtonSMLogin->isChecked())
        return;
    // The answer to the number alone may be overtaken by the one to number and pass code.
    callService(Service::Rms, "course", "findByCiNumber", params, this,
                [this, number = ++lookupCount](const QJsonObject& obj) {
                    if (number == lookupCount)
                        slot_reply_query_detail_by_cinumber(obj);
                });
}

void LoginDialog::slot_reply_query_detail_by_cinumber(const QJsonObject& obj)
{
    if (const auto error = replyError(obj, "网络异常，请求失败!"))
        return showToast(*error, this);
    const QJsonObject body = replyBody(obj);
    teacher = {body["ciNumber"].toString(), body["tiPassword"].toString(), body["teacherName"].toString()};
    updateNameField();
}

void LoginDialog::updateNameField()
{
    const bool isTeacher = teacher.isTeacher(typedCourseLogin());
    if (isTeacher)
        form.lineEditName->setText(teacher.teacherName);
    form.lineEditName->setEnabled(!isTeacher);
}

// --- Registering and resetting a password

void LoginDialog::on_PButtonRegister_clicked()
{
    qDebug() << "on_PButtonRegister_clicked";
    RegisterDialog dialog;
    if (!runInsteadOfThis(dialog))
        return;
    if (dialog.result() != Accepted)
        return show();
    prepareHomepage();
    showHomepage();
}

void LoginDialog::on_PButtonForgetPassword_clicked()
{
    qDebug() << "on_PButtonForgetPassword_clicked";
    PasswordResetDialog dialog;
    if (runInsteadOfThis(dialog))
        show();
}

/// False when this window was replaced meanwhile, and must not be touched any more.
bool LoginDialog::runInsteadOfThis(QDialog& dialog)
{
    connect(this, &LoginDialog::signal_SelfLogin, &dialog, &QDialog::reject);
    dialog.move(pos());
    hide();

    const QPointer<LoginDialog> self(this);
    otherDialogRuns = true;
    dialog.exec();
    if (!self || self != session().loginDialog)
        return false;
    otherDialogRuns = false;
    return true;
}
