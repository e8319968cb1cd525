// File names in the form that the system and its registry want.
#pragma once

#include "platform/Text.h"

#include <algorithm>

namespace platform {

/// The wide form of a UTF-8 path, with a backslash for each slash.
inline std::wstring nativePath(const std::string& path)
{
    std::wstring wide = utf8ToWide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

} // namespace platform
