#include "classroom/ClassroomTypes.h"

#include "foundation/session/SessionGlobals.h"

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
    return session().roomSpeakerId != nobody && session().roomSpeakerId == session().uiId;
}
