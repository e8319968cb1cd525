#include "platform/Programs.h"

#include "platform/win32/Handle.h"
#include "platform/win32/Paths.h"

#include <tlhelp32.h>

#include <cwchar>
#include <iterator>
#include <vector>

namespace platform {
namespace {

std::string wideToUtf8(const std::wstring& wide)
{
    const auto convert = [&wide](char* target, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), target, room, nullptr, nullptr);
    };
    std::string utf8(convert(nullptr, 0), '\0');
    utf8.resize(convert(utf8.data(), int(utf8.size())));
    return utf8;
}

/// Empty when the file has none.
std::vector<char> readVersionResource(const std::wstring& path)
{
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    std::vector<char> resource(size + 1);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, resource.data()))
        return {};
    return resource;
}

/// Points into the resource; null when the value is missing or empty.
template <typename Value>
const Value* findValue(const std::vector<char>& resource, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const bool found = !resource.empty() && VerQueryValueW(resource.data(), name, &value, &length);
    return found && length > 0 ? static_cast<const Value*>(value) : nullptr;
}

bool endProcess(DWORD id)
{
    const Handle process = adopt(OpenProcess(PROCESS_TERMINATE, FALSE, id));
    return process && TerminateProcess(process.get(), EXIT_FAILURE);
}

} // namespace

std::string fileVersion(const std::string& path)
{
    struct Translation {
        WORD language;
        WORD codePage;
    };

    const std::vector<char> resource = readVersionResource(nativePath(path));
    const auto* first = findValue<Translation>(resource, L"\\VarFileInfo\\Translation");
    if (!first)
        return {};
    wchar_t name[64];
    std::swprintf(name, std::size(name), L"\\StringFileInfo\\%04x%04x\\FileVersion", first->language,
                  first->codePage);
    const auto* version = findValue<wchar_t>(resource, name);
    return version ? wideToUtf8(version) : std::string();
}

bool markRunAsAdministrator(const std::string& path)
{
    constexpr wchar_t layers[] = LR"(Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags\Layers)";
    constexpr wchar_t layer[] = L"RUNASADMIN";
    const std::wstring program = nativePath(path);
    return !program.empty() && RegSetKeyValueW(HKEY_CURRENT_USER, layers, program.c_str(), REG_SZ, layer,
                                               sizeof layer) == ERROR_SUCCESS;
}

bool endProcessByName(const std::string& executableName)
{
    const Handle snapshot = adopt(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return false;

    const std::wstring name = utf8ToWide(executableName);
    PROCESSENTRY32W entry{sizeof entry};
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        const bool sameName = CompareStringOrdinal(entry.szExeFile, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL;
        if (sameName && endProcess(entry.th32ProcessID))
            return true;
    }
    return false;
}

} // namespace platform
