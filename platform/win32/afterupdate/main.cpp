// The step that an update of the client leaves behind. It runs as the user who started the update, without
// the rights that the installer was given, waits for the installer to end, and then starts the new client as
// that user: the installer may run as another account, whose administrator typed his password at the
// system's question.
//   afterupdate.exe FALLBACK
// The client starts it before the installer, and then writes one line to its input: the handles, in this
// process, of the installer's process and of the client's own, and the registry view of the installer's
// architecture ("32" or "64"). An input that ends without that line ends this quietly: there is no
// installer to wait for. Once the installer has ended well, and the client has ended, it starts the client
// that the installer updated or installed, found by the installer's own rule: the folder named by
// `InstallDir` of HKLM\Software\TovaPcClient in the installer's view, then in the other one, the first that
// holds the program. FALLBACK, the client that asked for the update, is started where none is registered.
// The client runs a copy of this from its data directory, since the installer replaces the program's folder
// meanwhile. It needs nothing beyond Windows' own DLLs.
#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

/// What the client wrote, up to the line's end; nothing when the input ended before it.
bool readLine(std::string& line)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char byte = 0;
    DWORD count = 0;
    while (line.size() < 100 && ReadFile(input, &byte, 1, &count, nullptr) && count == 1) {
        if (byte == '\n')
            return true;
        line += byte;
    }
    return false;
}

/// Reads a decimal number and the space after it, if any.
bool number(const char*& at, unsigned long long& value)
{
    char* end = nullptr;
    value = std::strtoull(at, &end, 10);
    if (end == at || (*end != ' ' && *end != '\0'))
        return false;
    at = *end == ' ' ? end + 1 : end;
    return true;
}

bool endedWell(HANDLE installer)
{
    // A wait that fails is no end: the installer may still be at work.
    if (WaitForSingleObject(installer, INFINITE) != WAIT_OBJECT_0)
        return false;
    // Where the system does not tell, the installation is taken to have gone well.
    DWORD exitCode = 0;
    return !GetExitCodeProcess(installer, &exitCode) || exitCode == 0;
}

/// The program in the folder that a view of the registry names for the client; empty where it names none
/// that holds it.
std::wstring registeredIn(REGSAM view)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\TovaPcClient", 0, KEY_QUERY_VALUE | view, &key) !=
        ERROR_SUCCESS)
        return {};
    wchar_t folder[MAX_PATH] = {};
    DWORD size = sizeof folder - sizeof folder[0];
    DWORD type = 0;
    const bool read = RegQueryValueExW(key, L"InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(folder),
                                       &size) == ERROR_SUCCESS &&
                      type == REG_SZ;
    RegCloseKey(key);
    std::wstring program(folder, read ? size / sizeof folder[0] : 0);
    program.resize(wcsnlen(program.c_str(), program.size()));
    if (program.empty())
        return {};
    program += L"\\tovaPcClient.exe";
    const DWORD attributes = GetFileAttributesW(program.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? program
                                                                                             : std::wstring();
}

/// Where the installer has put the client, by the rule by which it chose the folder. On a 32-bit Windows
/// both views are the one.
std::wstring installedClient(unsigned long long view)
{
    const REGSAM own = view == 64 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
    const REGSAM other = view == 64 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
    const std::wstring program = registeredIn(own);
    return program.empty() ? registeredIn(other) : program;
}

bool start(const std::wstring& program)
{
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
    std::wstring line = L'"' + program + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2)
        return 2;
    const std::wstring fallback = arguments[1];
    LocalFree(arguments);

    std::string line;
    if (!readLine(line))
        return 0;
    unsigned long long installer = 0, client = 0, view = 0;
    const char* at = line.c_str();
    if (!number(at, installer) || !number(at, client) || !number(at, view) || *at != '\0' || installer == 0)
        return 2;
    if (!endedWell(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(installer))))
        return 1;
    // One client at a time runs: the new one would end at once beside the old.
    if (client != 0)
        WaitForSingleObject(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(client)), INFINITE);
    const std::wstring installed = installedClient(view);
    return start(installed.empty() ? fallback : installed) ? 0 : 1;
}
