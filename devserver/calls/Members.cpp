#include "devserver/calls/Members.h"

#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/seed/Seed.h"

namespace devserver {
namespace {

void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE members (
            cjuId INTEGER PRIMARY KEY,
            ciId INTEGER NOT NULL,
            uiId INTEGER NOT NULL,
            cjuType INTEGER NOT NULL,
            cjuStatus INTEGER NOT NULL DEFAULT 1,
            rememberPwd INTEGER NOT NULL DEFAULT 0,
            awardTotal INTEGER NOT NULL DEFAULT 0,
            isShutup INTEGER NOT NULL DEFAULT 0,
            UNIQUE (ciId, uiId)))");

    for (const seed::Course& course : seed::courses) {
        enrol(db, course.ciId, course.tiId, TeacherMember);
        if (course.tiId != seed::teacher.uiId)
            continue;
        for (const seed::User& student : seed::students)
            enrol(db, course.ciId, student.uiId);
    }
}

/// Changes the columns that the call names, of the member that it names by "cjuId" or by course and user.
Reply saveOrUpdate(Database& db, const Call& call)
{
    const QJsonObject member = call.has("cjuId")
                                   ? db.row("SELECT * FROM members WHERE cjuId = ?", {call.number("cjuId")})
                                   : findMember(db, call.number("ciId"), call.number("uiId"));
    if (member.isEmpty())
        return refusal("该用户不是课程成员");

    for (const QString column : {"cjuStatus", "awardTotal", "isShutup"}) {
        if (call.has(column))
            db.run("UPDATE members SET " + column + " = ? WHERE cjuId = ?",
                   {call.number(column), member["cjuId"]});
    }
    db.run("UPDATE members SET rememberPwd = 0 WHERE cjuId = ? AND cjuStatus = 0", {member["cjuId"]});
    return db.row("SELECT * FROM members WHERE cjuId = ?", {member["cjuId"]});
}

} // namespace

QJsonObject findMember(Database& db, int ciId, int uiId)
{
    return db.row("SELECT * FROM members WHERE ciId = ? AND uiId = ? AND cjuStatus = 1", {ciId, uiId});
}

void enrol(Database& db, int ciId, int uiId, MemberType type)
{
    db.run("INSERT INTO members (ciId, uiId, cjuType) VALUES (?, ?, ?)"
           " ON CONFLICT (ciId, uiId) DO UPDATE SET cjuStatus = 1",
           {ciId, uiId, int(type)});
}

void admit(Database& db, int ciId, int uiId)
{
    enrol(db, ciId, uiId);
    db.run("UPDATE members SET rememberPwd = 1 WHERE ciId = ? AND uiId = ?", {ciId, uiId});
}

void installMembers(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("members", [&db] { setUp(db); });

    backend.on("rms", "courseJoinUser.saveOrUpdate",
               [&db](const Call& call) { return saveOrUpdate(db, call); });
}

} // namespace devserver
