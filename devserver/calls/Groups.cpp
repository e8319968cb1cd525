#include "devserver/calls/Groups.h"

namespace devserver {

void installGroups(Backend& backend)
{
    // Who the users are
    installOrganisations(backend);
    installUsers(backend);
    installKeywords(backend);

    // How they get in
    installSoftware(backend);
    installCodes(backend);
    installAccounts(backend);
    installLogins(backend);

    // What they teach and attend
    installCourses(backend);
    installMembers(backend);

    // What happens in a lesson
    installClasses(backend);
    installQuestions(backend);
    installChatHistory(backend);

    // The relays
    installRelays(backend);
    installRecorder(backend);

    // What they keep
    installCloudDisk(backend);
}

} // namespace devserver
