// Making, finding and changing accounts.
#include "devserver/calls/Codes.h"
#include "devserver/calls/Groups.h"
#include "devserver/calls/Users.h"
#include "devserver/core/Backend.h"

namespace devserver {
namespace {

const QString shortPassword = "请输入6-20位密码";

bool isAcceptablePassword(const QString& password)
{
    // Both limits are included: 6 and 20 characters pass, 5 and 21 do not.
    return password.size() >= 6 && password.size() <= 20;
}

Reply registerUser(Database& db, const Call& call)
{
    const QString phone = call.text("phone");
    if (!isValidCode(db, phone, call.text("captcha")))
        return refusal("验证码错误");
    if (!db.row("SELECT uiId FROM users WHERE phone = ?", {phone}).isEmpty())
        return refusal("该手机号已注册");
    if (!isAcceptablePassword(call.text("userPwd")))
        return refusal(shortPassword);

    // The code is used up only after all checks, so someone refused for a short password can try
    // again with the same code. The phone number also becomes the user name.
    useUpCode(db, phone);
    const int uiId =
        db.insert("INSERT INTO users (username, phone, nickName, passwordHash) VALUES (?, ?, ?, ?)",
                  {phone, phone, call.text("nickName"), hashPassword(call.text("userPwd"))});
    return findUser(db, uiId);
}

Reply changeUser(Database& db, const Call& call)
{
    const int uiId = call.number("uiId");
    const QJsonObject user = findUser(db, uiId);
    if (user.isEmpty())
        return refusal("用户不存在");
    // Issued accounts can still change their picture, as long as the call carries neither a name
    // nor a password.
    if (user["role"].toInt() == IssuedRole && (call.has("nickName") || call.has("userPwd")))
        return refusal("机构分发的用户不允许修改姓名和密码");

    if (call.has("userPwd")) {
        // Checked before anything is written, so a refused password also leaves the name and
        // picture as they were.
        if (!isAcceptablePassword(call.text("userPwd")))
            return refusal(shortPassword);
        db.run("UPDATE users SET passwordHash = ? WHERE uiId = ?",
               {hashPassword(call.text("userPwd")), uiId});
        // Whoever knew the old password must not stay in by a ticket.
        db.run("DELETE FROM tickets WHERE uiId = ?", {uiId});
        useUpCode(db, user["phone"].toString());
    }
    // Column names cannot be bound as SQL parameters; the ones joined into the statement come only
    // from this fixed list.
    for (const QString column : {"nickName", "headimg"}) {
        if (call.has(column))
            db.run("UPDATE users SET " + column + " = ? WHERE uiId = ?", {call.text(column), uiId});
    }
    // Read again so that the reply carries the new values.
    return findUser(db, uiId);
}

Reply findByNameOrPhone(Database& db, const Call& call)
{
    // An empty search text finds nobody. The comparison in ORDER BY yields 1 or 0, so a match by
    // phone comes before one by user name.
    const QJsonArray rows =
        db.rows("SELECT uiId, nickName FROM users WHERE ?1 != '' AND ?1 IN (phone, username)"
                " ORDER BY phone = ?1 DESC",
                {call.text("nickName")});
    return QJsonObject{{"rows", rows}};
}

} // namespace

void installAccounts(Backend& backend)
{
    // The handlers keep this reference, so they must not be called after the backend is gone.
    Database& db = backend.db;
    // Any flag other than "1", or none, means a change to an existing account.
    backend.on("aas", "user.saveOrUpdate", [&db](const Call& call) {
        return call.text("flag") == "1" ? registerUser(db, call) : changeUser(db, call);
    });
    backend.on("aas", "user.findUserByNameOrPhone",
               [&db](const Call& call) { return findByNameOrPhone(db, call); });
}

} // namespace devserver
