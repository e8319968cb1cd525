// Verification codes. They are printed on the console in place of a text message.
#pragma once

#include <QString>

namespace devserver {

class Database;

/// The code last sent to that phone; empty when there is none, or it was used or has run out.
QString validCode(Database& db, const QString& phone);

bool isValidCode(Database& db, const QString& phone, const QString& code);
void useUpCode(Database& db, const QString& phone);

} // namespace devserver
