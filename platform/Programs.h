// What the software update needs to know about, and do to, executables. Paths and names are UTF-8.
#pragma once

#include <string>

namespace platform {

/// The file version of an executable, as in "1.3.2"; empty when it has none that can be read.
std::string fileVersion(const std::string& path);

/// Prepares a downloaded installer to be started with the rights it needs.
bool markRunAsAdministrator(const std::string& path);

/// Ends one running process whose executable has this file name. False when there was none to end.
bool endProcessByName(const std::string& executableName);

} // namespace platform
