#include "foundation/session/SessionGlobals.h"

SessionGlobals& session()
{
    static SessionGlobals globals;
    return globals;
}
