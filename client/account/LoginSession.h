// The login request, and turning its reply into the session. Shared by the login and registration windows.
#pragma once

#include <QJsonObject>

/// The login request's "flag".
enum class LoginKind { Account = 5, CourseNumber = 6 };

/// The parameters that every login has.
QJsonObject loginParams(LoginKind kind, const QString& username, const QString& password);

/// Makes the reply's user the session's. Only an account's ticket is kept for the next start.
void storeLoginReply(const QJsonObject& body, LoginKind kind);

/// The ticket of the last account login; empty when there is none.
QString storedTicket();
