#include "platform/Text.h"

#include <codecvt>
#include <locale>

std::wstring platform::utf8ToWide(const std::string& utf8)
{
    std::wstring_convert<std::codecvt_utf8<wchar_t>> converter{std::string(), std::wstring()};
    const std::wstring wide = converter.from_bytes(utf8);
    return converter.converted() == utf8.size() ? wide : std::wstring();
}
