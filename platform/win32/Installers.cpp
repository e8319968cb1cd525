#include "platform/Installers.h"

#include "platform/win32/Handle.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Starting.h"
#include "platform/win32/Trust.h"

#include <windows.h>

#include <shellapi.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace platform {

struct HeldInstaller::File {
    Handle handle;
};

struct StartedInstaller::Process {
    Handle handle;
    /// When its process was there, by GetTickCount64, and how long it may show no window. Not when it was
    /// asked for: the system's question for administrator rights comes in between, and the user may take
    /// minutes to answer it.
    ULONGLONG started = 0;
    std::chrono::milliseconds holdBound{};
    /// The registry view of the installer's own architecture, in which it looks for the client first.
    int view = 32;
};

struct WaitingStep::Process {
    Handle handle;
    /// The write end of the step's standard input.
    Handle input;
};

namespace {

/// Windows' verdict on a file's Authenticode signature, read through the held handle. The state of the
/// verification, which knows the signer, is kept until this goes.
class Verification
{
public:
    explicit Verification(const HeldInstaller& installer) : m_path(nativePath(installer.path()))
    {
        m_file.pcwszFilePath = m_path.c_str();
        m_file.hFile = installer.file().handle.get();
        m_data.dwUIChoice = WTD_UI_NONE;
        // The whole chain, as far as the system's policy checks revocation at all.
        m_data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
        m_data.dwUnionChoice = WTD_CHOICE_FILE;
        m_data.pFile = &m_file;
        m_data.dwStateAction = WTD_STATEACTION_VERIFY;
        m_result = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &m_action, &m_data);
    }

    ~Verification()
    {
        m_data.dwStateAction = WTD_STATEACTION_CLOSE;
        WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &m_action, &m_data);
    }

    Verification(const Verification&) = delete;
    Verification& operator=(const Verification&) = delete;

    LONG result() const { return m_result; }

    /// The first signer; null when there is none.
    CRYPT_PROVIDER_SGNR* signer() const
    {
        CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(m_data.hWVTStateData);
        return provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
    }

private:
    std::wstring m_path;
    GUID m_action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    WINTRUST_FILE_INFO m_file{sizeof m_file};
    WINTRUST_DATA m_data{sizeof m_data};
    LONG m_result;
};

InstallerCheck fromResult(LONG result)
{
    switch (result) {
    case ERROR_SUCCESS:
        return InstallerCheck::Trusted;
    case TRUST_E_NOSIGNATURE:
    case TRUST_E_SUBJECT_FORM_UNKNOWN:
    case TRUST_E_PROVIDER_UNKNOWN:
        return InstallerCheck::Unsigned;
    case TRUST_E_BAD_DIGEST:
        return InstallerCheck::Altered;
    case CERT_E_EXPIRED:
        return InstallerCheck::Expired;
    default:
        return InstallerCheck::Untrusted;
    }
}

/// Windows could not tell whether a certificate has been revoked: the chain says why.
bool isRevocationUnknown(LONG result)
{
    return result == CERT_E_REVOCATION_FAILURE || result == CRYPT_E_REVOCATION_OFFLINE;
}

/// Windows' short name of an attribute of names: "CN", "O", "C".
std::wstring attributeName(const char* oid)
{
    const auto* info =
        CryptFindOIDInfo(CRYPT_OID_INFO_OID_KEY, const_cast<char*>(oid), CRYPT_RDN_ATTR_OID_GROUP_ID);
    return info && info->pwszName ? info->pwszName : L"OID." + utf8ToWide(oid);
}

/// A value in quotes where it would otherwise be read in another way.
std::wstring quoted(std::wstring value)
{
    const bool plain = value.find_first_of(L",+=\"\r\n<>#;") == std::wstring::npos && !value.empty() &&
                       value.front() != L' ' && value.back() != L' ';
    if (plain)
        return value;
    for (std::size_t at = value.find(L'"'); at != std::wstring::npos; at = value.find(L'"', at + 2))
        value.insert(at, 1, L'"');
    return L'"' + value + L'"';
}

/// How many more wide characters than it holds this system counts in a decoded UTF-8 value. Windows counts
/// none; Wine counts the NUL that ends it.
DWORD utf8Surplus()
{
    static const DWORD surplus = [] {
        // CN=x, the value in UTF-8.
        const BYTE name[] = {0x30, 0x0c, 0x31, 0x0a, 0x30, 0x08, 0x06,
                             0x03, 0x55, 0x04, 0x03, 0x0c, 0x01, 'x'};
        CERT_NAME_INFO* info = nullptr;
        DWORD size = 0;
        if (!CryptDecodeObjectEx(X509_ASN_ENCODING, X509_UNICODE_NAME, name, sizeof name,
                                 CRYPT_DECODE_ALLOC_FLAG, nullptr, &info, &size))
            return DWORD(0);
        const DWORD count = info->rgRDN[0].rgRDNAttr[0].Value.cbData / sizeof(wchar_t);
        LocalFree(info);
        return count > 1 ? count - 1 : 0;
    }();
    return surplus;
}

/// A value of a name, read by its length; nothing when it is no text or holds a NUL.
std::optional<std::wstring> textOf(const CERT_RDN_ATTR& attribute)
{
    if (!IS_CERT_RDN_CHAR_STRING(attribute.dwValueType))
        return {};
    // Decoded to UTF-16, the size in bytes without an ending NUL, apart from the system's own surplus.
    DWORD count = attribute.Value.cbData / sizeof(wchar_t);
    if ((attribute.dwValueType & CERT_RDN_TYPE_MASK) == CERT_RDN_UTF8_STRING)
        count -= std::min(count, utf8Surplus());
    std::wstring text(reinterpret_cast<const wchar_t*>(attribute.Value.pbData), count);
    if (text.find(L'\0') != std::wstring::npos)
        return {};
    return text;
}

} // namespace

InstallerCheck trustOf(LONG result, DWORD chainStatus)
{
    if (result != ERROR_SUCCESS && !isRevocationUnknown(result))
        return fromResult(result);
    if (chainStatus & CERT_TRUST_IS_NOT_TIME_VALID)
        return InstallerCheck::Expired;
    // Exactly this: any other bit beside it, a revoked certificate above all, is an error of its own.
    const DWORD offline = CERT_TRUST_REVOCATION_STATUS_UNKNOWN | CERT_TRUST_IS_OFFLINE_REVOCATION;
    if (chainStatus == offline)
        return InstallerCheck::Trusted;
    // A sound chain that Windows still refused for its revocation: nothing to go by.
    return chainStatus == CERT_TRUST_NO_ERROR && result == ERROR_SUCCESS ? InstallerCheck::Trusted
                                                                         : InstallerCheck::Untrusted;
}

std::optional<std::wstring> subjectOf(const CERT_NAME_BLOB& name)
{
    CERT_NAME_INFO* decoded = nullptr;
    DWORD size = 0;
    if (!CryptDecodeObjectEx(X509_ASN_ENCODING, X509_UNICODE_NAME, name.pbData, name.cbData,
                             CRYPT_DECODE_ALLOC_FLAG, nullptr, &decoded, &size))
        return {};
    const std::unique_ptr<CERT_NAME_INFO, decltype(&LocalFree)> info(decoded, &LocalFree);
    std::wstring subject;
    for (DWORD part = info->cRDN; part-- > 0;) {
        const CERT_RDN& rdn = info->rgRDN[part];
        for (DWORD index = 0; index < rdn.cRDNAttr; ++index) {
            const CERT_RDN_ATTR& attribute = rdn.rgRDNAttr[index];
            const std::optional<std::wstring> value = textOf(attribute);
            if (!value)
                return {};
            if (!subject.empty())
                subject += index == 0 ? L", " : L" + ";
            subject += attributeName(attribute.pszObjId) + L'=' + quoted(*value);
        }
    }
    return subject;
}

namespace {

std::string wideToUtf8(const std::wstring& wide)
{
    const auto convert = [&wide](char* target, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), target, room, nullptr, nullptr);
    };
    std::string utf8(std::size_t(convert(nullptr, 0)), '\0');
    utf8.resize(std::size_t(convert(utf8.data(), int(utf8.size()))));
    return utf8;
}

/// The path of an open file as the system writes it in one form, or nothing where it cannot.
std::optional<std::wstring> finalPathOf(HANDLE file, FinalPathQuery query, DWORD form)
{
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = query(file, path.data(), DWORD(path.size()), form | VOLUME_NAME_DOS);
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        // Too small: the length asked for counts the ending NUL.
        path.assign(length, L'\0');
    }
    return {};
}

std::function<void()>& beforeInstallerStart()
{
    static std::function<void()> wait;
    return wait;
}

} // namespace

std::string resolvedPathOf(HANDLE file, FinalPathQuery query)
{
    std::optional<std::wstring> path = finalPathOf(file, query, FILE_NAME_NORMALIZED);
    if (!path)
        path = finalPathOf(file, query, FILE_NAME_OPENED);
    const std::optional<std::wstring> startable = path ? startablePath(*path) : std::nullopt;
    return startable ? wideToUtf8(*startable) : std::string();
}

void setBeforeInstallerStart(std::function<void()> wait)
{
    beforeInstallerStart() = std::move(wait);
}

std::optional<std::wstring> startablePath(const std::wstring& finalPath)
{
    const std::wstring local = L"\\\\?\\", network = L"\\\\?\\UNC\\";
    std::wstring path;
    if (finalPath.compare(0, network.size(), network) == 0)
        path = L"\\\\" + finalPath.substr(network.size());
    else if (finalPath.compare(0, local.size(), local) == 0)
        path = finalPath.substr(local.size());
    else
        return {};
    const bool onDrive = path.size() > 3 && (path[0] | 0x20) >= L'a' && (path[0] | 0x20) <= L'z' &&
                         path[1] == L':' && path[2] == L'\\';
    const bool onShare = path.size() > 2 && path.compare(0, 2, L"\\\\") == 0 && path[2] != L'\\' &&
                         path.find(L'\\', 2) != std::wstring::npos;
    if (!onDrive && !onShare)
        return {};
    // What a path of the system's own can hold, but no path that is split again when a program starts.
    if (path.find_first_of(L"\"?*<>|") != std::wstring::npos || path.find(L'\0') != std::wstring::npos)
        return {};
    return path;
}

HeldInstaller::HeldInstaller(const std::string& path)
    : m_path(path),
      // Shared for reading alone: the installer's own process opens it so, and nobody can change it
      // meanwhile.
      m_file(std::make_unique<File>(
          File{adopt(CreateFileW(nativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))}))
{
    if (isOpen())
        m_resolvedPath = resolvedPathOf(m_file->handle.get());
}

HeldInstaller::~HeldInstaller() = default;

bool HeldInstaller::isOpen() const
{
    return bool(m_file->handle);
}

std::optional<std::string> HeldInstaller::content() const
{
    if (!isOpen())
        return {};
    std::string content;
    char chunk[1 << 16];
    for (;;) {
        // From an offset of its own, whatever else reads through the handle.
        OVERLAPPED from{};
        from.Offset = DWORD(content.size());
        from.OffsetHigh = DWORD(std::uint64_t(content.size()) >> 32);
        DWORD count = 0;
        if (!ReadFile(m_file->handle.get(), chunk, sizeof chunk, &count, &from))
            return GetLastError() == ERROR_HANDLE_EOF ? std::optional(content) : std::nullopt;
        if (count == 0)
            return content;
        content.append(chunk, count);
    }
}

std::string detachedSignatureEnding()
{
    return {};
}

InstallerCheck checkInstaller(const HeldInstaller& installer, const Publisher& publisher)
{
    if (publisher.subject.empty())
        return InstallerCheck::NoPublisher;
    if (!installer.isOpen())
        return InstallerCheck::Unsigned;

    const Verification verification(installer);
    CRYPT_PROVIDER_SGNR* signer = verification.signer();
    if (!signer || !signer->pChainContext) {
        const InstallerCheck verdict = fromResult(verification.result());
        return verdict != InstallerCheck::Trusted ? verdict
               : signer                           ? InstallerCheck::Untrusted
                                                  : InstallerCheck::Unsigned;
    }
    const DWORD chainStatus = signer->pChainContext->TrustStatus.dwErrorStatus;
    if (const InstallerCheck verdict = trustOf(verification.result(), chainStatus);
        verdict != InstallerCheck::Trusted)
        return verdict;
    const CRYPT_PROVIDER_CERT* certificate = WTHelperGetProvCertFromChain(signer, 0);
    if (!certificate || !certificate->pCert ||
        subjectOf(certificate->pCert->pCertInfo->Subject) != utf8ToWide(publisher.subject))
        return InstallerCheck::OtherPublisher;
    return InstallerCheck::Trusted;
}

namespace {

/// ERROR_ELEVATION_REQUIRED, which MinGW's headers lack: the program asks for more rights than the caller
/// has.
constexpr DWORD elevationRequired = 740;

/// One argument of a command line, as a program's start-up code splits the line again.
std::wstring argumentOf(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote, and there each of them is doubled.
        quoted.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += character;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

std::wstring commandLine(const std::vector<std::wstring>& arguments)
{
    std::wstring line;
    for (const std::wstring& argument : arguments)
        line += (line.empty() ? L"" : L" ") + argumentOf(argument);
    return line;
}

/// The folder of a native path, without its last backslash.
std::wstring folderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

struct WindowSearch {
    DWORD process;
    bool found;
};

BOOL CALLBACK findShownWindow(HWND window, LPARAM search)
{
    auto* wanted = reinterpret_cast<WindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wanted->found = owner == wanted->process && IsWindowVisible(window);
    return !wanted->found;
}

} // namespace

std::optional<WORD> machineOf(const std::string& start)
{
    const auto number = [&start](std::size_t at, auto value) -> std::optional<decltype(value)> {
        if (at > start.size() || start.size() - at < sizeof value)
            return {};
        std::memcpy(&value, start.data() + at, sizeof value);
        return value;
    };
    if (start.compare(0, 2, "MZ") != 0)
        return {};
    const std::optional<DWORD> header = number(0x3c, DWORD());
    if (!header || *header > start.size() || start.compare(*header, 4, std::string("PE\0\0", 4)) != 0)
        return {};
    return number(std::size_t(*header) + 4, WORD());
}

bool machineRunsOn(WORD machine, WORD native)
{
    switch (native) {
    case IMAGE_FILE_MACHINE_UNKNOWN:
        // A processor that this program does not know, yet runs on: nothing to go by.
        return true;
    case IMAGE_FILE_MACHINE_AMD64:
    case IMAGE_FILE_MACHINE_IA64:
        return machine == native || machine == IMAGE_FILE_MACHINE_I386;
    case IMAGE_FILE_MACHINE_ARM64:
        // Windows 11 on ARM runs x64 programs too; Windows 10 on ARM would fail to start one.
        return machine == native || machine == IMAGE_FILE_MACHINE_I386 || machine == IMAGE_FILE_MACHINE_AMD64;
    default:
        return machine == native;
    }
}

namespace {

/// The processor of the computer, as a PE header names one; a 32-bit program on a 64-bit Windows is told the
/// 64-bit one.
WORD nativeMachine()
{
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    switch (system.wProcessorArchitecture) {
    case PROCESSOR_ARCHITECTURE_INTEL:
        return IMAGE_FILE_MACHINE_I386;
    case PROCESSOR_ARCHITECTURE_AMD64:
        return IMAGE_FILE_MACHINE_AMD64;
    case PROCESSOR_ARCHITECTURE_IA64:
        return IMAGE_FILE_MACHINE_IA64;
    case PROCESSOR_ARCHITECTURE_ARM64:
        return IMAGE_FILE_MACHINE_ARM64;
    default:
        return IMAGE_FILE_MACHINE_UNKNOWN;
    }
}

/// The processor that the held program's PE header names; nothing when it names none.
std::optional<WORD> machineOfHeld(const HeldInstaller& installer)
{
    if (!installer.isOpen())
        return {};
    // Linkers, and the installer's builder, put the PE header within the first few hundred bytes.
    std::string start(4096, '\0');
    OVERLAPPED from{};
    DWORD count = 0;
    if (!ReadFile(installer.file().handle.get(), start.data(), DWORD(start.size()), &count, &from))
        return {};
    start.resize(count);
    return machineOf(start);
}

} // namespace

StartedInstaller::StartedInstaller(const HeldInstaller& installer, const std::vector<std::string>& arguments,
                                   WindowId owner, std::chrono::milliseconds holdBound)
    : m_process(std::make_unique<Process>())
{
    m_process->holdBound = holdBound;
    // A program for anything but 32-bit x86 is one of the 64-bit ones.
    m_process->view =
        machineOfHeld(installer).value_or(IMAGE_FILE_MACHINE_I386) == IMAGE_FILE_MACHINE_I386 ? 32 : 64;
    // By the path that leads to the held file itself: a folder on the way to it by its name may be a link
    // that somebody points elsewhere meanwhile, and the system's question and the installer's own reading of
    // itself go by the path that it is started by.
    if (!installer.isOpen() || installer.resolvedPath().empty())
        return;
    const std::wstring program = nativePath(installer.resolvedPath());
    std::vector<std::wstring> wide;
    for (const std::string& argument : arguments)
        wide.push_back(utf8ToWide(argument));
    const std::wstring parameters = commandLine(wide);
    std::wstring line = argumentOf(program) + (parameters.empty() ? L"" : L" " + parameters);

    // A program that asks for no more rights than this one has starts as it is. One that does, as an
    // installer does, is started by the shell, which asks the user to allow them first.
    if (const std::function<void()>& wait = beforeInstallerStart())
        wait();
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folderOf(program).c_str(), &startup, &started)) {
        CloseHandle(started.hThread);
        m_process->handle.reset(started.hProcess);
        m_process->started = GetTickCount64();
        m_outcome = Outcome::Running;
        return;
    }
    if (GetLastError() != elevationRequired)
        return;
    SHELLEXECUTEINFOW execute{sizeof execute};
    execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    // The question opens in front of this window, where it is not shown on a desktop of its own.
    execute.hwnd = reinterpret_cast<HWND>(owner);
    execute.lpVerb = L"runas";
    execute.lpFile = program.c_str();
    execute.lpParameters = parameters.c_str();
    const std::wstring folder = folderOf(program);
    execute.lpDirectory = folder.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&execute) && execute.hProcess) {
        m_process->handle.reset(execute.hProcess);
        m_process->started = GetTickCount64();
        m_outcome = Outcome::Running;
    } else if (GetLastError() == ERROR_CANCELLED) {
        m_outcome = Outcome::Declined;
    }
}

StartedInstaller::~StartedInstaller() = default;

bool StartedInstaller::holdsItsFile() const
{
    HANDLE process = m_process->handle.get();
    // A wait that fails tells nothing: the installer may still be about to read its file.
    if (!process || WaitForSingleObject(process, 0) == WAIT_OBJECT_0)
        return true;
    if (GetTickCount64() - m_process->started >= ULONGLONG(m_process->holdBound.count()))
        return true;
    WindowSearch search{GetProcessId(process), false};
    EnumWindows(findShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<unsigned long> StartedInstaller::exitCode() const
{
    HANDLE process = m_process->handle.get();
    DWORD code = 0;
    if (!process || WaitForSingleObject(process, 0) != WAIT_OBJECT_0 || !GetExitCodeProcess(process, &code))
        return {};
    return code;
}

WaitingStep::WaitingStep(const HeldInstaller& step, const std::string& fallback)
    : m_process(std::make_unique<Process>())
{
    if (!step.isOpen() || step.resolvedPath().empty())
        return;
    HANDLE ends[2];
    if (!CreatePipe(&ends[0], &ends[1], nullptr, 0))
        return;
    const Handle input(ends[0]);
    Handle output(ends[1]);
    if (!SetHandleInformation(input.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))
        return;

    // It inherits the read end of its input, and nothing else of this process.
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> buffer(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size))
        return;
    HANDLE inherited = input.get();
    const bool listed = UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                  &inherited, sizeof inherited, nullptr, nullptr);
    const std::wstring program = nativePath(step.resolvedPath());
    std::wstring line = commandLine({program, nativePath(fallback)});
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = inherited;
    startup.lpAttributeList = attributes;
    PROCESS_INFORMATION started{};
    const bool done = listed && CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                               EXTENDED_STARTUPINFO_PRESENT, nullptr,
                                               folderOf(program).c_str(), &startup.StartupInfo, &started);
    DeleteProcThreadAttributeList(attributes);
    if (!done)
        return;
    CloseHandle(started.hThread);
    m_process->handle.reset(started.hProcess);
    m_process->input = std::move(output);
}

WaitingStep::~WaitingStep() = default;

bool WaitingStep::isRunning() const
{
    HANDLE process = m_process->handle.get();
    return process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
}

unsigned long WaitingStep::processId() const
{
    return isRunning() ? GetProcessId(m_process->handle.get()) : 0;
}

bool WaitingStep::follow(const StartedInstaller& installer)
{
    HANDLE step = m_process->handle.get();
    HANDLE process = installer.process().handle.get();
    if (!step || !m_process->input || !process)
        return false;
    // The step may wait for the installer and read how it ended, and no more: the installer may run as an
    // administrator, the step as the user. The handle of a process that the shell started may not give even
    // that much; waiting is then enough.
    HANDLE installerInStep = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), process, step, &installerInStep,
                         SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 0) &&
        !DuplicateHandle(GetCurrentProcess(), process, step, &installerInStep, SYNCHRONIZE, FALSE, 0))
        return false;
    // And for this program to end, which the new client would otherwise find still running.
    HANDLE clientInStep = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), step, &clientInStep, SYNCHRONIZE, FALSE,
                         0))
        clientInStep = nullptr;
    const std::string message = std::to_string(reinterpret_cast<ULONG_PTR>(installerInStep)) + ' ' +
                                std::to_string(reinterpret_cast<ULONG_PTR>(clientInStep)) + ' ' +
                                std::to_string(installer.process().view) + '\n';
    DWORD written = 0;
    const bool sent =
        WriteFile(m_process->input.get(), message.data(), DWORD(message.size()), &written, nullptr) &&
        written == message.size();
    // Nothing more follows.
    m_process->input.reset();
    return sent;
}

bool WaitingStep::end(std::chrono::milliseconds bound)
{
    // An input that ends without a line ends the step.
    m_process->input.reset();
    HANDLE process = m_process->handle.get();
    return !process || WaitForSingleObject(process, DWORD(bound.count())) == WAIT_OBJECT_0;
}

bool runsHere(const HeldInstaller& installer)
{
    const std::optional<WORD> machine = machineOfHeld(installer);
    return machine && machineRunsOn(*machine, nativeMachine());
}

} // namespace platform
