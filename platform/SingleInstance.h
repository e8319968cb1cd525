// The guard that lets one client run for each user.
#pragma once

namespace platform {

/// Takes the user's "TovaPcClientOnly" lock and keeps it until the process ends, however it ends.
/// False when it is already held, or cannot be made.
bool isFirstInstance();

} // namespace platform
