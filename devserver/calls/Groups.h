// The groups of calls, one file each. A group makes its tables, seeds them and adds its handlers or relays.
#pragma once

namespace devserver {

class Backend;

/// Installs all groups, each after those whose tables it builds on.
void installGroups(Backend& backend);

void installUsers(Backend& backend);

void installCodes(Backend& backend);

void installLogins(Backend& backend);

void installAccounts(Backend& backend);

void installSoftware(Backend& backend);

void installRelays(Backend& backend);

void installRecorder(Backend& backend);

void installChatHistory(Backend& backend);

void installKeywords(Backend& backend);

void installQuestions(Backend& backend);

void installCloudDisk(Backend& backend);

void installOrganisations(Backend& backend);

void installCourses(Backend& backend);

void installMembers(Backend& backend);

void installClasses(Backend& backend);

} // namespace devserver
