// A class as the course service sees it: who may give it, whether it runs, and who is in its room.

#include "devserver/calls/Courses.h"
#include "devserver/calls/Groups.h"
#include "devserver/calls/Members.h"
#include "devserver/core/Backend.h"

namespace devserver {
namespace {

const QString notAMember = "该用户不是课程成员";

// The keys carry the rules: ciId alone as key allows one running row, and so one giver, per
// course, while presence holds one row per user in a course.
void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE running_classes (ciId INTEGER PRIMARY KEY, giverId INTEGER NOT NULL);
        CREATE TABLE presence (
            ciId INTEGER NOT NULL,
            uiId INTEGER NOT NULL,
            lastHeartbeat TEXT NOT NULL,
            PRIMARY KEY (ciId, uiId)))");
}

// An empty object means that the caller has no membership in the course, which heartbeat turns
// into a refusal.
QJsonObject caller(Database& db, const Call& call)
{
    return findMember(db, call.number("ciId"), call.number("uiId"));
}

// Without a membership the missing cjuType reads as 0.
bool isFromTeacher(Database& db, const Call& call)
{
    return caller(db, call).value("cjuType").toInt() == TeacherMember;
}

// Both writes belong together: the row in running_classes names the giver, and classState is what
// the course listings read. Neither minds a class that was not running.
void endClass(Database& db, int ciId)
{
    db.run("DELETE FROM running_classes WHERE ciId = ?", {ciId});
    db.run("UPDATE courses SET classState = ?, isOnline = 0 WHERE ciId = ?", {int(ClassOver), ciId});
}

Reply openClass(Database& db, const Call& call)
{
    const int ciId = call.number("ciId");
    // Looked up before the role, so that a deleted or unknown course gets its own message.
    if (findCourse(db, ciId).isEmpty())
        return refusal("课程不存在");
    if (!isFromTeacher(db, call))
        return refusal("只有授课老师可以开课");

    // REPLACE lets a class be opened again while it runs; the latest caller then counts as the
    // giver that quitClass compares with.
    db.run("REPLACE INTO running_classes VALUES (?, ?)", {ciId, call.number("uiId")});
    // ClassRunning outranks the dates in the listings, so the course shows as running even before
    // its begin time or after its end.
    db.run("UPDATE courses SET classState = ? WHERE ciId = ?", {int(ClassRunning), ciId});
    return {};
}

Reply stopClass(Database& db, const Call& call)
{
    if (!isFromTeacher(db, call))
        return refusal("只有授课老师可以停课");
    endClass(db, call.number("ciId"));
    return {};
}

Reply heartbeat(Database& db, const Call& call)
{
    if (caller(db, call).isEmpty())
        return refusal(notAMember);
    // Replacing the row under its key (ciId, uiId) renews the time of the last sign of life
    // instead of adding a second row.
    db.run("REPLACE INTO presence VALUES (?, ?, datetime('now', 'localtime'))",
           {call.number("ciId"), call.number("uiId")});
    return {};
}

/// A class does not outlast its giver's stay, even when he could not stop it.
Reply quitClass(Database& db, const Call& call)
{
    const int ciId = call.number("ciId");
    const int uiId = call.number("uiId");
    db.run("DELETE FROM presence WHERE ciId = ? AND uiId = ?", {ciId, uiId});
    // A student who quits just loses his presence row; the class ends when the one who leaves is
    // the stored giver.
    if (db.value("SELECT giverId FROM running_classes WHERE ciId = ?", {ciId}).toInt() == uiId)
        endClass(db, ciId);
    return {};
}

/// The course's membership records with name and head picture; only that of "cjuUiId" when it is given.
Reply listMembers(Database& db, const Call& call)
{
    // The numbered ?2 is used twice but bound once. With 0 its first test holds for each row and
    // lifts the filter; with 12 the row must be that of user 12.
    const QJsonArray rows = db.rows(R"(
        SELECT m.cjuId, m.ciId, m.uiId, m.cjuType, m.awardTotal, m.isShutup, u.nickName, u.headimg
        FROM members m JOIN users u ON u.uiId = m.uiId
        WHERE m.ciId = ?1 AND m.cjuStatus = 1 AND (?2 = 0 OR m.uiId = ?2)
        ORDER BY m.cjuId)",
                                    {call.number("ciId"), call.number("cjuUiId")});
    return QJsonObject{{"rows", rows}, {"total", rows.size()}};
}

} // namespace

void installClasses(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("classes", [&db] { setUp(db); });

    // The helper itself is needed during installation only, but the inner lambda is kept by the
    // backend. It therefore copies the handler pointer and refers to the backend's database, not
    // to a local object.
    const auto on = [&](const char* name, Reply (*handler)(Database&, const Call&)) {
        backend.on("rms", name, [&db, handler](const Call& call) { return handler(db, call); });
    };
    on("course.openClass", openClass);
    on("course.stopClass", stopClass);
    on("course.heartbeat", heartbeat);
    on("course.quitClass", quitClass);
    on("courseJoinUser.queryUserListByCiId", listMembers);
}

} // namespace devserver
