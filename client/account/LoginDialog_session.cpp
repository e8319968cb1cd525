// The main road: the login request, the start of the session, and its end by a login elsewhere.
#include "account/LoginDialog.h"

#include "account/SinglePointLogin.h"
#include "foundation/net/Service.h"
#include "foundation/session/DataCenter.h"
#include "foundation/session/SessionGlobals.h"
#include "foundation/widgets/MessageTips.h"
#include "foundation/widgets/Notices.h"
#include "homepage/HomepageDialog.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>

namespace {

// Values of a course's "cjuType".
constexpr int joinedAsTeacher = 3;
constexpr int joinType4 = 4;

} // namespace

void LoginDialog::on_PButtonLogin_clicked()
{
    const LoginInput login = input();
    if (const auto error = loginError(login))
        return showToast(*error, this);
    sendLogin(login,
              login.kind == LoginKind::CourseNumber ? QJsonObject{{"alias", login.alias}} : QJsonObject());
}

void LoginDialog::sendLogin(const LoginInput& login, const QJsonObject& furtherParams)
{
    QJsonObject params = loginParams(login.kind, login.name, login.password);
    if (login.kind == LoginKind::CourseNumber) {
        if (const auto ticket = rememberedTicket(phoneRecords, {login.name, login.password}))
            params["ticketId"] = *ticket;
    }
    for (const QString& key : furtherParams.keys())
        params[key] = furtherParams[key];

    sentLogin = login;
    setLoginButtonsEnabled(false);
    callService(Service::Aas, "user", "login", params, this, &LoginDialog::slot_reply_login);
}

void LoginDialog::slot_reply_login(const QJsonObject& obj)
{
    // The user has given up waiting, and gone to register or to reset his password.
    if (otherDialogRuns)
        return setLoginButtonsEnabled(true);
    if (const auto error = replyError(obj)) {
        setLoginButtonsEnabled(true);
        return showToast(*error, this);
    }

    const QJsonObject body = replyBody(obj);
    storeLoginReply(body, sentLogin.kind);
    if (form.lineEditName->text().trimmed().isEmpty())
        form.lineEditName->setText(session().nickName);
    if (form.CBoxAutomaticLogon->isChecked())
        form.CBoxRememberPassword->setChecked(true);
    saveLoginRecord();
    appendCurrentLoginRow();

    prepareHomepage();
    queryMyCourses();

    // The homepage's join reply takes over from here, and enables the buttons again.
    const int ciId = jsonInt(body["ciId"]);
    if (sentLogin.kind == LoginKind::CourseNumber && ciId != 0)
        return session().homepage->joinClass(ciId);
    showHomepage();
}

void LoginDialog::prepareHomepage()
{
    // One may be left, hidden, from a course-number login whose class could not be entered.
    if (session().homepage)
        session().homepage->deleteLater();
    auto* homepage = new HomepageDialog;
    session().homepage = homepage;
    connect(this, &LoginDialog::signal_SelfLogin, homepage, &HomepageDialog::slot_SelfLogin,
            Qt::UniqueConnection);
    startWatch();
}

void LoginDialog::showHomepage()
{
    hide();
    setLoginButtonsEnabled(true);
    session().homepage->show();
}

void LoginDialog::queryMyCourses()
{
    callService(Service::Rms, "course", "queryMyCourseAnswerList",
                {{"uiId", session().uiId}, {"page", 1}, {"rows", 10000}, {"cjuType", "1,3,4,6"}}, this,
                &LoginDialog::slot_GetCoursesLeft_reply);
}

void LoginDialog::slot_GetCoursesLeft_reply(const QJsonObject& obj)
{
    if (const auto error = replyError(obj)) {
        setLoginButtonsEnabled(true);
        return showToast(*error, this);
    }

    DataCenter& store = *DataCenter::instance();
    QMap<int, QList<int>> idsByJoinType;
    const QJsonArray rows = replyBody(obj).value("rows").toArray();
    for (const QJsonValue& row : rows) {
        const int ciId = jsonInt(row["ciId"]);
        idsByJoinType[jsonInt(row["cjuType"])].append(ciId);
        store.addCourse(ciId, row["ciName"].toString(), row["ciCoverImg"].toString(), jsonInt(row["tiId"]),
                        row["nickName"].toString());
    }
    store.setTeachCourseIds(idsByJoinType.value(joinedAsTeacher));
    store.setJoinType4CourseIds(idsByJoinType.value(joinType4));
}

// --- Logged in elsewhere

void LoginDialog::startWatch()
{
    if (session().singlePointLogin && session().singlePointLogin->userId() == session().uiId)
        return;
    endWatch();
    session().singlePointLogin = new SinglePointLogin(this);
    connect(session().singlePointLogin, &SinglePointLogin::signal_SelfLogin, this,
            &LoginDialog::slot_SelfLogin);
}

void LoginDialog::endWatch()
{
    SinglePointLogin* watch = session().singlePointLogin;
    if (!watch || watch->parent() != this)
        return;
    // This may be running inside the watch's own signal.
    watch->disconnect(this);
    watch->deleteLater();
    session().singlePointLogin.clear();
}

void LoginDialog::slot_SelfLogin()
{
    session().tips->slot_SelfLogin();
    emit signal_SelfLogin();

    replaceCurrent(false)->form.CBoxAutomaticLogon->setChecked(false);
    postNotice("账号在其他地方登录！", 0);
}

LoginDialog* LoginDialog::replaceCurrent(bool afterLogout)
{
    if (session().loginDialog)
        session().loginDialog->close();
    auto* window = new LoginDialog(nullptr, afterLogout);
    session().loginDialog = window;
    window->show();
    return window;
}
