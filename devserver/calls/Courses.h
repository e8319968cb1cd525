// The courses: listing, searching, saving and being let in.
#pragma once

#include <QJsonObject>

namespace devserver {

class Database;

/// The column "classState" of `courses`, from which, with the dates, a course's badge follows.
enum ClassState { ClassNotHeld = 0, ClassRunning = 1, ClassOver = 2 };

/// The course's whole row, pass codes included; empty when there is none or it was deleted.
QJsonObject findCourse(Database& db, int ciId);

} // namespace devserver
