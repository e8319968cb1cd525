// Who belongs to which course. The table `members` has "cjuId", "ciId", "uiId", "cjuType", "cjuStatus"
// (0 once the member has left), "rememberPwd", "awardTotal" and "isShutup".
#pragma once

#include <QJsonObject>

namespace devserver {

class Database;

/// The values of "cjuType".
enum MemberType { StudentMember = 1, TeacherMember = 3 };

/// The user's row in that course; empty when he never joined it or has left.
QJsonObject findMember(Database& db, int ciId, int uiId);

/// Makes the user a member, or a member again; a present member keeps his type.
void enrol(Database& db, int ciId, int uiId, MemberType type = StudentMember);

/// Enrols a student who has given the course's pass code, so that he is not asked for it again.
void admit(Database& db, int ciId, int uiId);

} // namespace devserver
