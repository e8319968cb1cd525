// Text in the form that wide system calls take.
#pragma once

#include <string>

namespace platform {

/// The wide form of UTF-8 bytes (UTF-16 on Windows); empty when they are not valid UTF-8.
std::wstring utf8ToWide(const std::string& utf8);

} // namespace platform
