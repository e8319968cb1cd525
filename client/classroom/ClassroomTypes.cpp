/*
 * Compares ids in the shared session to tell who teaches and who may draw; also caps trophy
 * counts.
 */
#include "classroom/ClassroomTypes.h"

#include "foundation/session/SessionGlobals.h"

QString trophyCountText(int count)
{
    return count > 999 ? "x999+" : QString("x%1").arg(count);
}

bool isClassRunning()
{
    return session().roomTeacherId != nobody;
}

bool givesClass()
{
    return isClassRunning() && session().roomTeacherId == session().uiId;
}

bool holdsSpeakingRight()
{
    // An own id of nobody must not match an unheld right.
    return session().roomSpeakerId != nobody && session().roomSpeakerId == session().uiId;
}
