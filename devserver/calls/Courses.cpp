/*
 * Serves the course list, the search, the editing of courses and the way into a classroom, all on
 * the table `courses`. Both listings fill a condition into one shared query, which also works out
 * the badge and hides pass codes according to who asks. Saving creates a course or changes one,
 * depending on whether the call has a ciId, and both ways end in storeColumns. To enter a course
 * with a pass code, a student depends on the rememberPwd of his membership, which a change of the
 * code resets.
 */
#include "devserver/calls/Courses.h"

#include "devserver/calls/Groups.h"
#include "devserver/calls/Members.h"
#include "devserver/calls/Users.h"
#include "devserver/core/Backend.h"
#include "devserver/seed/Seed.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace devserver {
namespace {

const QString noSuchCourse = "课程不存在";

/// The columns that "saveOrUpdate" may set. SQLite turns the texts into numbers where a column holds those.
const QStringList editableColumns = {"ciName",      "ciNumber",   "ciCoverImg", "ciBeginTime",
                                     "ciEndTime",   "tiPassword", "ciPassword", "ciPrice",
                                     "branchPrice", "niId",       "ciFrom",     "ciTags",
                                     "sccType",     "maxPlayers", "ciStatus",   "isOnline"};

/// The courses as user ?1 sees them. Only the teacher learns the pass codes; the others, whether there is
/// one.
const QString listedCourses = R"(
    SELECT c.ciId, c.tiId, c.ciName, c.ciNumber, c.ciCoverImg, c.ciBeginTime, c.ciEndTime, c.ciPrice,
           c.branchPrice, c.niId, c.ciFrom, c.ciTags, c.sccType, c.maxPlayers, teacher.nickName,
           ifnull(m.cjuType, 0) AS cjuType,
           ifnull(m.rememberPwd, 0) AS rememberPwd,
           iif(c.tiId = ?1, c.tiPassword, '') AS tiPassword,
           iif(c.tiId = ?1 OR c.ciPassword = '', c.ciPassword, '****') AS ciPassword,
           (SELECT count(*) FROM members
            WHERE ciId = c.ciId AND cjuStatus = 1 AND uiId != c.tiId) AS studentTotal,
           CASE WHEN c.classState = 1 THEN 2
                WHEN c.ciEndTime < datetime('now', 'localtime') THEN 4
                WHEN c.classState = 2 THEN 3
                WHEN c.ciBeginTime > datetime('now', 'localtime') THEN 1
                ELSE 2 END AS courseDoitStatus
    FROM courses c
    JOIN users teacher ON teacher.uiId = c.tiId
    LEFT JOIN members m ON m.ciId = c.ciId AND m.uiId = ?1 AND m.cjuStatus = 1
    WHERE c.ciStatus = 1 AND (%1)
    ORDER BY c.ciId DESC)";

// Every column but tiId has a default or is the key, which lets create insert a row with the
// teacher alone and fill in the rest afterwards.
void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE courses (
            ciId INTEGER PRIMARY KEY,
            tiId INTEGER NOT NULL,
            niId INTEGER NOT NULL DEFAULT 0,
            ciNumber TEXT NOT NULL DEFAULT '',
            ciName TEXT NOT NULL DEFAULT '',
            ciCoverImg TEXT NOT NULL DEFAULT '',
            ciBeginTime TEXT NOT NULL DEFAULT '',
            ciEndTime TEXT NOT NULL DEFAULT '',
            tiPassword TEXT NOT NULL DEFAULT '',
            ciPassword TEXT NOT NULL DEFAULT '',
            ciPrice REAL NOT NULL DEFAULT 0,
            branchPrice REAL NOT NULL DEFAULT 0,
            ciFrom INTEGER NOT NULL DEFAULT 2,
            ciTags TEXT NOT NULL DEFAULT '',
            sccType INTEGER NOT NULL DEFAULT 6,
            maxPlayers INTEGER NOT NULL DEFAULT 0,
            ciStatus INTEGER NOT NULL DEFAULT 1,
            isOnline INTEGER NOT NULL DEFAULT 0,
            classState INTEGER NOT NULL DEFAULT 0))");

    // Seeded dates are relative to the day the table is made. The format is that of SQLite's
    // datetime(), because the listing compares the two as text.
    const auto dayAt = [](int days, const char* time) {
        return QDate::currentDate().addDays(days).toString("yyyy-MM-dd ") + time;
    };
    for (const seed::Course& course : seed::courses) {
        // A course seeded as over gets badge 3 while its last day is still to come, and 4 once its
        // end time has passed.
        db.run("INSERT INTO courses (ciId, tiId, niId, ciNumber, ciName, ciCoverImg, ciBeginTime, ciEndTime,"
               " tiPassword, ciPassword, classState) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {course.ciId, course.tiId, seed::niId, course.ciNumber, course.ciName, course.ciCoverImg,
                dayAt(course.firstDay, "09:00:00"), dayAt(course.lastDay, "21:00:00"), course.tiPassword,
                course.ciPassword, int(course.isOver ? ClassOver : ClassNotHeld)});
    }
}

// cjuType may be a list such as "1,3". Commas around both sides make it a search for ",3," in
// ",1,3,", so that 3 is not found in 13. For a course the user does not belong to, m.cjuType is
// NULL and the condition fails, which leaves his own courses.
Reply listOwn(Database& db, const Call& call)
{
    return db.page(listedCourses.arg("instr(?2, ',' || m.cjuType || ',')"),
                   {call.number("uiId"), ',' + call.text("cjuType") + ','}, call.number("page"),
                   call.number("rows"));
}

Reply search(Database& db, const Call& call)
{
    // Names are compared in lower case, but the number is searched in upper case as it stands,
    // which suits the capital letter that newCourseNumber gives. The query puts the condition in
    // brackets, so these ORs cannot bring back a deleted course.
    const QString matches = "instr(lower(c.ciName), lower(?2)) OR instr(c.ciNumber, upper(?2))"
                            " OR instr(lower(teacher.nickName), lower(?2))";
    return db.page(listedCourses.arg(matches), {call.number("uiId"), call.text("searchName").trimmed()},
                   call.number("page"), call.number("rows"));
}

// Deleted courses count too, as ciStatus is not looked at; their numbers are not given out again.
bool isNumberTaken(Database& db, const QString& ciNumber)
{
    return !db.row("SELECT ciId FROM courses WHERE ciNumber = ?", {ciNumber}).isEmpty();
}

// The number is only proposed, not reserved, which is why create checks it once more.
Reply newCourseNumber(Database& db)
{
    QRandomGenerator& random = *QRandomGenerator::global();
    QString ciNumber;
    // One capital letter and four digits, such as C4711, make 26 × 9000 = 234000 numbers. The loop
    // draws again until one is free, so it relies on there being free ones.
    do {
        ciNumber = QChar('A' + random.bounded(26)) + QString::number(random.bounded(1000, 10000));
    } while (isNumberTaken(db, ciNumber));
    return QJsonObject{{"ciNumber", ciNumber}};
}

Reply storeColumns(Database& db, int ciId, const Call& call)
{
    // A column name cannot be bound as a value, so it is joined into the statement, and it comes
    // from the fixed list, never from the call. Columns that the call leaves out keep their value.
    for (const QString& column : editableColumns) {
        if (call.has(column))
            db.run("UPDATE courses SET " + column + " = ? WHERE ciId = ?", {call.text(column), ciId});
    }
    return QJsonObject{{"ciId", ciId}};
}

// All checks come before the insert, so a refused call leaves no half-filled course behind.
Reply create(Database& db, const Call& call)
{
    const int tiId = call.number("tiId");
    if (findUser(db, tiId).isEmpty())
        return refusal("用户不存在");
    if (call.text("ciName").isEmpty() || call.text("ciNumber").isEmpty())
        return refusal("课程名称和课程号不能为空");
    if (isNumberTaken(db, call.text("ciNumber")))
        return refusal("课程号已存在");

    const int ciId = db.insert("INSERT INTO courses (tiId) VALUES (?)", {tiId});
    // The teacher needs a membership like anyone else: the list of own courses and the right to
    // open a class both go by cjuType.
    enrol(db, ciId, tiId, TeacherMember);
    return storeColumns(db, ciId, call);
}

Reply update(Database& db, const Call& call)
{
    const int ciId = call.number("ciId");
    const QJsonObject course = findCourse(db, ciId);
    if (course.isEmpty())
        return refusal(noSuchCourse);
    if (call.has("tiId") && call.number("tiId") != course["tiId"].toInt())
        return refusal("只有授课老师可以修改课程");

    // Compares with the row as it was before storing. A new pass code makes the members forget the
    // old one, so joinClass stops letting them in on it; sending the same code again changes
    // nothing for them.
    if (call.has("ciPassword") && call.text("ciPassword") != course["ciPassword"].toString())
        db.run("UPDATE members SET rememberPwd = 0 WHERE ciId = ?", {ciId});
    return storeColumns(db, ciId, call);
}

Reply checkPassCode(Database& db, const Call& call)
{
    const QJsonObject course = findCourse(db, call.number("ciId"));
    if (course.isEmpty())
        return refusal(noSuchCourse);
    // For a course without a pass code, an empty text is the one that matches.
    if (call.text("ciPassword") != course["ciPassword"].toString())
        return refusal("口令错误");
    admit(db, call.number("ciId"), call.number("uiId"));
    return {};
}

// Takes the whole backend because the reply needs the address of the classroom relay besides the
// database.
Reply joinClass(Backend& backend, const Call& call)
{
    Database& db = backend.db;
    const int ciId = call.number("ciId");
    const int uiId = call.number("uiId");
    const QJsonObject course = findCourse(db, ciId);
    if (course.isEmpty())
        return refusal(noSuchCourse);
    if (findUser(db, uiId).isEmpty())
        return refusal("用户不存在");
    // Both texts have the same zero-padded form, so their alphabetical order is their order in
    // time. An empty ciEndTime sorts before any time and counts as expired.
    if (course["ciEndTime"].toString() < QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"))
        return refusal("课程已过期");

    // The teacher is never asked for the code, and nobody is when the course has none.
    const bool needsPassCode = course["tiId"].toInt() != uiId && !course["ciPassword"].toString().isEmpty();
    // Somebody who is not yet a member has no rememberPwd, which reads as 0, and is asked as well.
    if (needsPassCode && findMember(db, ciId, uiId).value("rememberPwd").toInt() != 1)
        return refusal("请输入学生口令");
    // Comes after all refusals, so a failed attempt to join enrols nobody.
    enrol(db, ciId, uiId);

    const QString relay = backend.addresses.classroom;
    // The address is split at the colon: "localhost:8000" gives host "localhost" and port "8000".
    // The course is read again with four columns, because the row from findCourse holds the pass
    // codes.
    return QJsonObject{
        {"mcu_ip_address", relay.section(':', 0, 0)},
        {"mcu_port", relay.section(':', 1)},
        {"courseInfo", db.row("SELECT ciId, ciName, niId, tiId FROM courses WHERE ciId = ?", {ciId})}};
}

} // namespace

QJsonObject findCourse(Database& db, int ciId)
{
    return db.row("SELECT * FROM courses WHERE ciId = ? AND ciStatus = 1", {ciId});
}

void installCourses(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("courses", [&db] { setUp(db); });

    // Both names get the same list; what tells them apart is the cjuType that the call sends.
    for (const char* name : {"course.queryMyCourseList", "course.queryMyCourseAnswerList"})
        backend.on("rms", name, [&db](const Call& call) { return listOwn(db, call); });
    backend.on("rms", "course.searchCourseList", [&db](const Call& call) { return search(db, call); });
    backend.on("rms", "course.getCiNumber", [&db](const Call&) { return newCourseNumber(db); });
    // The mere presence of ciId decides: with it an existing course is changed, without it a new
    // one is made.
    backend.on("rms", "course.saveOrUpdate",
               [&db](const Call& call) { return call.has("ciId") ? update(db, call) : create(db, call); });
    backend.on("rms", "course.checkPwd", [&db](const Call& call) { return checkPassCode(db, call); });
    backend.on("rms", "course.joinClass", [&backend](const Call& call) { return joinClass(backend, call); });
}

} // namespace devserver
