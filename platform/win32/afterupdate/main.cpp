// The step that an update of the client leaves behind. It runs as the user who started the update, without
// the rights that the installer was given, waits for the installer to end, and then starts the new client as
// that user: the installer may run as another account, whose administrator typed his password at the
// system's question.
//   afterupdate.exe INSTALLER PROGRAM
// INSTALLER is the installer's process, a handle inherited from the client; PROGRAM the client to start once
// the installer has ended well. The client runs a copy of this from its data directory, since the installer
// replaces the program's folder meanwhile. It needs nothing beyond Windows' own DLLs.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {

bool endedWell(HANDLE installer)
{
    if (WaitForSingleObject(installer, INFINITE) != WAIT_OBJECT_0)
        return false;
    // Where the system does not tell, the installation is taken to have gone well.
    DWORD exitCode = 0;
    return !GetExitCodeProcess(installer, &exitCode) || exitCode == 0;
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
    if (!arguments || count != 3)
        return 2;
    wchar_t* end = nullptr;
    const unsigned long long handle = std::wcstoull(arguments[1], &end, 10);
    if (end == arguments[1] || *end != L'\0' || handle == 0)
        return 2;
    const auto installer = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(handle));
    const std::wstring program = arguments[2];
    LocalFree(arguments);
    return endedWell(installer) && start(program) ? 0 : 1;
}
