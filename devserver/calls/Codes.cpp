/*
 * Issues short-lived codes for phone numbers and checks them against a table with one row per
 * phone. Checking a code does not consume it, so code that acts on a valid one has to call
 * useUpCode afterwards.
 */
#include "devserver/calls/Codes.h"

#include "devserver/calls/Groups.h"
#include "devserver/core/Backend.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

namespace devserver {
namespace {

Reply putCode(Database& db, const Call& call)
{
    const QString phone = call.text("phone");
    if (!QRegularExpression(QRegularExpression::anchoredPattern("[0-9]{11}")).match(phone).hasMatch())
        return refusal("手机号有误");
    // Only a registration insists on an unknown phone; other types get a code whether or not the
    // phone has a user.
    const bool registering = call.text("type") == "sendRegistered";
    if (registering && !db.row("SELECT uiId FROM users WHERE phone = ?", {phone}).isEmpty())
        return refusal("该手机号已注册");

    // The upper bound is exclusive, so the code runs from 1000 to 9999 and has four digits.
    const QString code = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    // The phone is the key, so a new code replaces the earlier one. The end time is in UTC, as is
    // the time that validCode compares it with.
    db.run("INSERT OR REPLACE INTO codes VALUES (?, ?, datetime('now', '+10 minutes'))", {phone, code});
    QTextStream(stdout) << "Verification code for " << phone << ": " << code << Qt::endl;
    return {};
}

} // namespace

QString validCode(Database& db, const QString& phone)
{
    return db.value("SELECT code FROM codes WHERE phone = ? AND validUntil > datetime('now')", {phone})
        .toString();
}

bool isValidCode(Database& db, const QString& phone, const QString& code)
{
    // validCode returns an empty text when there is no valid code, so without the first test an
    // empty entry would match it.
    return !code.isEmpty() && code == validCode(db, phone);
}

void useUpCode(Database& db, const QString& phone)
{
    db.run("DELETE FROM codes WHERE phone = ?", {phone});
}

void installCodes(Backend& backend)
{
    Database& db = backend.db;
    db.setUpOnce("codes", [&db] {
        db.script(
            "CREATE TABLE codes (phone TEXT PRIMARY KEY, code TEXT NOT NULL, validUntil TEXT NOT NULL)");
    });

    backend.on("cds", "sysCode.putCode", [&db](const Call& call) { return putCode(db, call); });
    backend.on("cds", "sysCode.checkCode", [&db](const Call& call) {
        return isValidCode(db, call.text("phone"), call.text("code")) ? Reply() : refusal("验证码错误");
    });
}

} // namespace devserver
