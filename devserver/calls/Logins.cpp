// Logging in by account, ticket or course number, and the links that stand for a course-number login.
#include "devserver/calls/Groups.h"
#include "devserver/calls/Members.h"
#include "devserver/calls/Users.h"
#include "devserver/core/Backend.h"
#include "devserver/seed/Seed.h"

#include <QUuid>

namespace devserver {
namespace {

const QString courseNumberLogin = "6";
const QString noSuchCourseNumber = "课程号不存在";

void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE tickets (ticketId TEXT PRIMARY KEY, uiId INTEGER NOT NULL);
        CREATE TABLE links (token TEXT PRIMARY KEY, content TEXT NOT NULL UNIQUE))");

    // The links that "./run.sh class" starts its two clients with.
    const seed::Course& course = seed::lockedCourse;
    db.run("INSERT INTO links VALUES ('teacher', ?1 || '_' || ?2), ('student', ?1 || '_' || ?3)",
           {course.ciNumber, course.tiPassword, course.ciPassword});
}

QString randomToken()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

/// 0 for a ticket that was never given out or was taken back.
int holderOfTicket(Database& db, const Call& call)
{
    return db.value("SELECT uiId FROM tickets WHERE ticketId = ?", {call.text("ticketId")}).toInt();
}

QJsonObject courseByNumber(Database& db, const QString& ciNumber)
{
    return db.row("SELECT * FROM courses WHERE ciNumber = upper(trim(?)) AND ciStatus = 1", {ciNumber});
}

QJsonObject sessionOf(Backend& backend, int uiId, const Call& call)
{
    Database& db = backend.db;
    QString ticketId = call.text("ticketId");
    if (holderOfTicket(db, call) != uiId) {
        ticketId = randomToken();
        db.run("INSERT INTO tickets VALUES (?, ?)", {ticketId, uiId});
    }

    QJsonObject body = findUser(db, uiId);
    body["ticketId"] = ticketId;
    // Only a hash is kept, so the password can be told to nobody but who has just sent it.
    body["userPwd"] = isPasswordOf(db, uiId, call.text("password")) ? call.text("password") : QString();
    body["chat_server"] = backend.addresses.chat;
    body["file_server"] = backend.addresses.files;
    body["fdfs_server"] = backend.addresses.http;
    return body;
}

Reply logInByAccount(Backend& backend, const Call& call)
{
    Database& db = backend.db;
    const int ticketHolder = holderOfTicket(db, call);
    // Several users may share a name; the password or ticket tells them apart.
    const QJsonArray candidates =
        db.rows("SELECT uiId FROM users WHERE role != ?1 AND ?2 != '' AND ?2 IN (username, phone, nickName)",
                {int(GuestRole), call.text("username")});
    for (const QJsonValue& candidate : candidates) {
        const int uiId = candidate["uiId"].toInt();
        if (uiId == ticketHolder || isPasswordOf(db, uiId, call.text("password")))
            return sessionOf(backend, uiId, call);
    }
    return refusal("用户名或密码错误");
}

/// A student without an account is the same guest as last time when he brings that time's ticket.
int guestFor(Database& db, const QJsonObject& course, const Call& call)
{
    int uiId = holderOfTicket(db, call);
    if (findUser(db, uiId).value("role").toInt() != GuestRole) {
        uiId = db.insert("INSERT INTO users (role, niId) VALUES (?, ?)",
                         {int(GuestRole), course["niId"].toInt()});
        db.run("UPDATE users SET nickName = '同学' || uiId WHERE uiId = ?", {uiId});
    }
    if (!call.text("alias").isEmpty())
        db.run("UPDATE users SET nickName = ? WHERE uiId = ?", {call.text("alias"), uiId});
    admit(db, course["ciId"].toInt(), uiId);
    return uiId;
}

Reply logInByCourseNumber(Backend& backend, const Call& call)
{
    const QJsonObject course = courseByNumber(backend.db, call.text("username"));
    if (course.isEmpty())
        return refusal(noSuchCourseNumber);

    const QString passCode = call.text("password");
    const bool isTeacher = !passCode.isEmpty() && passCode == course["tiPassword"].toString();
    if (!isTeacher && passCode != course["ciPassword"].toString())
        return refusal("口令错误");

    const int uiId = isTeacher ? course["tiId"].toInt() : guestFor(backend.db, course, call);
    QJsonObject body = sessionOf(backend, uiId, call);
    body["ciId"] = course["ciId"];
    return body;
}

/// Anybody may ask, so the teacher's pass code goes only to who sent it, and the students' to nobody.
Reply findByCourseNumber(Database& db, const Call& call)
{
    const QJsonObject course = courseByNumber(db, call.text("ciNumber"));
    if (course.isEmpty())
        return refusal(noSuchCourseNumber);

    const bool isTeacher = call.text("password") == course["tiPassword"].toString();
    return QJsonObject{{"ciNumber", call.text("ciNumber")},
                       {"teacherName", findUser(db, course["tiId"].toInt()).value("nickName")},
                       {"tiPassword", isTeacher ? call.text("password") : QString()},
                       {"ciPassword", ""}};
}

/// The client treats the encoded text as opaque, so a random token that stands for the text will do.
Reply encodeLink(Database& db, const QString& content)
{
    db.run("INSERT OR IGNORE INTO links VALUES (?, ?)", {randomToken(), content});
    return db.row("SELECT token AS content FROM links WHERE content = ?", {content});
}

Reply decodeLink(Database& db, const QString& token)
{
    const QJsonObject link = db.row("SELECT content FROM links WHERE token = ?", {token});
    return link.isEmpty() ? refusal("上课链接无效") : link;
}

} // namespace

void installLogins(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("logins", [&db] { setUp(db); });

    backend.on("aas", "user.login", [&backend](const Call& call) {
        return call.text("flag") == courseNumberLogin ? logInByCourseNumber(backend, call)
                                                      : logInByAccount(backend, call);
    });
    backend.on("rms", "course.findByCiNumber",
               [&db](const Call& call) { return findByCourseNumber(db, call); });
    backend.on("aas", "system.getContentByAes", [&db](const Call& call) {
        const QString content = call.text("content");
        return call.text("type") == "1" ? encodeLink(db, content) : decodeLink(db, content);
    });
    // The report is meant for the web page that started the client, and there is none here.
    backend.on("aas", "launchStatus.queryLaunchStatus", [](const Call&) { return Reply(); });
}

} // namespace devserver
