// Encrypts small secrets so that only the same user of this computer can read them again.
#pragma once

#include <optional>
#include <string>

namespace platform {

/// The protected bytes, or nothing when the system cannot protect them.
std::optional<std::string> protectForUser(const std::string& clear);

/// The clear bytes, or nothing when `bytes` did not come from this user's protectForUser().
std::optional<std::string> unprotectForUser(const std::string& bytes);

} // namespace platform
