// The table of users, which every other group builds on.
#pragma once

#include <QJsonObject>

namespace devserver {

class Database;

/// Values of "role": an account that an institution handed out, and a student who came by a course number.
enum UserRole { IssuedRole = 3, GuestRole = 4 };

/// A user without his password ("uiId", "username", "phone", "nickName", "headimg", "role", "niId");
/// empty when there is no such user.
QJsonObject findUser(Database& db, int uiId);

QString hashPassword(const QString& password);
bool isPasswordOf(Database& db, int uiId, const QString& password);

} // namespace devserver
