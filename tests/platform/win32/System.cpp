#include "platform/System.h"

#include "platform/win32/Handle.h"

#include <mmsystem.h>

#include <stdexcept>

using platform::Handle;

const char dumpSignature[] = "MDMP";

namespace {

struct Pipe {
    Pipe()
    {
        HANDLE ends[2];
        if (!CreatePipe(&ends[0], &ends[1], nullptr, 0))
            throw std::runtime_error("no pipe");
        readEnd.reset(ends[0]);
        writeEnd.reset(ends[1]);
    }

    Handle readEnd;
    Handle writeEnd;
};

HANDLE inheritable(const Handle& handle)
{
    SetHandleInformation(handle.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle.get();
}

} // namespace

struct Child::Process {
    Handle handle;
    Handle input;
    Handle output;
};

Child::Child(const fs::path& program, const std::vector<std::string>& arguments)
{
    std::wstring command = L'"' + program.wstring() + L'"';
    for (const std::string& argument : arguments)
        command += L" \"" + fs::u8path(argument).wstring() + L'"';

    Pipe input;
    Pipe output;
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritable(input.readEnd);
    startup.hStdOutput = inheritable(output.writeEnd);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &started))
        throw std::runtime_error("no process for " + program.u8string());
    CloseHandle(started.hThread);
    m_process = std::make_unique<Process>(
        Process{Handle(started.hProcess), std::move(input.writeEnd), std::move(output.readEnd)});
}

Child::~Child()
{
    kill();
}

std::string Child::readLine()
{
    std::string line;
    char byte = 0;
    for (DWORD count = 0; ReadFile(m_process->output.get(), &byte, 1, &count, nullptr) && byte != '\n';) {
        if (byte != '\r')
            line.append(count, byte);
    }
    return line;
}

bool Child::succeeds()
{
    WaitForSingleObject(m_process->handle.get(), INFINITE);
    DWORD code = 0;
    return GetExitCodeProcess(m_process->handle.get(), &code) && code == 0;
}

void Child::kill()
{
    TerminateProcess(m_process->handle.get(), EXIT_FAILURE);
    succeeds();
}

/// The system refuses a combination that is registered under another id, whoever holds it.
struct HotKeyRival::Desktop {
    std::vector<int> ids;
};

HotKeyRival::HotKeyRival() : m_desktop(std::make_unique<Desktop>()) {}

HotKeyRival::~HotKeyRival()
{
    for (const int id : m_desktop->ids)
        UnregisterHotKey(nullptr, id);
}

bool HotKeyRival::take(unsigned modifiers, unsigned nativeKey)
{
    constexpr int firstId = 1000;
    m_desktop->ids.push_back(firstId + int(m_desktop->ids.size()));
    return RegisterHotKey(nullptr, m_desktop->ids.back(), modifiers, nativeKey);
}

void copyProgram(const fs::path& program, const fs::path& copy)
{
    fs::copy_file(program, copy);
    copyRunTime(program, copy.parent_path());
}

void copyRunTime(const fs::path& program, const fs::path& folder)
{
    for (const fs::path& file : fs::directory_iterator(program.parent_path())) {
        if (file.extension() == ".dll")
            fs::copy_file(file, folder / file.filename(), fs::copy_options::skip_existing);
    }
}

void moveHomeTo(const fs::path&) {}

fs::path localAppData()
{
    return _wgetenv(L"LOCALAPPDATA");
}

bool hasSoundOutput()
{
    return waveOutGetNumDevs() > 0;
}

/// It also takes the mark away, so that none is left in the user's registry.
bool isMarkedAsInstaller(const fs::path& program)
{
    const wchar_t* layers = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
    const fs::path name = fs::path(program).make_preferred();
    wchar_t value[32] = {};
    DWORD size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, layers, name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, layers, name.c_str());
    return value == std::wstring(L"RUNASADMIN");
}
