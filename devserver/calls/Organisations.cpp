// The schools that users belong to, and the kinds of classroom that each offers.
#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/seed/Seed.h"

namespace devserver {
namespace {

void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE organisations (niId INTEGER PRIMARY KEY, niName TEXT NOT NULL, niUrl2 TEXT NOT NULL);
        CREATE TABLE classroomTypes (
            niId INTEGER NOT NULL, nsOrderType INTEGER NOT NULL, nsMaxPlayers INTEGER NOT NULL))");

    db.run("INSERT INTO organisations VALUES (?, '青禾网校', ?)", {seed::niId, seed::schoolAddress});
    db.run("INSERT INTO classroomTypes VALUES (?1, 6, 0), (?1, 1, 6), (?1, 1, 16)", {seed::niId});
}

Reply queryDetail(Database& db, const Call& call)
{
    const QJsonObject school = db.row("SELECT * FROM organisations WHERE niId = ?", {call.number("niId")});
    return school.isEmpty() ? refusal("机构不存在") : school;
}

} // namespace

void installOrganisations(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("organisations", [&db] { setUp(db); });

    backend.on("aas", "organization.queryDetail", [&db](const Call& call) { return queryDetail(db, call); });
    backend.on("mbs", "platform.queryByNiId", [&db](const Call& call) {
        return db.rows("SELECT nsOrderType, nsMaxPlayers FROM classroomTypes WHERE niId = ? ORDER BY rowid",
                       {call.number("niId")});
    });
}

} // namespace devserver
