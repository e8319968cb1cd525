// Where the POSIX side keeps a user's files.
#pragma once

#include <string>

namespace platform {

/// "AppData/Local" below the home folder, without a trailing slash. It is not created.
std::string localAppDataFolder();

/// The path of `name` in the owner-only state folder, which is created when missing. That folder lies outside
/// the data directory, so it survives the wipe after an update and is no part of a copied configuration.
std::string stateFile(const char* name);

} // namespace platform
