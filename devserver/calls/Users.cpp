#include "devserver/calls/Users.h"

#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"
#include "devserver/seed/Seed.h"

#include <sodium.h>

namespace devserver {
namespace {

void setUp(Database& db)
{
    db.script(R"(
        CREATE TABLE users (
            uiId INTEGER PRIMARY KEY,
            username TEXT NOT NULL DEFAULT '',
            phone TEXT NOT NULL DEFAULT '',
            nickName TEXT NOT NULL DEFAULT '',
            headimg TEXT NOT NULL DEFAULT '',
            role INTEGER NOT NULL DEFAULT 1,
            niId INTEGER NOT NULL DEFAULT 0,
            passwordHash TEXT NOT NULL DEFAULT ''))");
    for (const seed::User& user : seed::users) {
        db.run("INSERT INTO users (uiId, username, phone, nickName, headimg, role, niId, passwordHash)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {user.uiId, user.username, user.phone, user.nickName, user.headimg, user.role, seed::niId,
                hashPassword(seed::password)});
    }
}

Reply getUserInfo(Database& db, const Call& call)
{
    const QJsonObject user =
        db.row("SELECT uiId, nickName, headimg FROM users WHERE uiId = ?", {call.number("uiId")});
    return user.isEmpty() ? refusal("用户不存在") : user;
}

} // namespace

QJsonObject findUser(Database& db, int uiId)
{
    return db.row("SELECT uiId, username, phone, nickName, headimg, role, niId FROM users WHERE uiId = ?",
                  {uiId});
}

QString hashPassword(const QString& password)
{
    // The least effort that libsodium allows: every test seeds a server of its own.
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES] = {};
    if (sodium_init() < 0 || crypto_pwhash_str(hash, bytes.constData(), bytes.size(),
                                               crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool isPasswordOf(Database& db, int uiId, const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    const QString hash = db.value("SELECT passwordHash FROM users WHERE uiId = ?", {uiId}).toString();
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

void installUsers(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("users", [&db] { setUp(db); });

    backend.on("aas", "user.getUserInfoById", [&db](const Call& call) { return getUserInfo(db, call); });
}

} // namespace devserver
