// The window in which every session starts. It stays alive, hidden, while the user is logged in: it owns the
// single sign-on watch and passes its signal on to the homepage. The current one is session().loginDialog.
//
// Its slots are in LoginDialog.cpp (the window), _session.cpp (logging in and being logged out),
// _automatic.cpp (ticket and launch link) and _records.cpp (remembered logins).
#pragma once

#include "account/login/LoginForm.h"
#include "account/login/LoginRules.h"

#include <QDialog>

class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    /// A window made `afterLogout` never logs in by itself.
    explicit LoginDialog(QWidget* parent = nullptr, bool afterLogout = false);
    ~LoginDialog() override;

    /// Closes the current login window, which ends its session's watch, and shows a new one in its place.
    static LoginDialog* replaceCurrent(bool afterLogout);

    /// Brings the window to the front, without showing a hidden one, and starts the automatic login if one is
    /// due.
    void showLogin();
    void setLoginButtonsEnabled(bool enabled);
    void reloadLoginRecords();
    QPoint getCenterPoint() const;

signals:
    /// The account has logged in elsewhere: whatever belongs to the session closes.
    void signal_SelfLogin();

public slots:
    /// Hears from the update check; unless a newer version is on offer, the window appears.
    void slot_UpdateVer(bool newerVersion);
    void slot_SelfLogin();
    /// Dims the window.
    void slot_ShowMarkDialog_clicked(bool dimmed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The window
    void on_pushButtonPWLogin_clicked();
    void on_pushButtonSMLogin_clicked();
    void on_PButtonRegister_clicked();
    void on_PButtonForgetPassword_clicked();
    void on_LEditVerifyNo_textChanged(const QString& passCode);
    void on_comboSubjectNumber_currentTextChanged(const QString& courseNumber);
    void slot_reply_query_detail_by_cinumber(const QJsonObject& obj);
    void slot_close();

    // The session
    void on_PButtonLogin_clicked();
    void slot_reply_login(const QJsonObject& obj);
    void slot_GetCoursesLeft_reply(const QJsonObject& obj);

    // The automatic login
    void slot_auto_login();
    void slot_reply_modify_uuid(const QJsonObject& obj);
    void slot_reply_get_cipher_text(const QJsonObject& obj);

    // The remembered logins
    void on_CBoxUser_activated(int row);
    void on_comboSubjectNumber_activated(int row);
    void slot_comboxUser_IconClicke(int row);
    void slot_combox_IconClicke(int row);

private:
    LoginInput input() const;
    CourseLogin typedCourseLogin() const;
    void showPage(LoginKind kind);
    void lookUpTeacher(const QJsonObject& params);
    void updateNameField();
    bool runInsteadOfThis(QDialog& dialog);

    void sendLogin(const LoginInput& login, const QJsonObject& furtherParams);
    void prepareHomepage();
    void showHomepage();
    void queryMyCourses();
    void startWatch();
    void endWatch();

    /// Starts the automatic login, on the next turn of the event loop, if one is due.
    void loginAutomaticallyIfDue();
    void followLaunchLink(const QString& link);

    void loadLoginRecords();
    void listAccounts();
    void listCourseNumbers();
    void fillAccountList();
    void fillCourseNumberList();
    void fillAccountPage(const LoginUserRecord& record);
    void fillCourseNumberPage(const CourseLogin& login, const QString& alias);
    void saveLoginRecord();
    void appendCurrentLoginRow();

    LoginForm form{this};
    const bool afterLogout;
    QList<LoginUserRecord> userRecords; ///< in the order of the rows
    QList<LoginPhoneRecord> phoneRecords;
    LoginInput sentLogin;
    TeacherLookup teacher;
    int lookupCount = 0;
    bool otherDialogRuns = false;
    QWidget* maskWidget = nullptr;
};
