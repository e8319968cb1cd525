#include "platform/Text.h"

#include <windows.h>

std::wstring platform::utf8ToWide(const std::string& utf8)
{
    const auto convert = [&utf8](wchar_t* target, int room) {
        return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), target,
                                   room);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    wide.resize(convert(wide.data(), int(wide.size())));
    return wide;
}
