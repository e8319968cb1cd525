// The second process of the platform tests. It does what its arguments say, and answers in a line.
#include "platform/CrashDump.h"
#include "platform/DataProtection.h"
#include "platform/Installers.h"
#include "platform/Programs.h"
#include "platform/SingleInstance.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#include <wincrypt.h>
#endif

namespace {

void answer(const std::string& line)
{
    std::cout << line << std::endl;
}

/// The input ends with the test at the latest, so no probe stays behind.
void waitForEndOfInput()
{
    std::cin.get();
}

__attribute__((no_sanitize("undefined"))) void writeToNowhere()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

int overflowStack(const volatile char* callersFrame)
{
#ifdef _WIN32
    // Wine ends a thread whose stack is really used up without asking any filter.
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        RaiseException(EXCEPTION_STACK_OVERFLOW, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#endif
    volatile char frame[512] = {*callersFrame};
    return frame[0] ? overflowStack(frame) + frame[1] : 0;
}

void crash(const std::string& cause)
{
    platform::installCrashDumpFilter();
    if (cause == "bad-pointer")
        writeToNowhere();
    else if (cause == "stack-overflow")
        answer(std::to_string(overflowStack("x")));
    else if (cause == "uncaught-exception")
        throw std::runtime_error("thrown on purpose");
}

#ifdef _WIN32
/// Makes the certificate of the DER file a root that the user trusts, or trusts no longer. Windows asks the
/// user first; Wine does not.
bool trustRoot(const std::string& path, bool trusted)
{
    std::ifstream file(path, std::ios::binary);
    const std::string der{std::istreambuf_iterator<char>(file), {}};
    HCERTSTORE store =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    if (!store)
        return false;
    const auto* bytes = reinterpret_cast<const BYTE*>(der.data());
    bool done = false;
    if (trusted) {
        done = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, bytes, DWORD(der.size()),
                                                CERT_STORE_ADD_USE_EXISTING, nullptr);
    } else if (PCCERT_CONTEXT root =
                   CertCreateCertificateContext(X509_ASN_ENCODING, bytes, DWORD(der.size()))) {
        // The copy in the store is the one to delete, not the one that was handed in.
        PCCERT_CONTEXT stored =
            CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, root, nullptr);
        done = stored && CertDeleteCertificateFromStore(stored); // which frees it
        CertFreeCertificateContext(root);
    }
    CertCloseStore(store, 0);
    return done;
}

/// What another program of the user could do to a file, in the system's own calls.
bool change(const std::string& how, const std::wstring& file)
{
    if (how == "rename")
        return MoveFileW(file.c_str(), (file + L".moved").c_str());
    if (how == "delete")
        return DeleteFileW(file.c_str());
    HANDLE opened =
        CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool done = WriteFile(opened, "spoilt", 6, &written, nullptr) && written == 6;
    CloseHandle(opened);
    return done;
}

/// The identity by which the installer finds the program's folder again, as it writes it: the serial number
/// of the folder's volume and the folder's index there; "none" where the folder cannot be opened.
std::string folderIdentity(const std::wstring& folder)
{
    HANDLE opened = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return "none";
    BY_HANDLE_FILE_INFORMATION information;
    const bool read = GetFileInformationByHandle(opened, &information);
    CloseHandle(opened);
    if (!read)
        return "none";
    char identity[32];
    std::snprintf(identity, sizeof identity, "%08lX-%08lX%08lX", information.dwVolumeSerialNumber,
                  information.nFileIndexHigh, information.nFileIndexLow);
    return identity;
}

/// Set once the input has ended.
volatile LONG inputEnded = 0;

DWORD WINAPI watchInput(void*)
{
    waitForEndOfInput();
    InterlockedExchange(&inputEnded, 1);
    return 0;
}

/// Whether the client has marked a file of this name to run as administrator, which it does once its check
/// has passed.
bool isMarked(const std::wstring& name, bool remove)
{
    constexpr wchar_t layers[] = LR"(Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags\Layers)";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, layers, 0, KEY_READ | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    bool marked = false;
    wchar_t value[MAX_PATH * 2];
    for (DWORD index = 0;; ++index) {
        DWORD length = DWORD(std::size(value));
        if (RegEnumValueW(key, index, value, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        const std::wstring path(value, length);
        if (path.size() > name.size() &&
            CompareStringOrdinal(path.c_str() + path.size() - name.size() - 1, -1, (L"\\" + name).c_str(), -1,
                                 TRUE) == CSTR_EQUAL) {
            marked = true;
            if (remove && RegDeleteValueW(key, value) == ERROR_SUCCESS)
                --index;
        }
    }
    RegCloseKey(key);
    return marked;
}

DWORD sizeOf(const std::wstring& file)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow : 0;
}

/// Plays a program of the user that swaps the installer for another whenever it can: from the moment the
/// client has checked the installer until the input ends, each file under its name that can be renamed is
/// moved away and the decoy put in its place. Answers how often it did so.
int swapInstaller(const std::wstring& installer, const std::wstring& decoy)
{
    const std::wstring name = installer.substr(installer.find_last_of(L"\\/") + 1);
    isMarked(name, true);
    CloseHandle(CreateThread(nullptr, 0, watchInput, nullptr, 0, nullptr));
    while (!inputEnded && !isMarked(name, false))
        Sleep(1);
    if (!inputEnded)
        answer("swapping");
    const DWORD decoySize = sizeOf(decoy);
    int swaps = 0;
    while (!inputEnded) {
        const std::wstring away = installer + L"." + std::to_wstring(swaps) + L".away";
        if (sizeOf(installer) != decoySize && MoveFileW(installer.c_str(), away.c_str())) {
            ++swaps;
            CopyFileW(decoy.c_str(), installer.c_str(), FALSE);
        } else {
            Sleep(1);
        }
    }
    return swaps;
}

std::wstring ownPath()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::wstring(self, length);
}

/// Plays an installer that shows a window of its own, visible or not, after a delay, or none. It says so in
/// a file beside itself ("….window") and lives on until it is ended, for a minute at most.
int showWindow(const std::string& kind, DWORD delayMs)
{
    Sleep(delayMs);
    if (kind != "none") {
        HWND window = CreateWindowExW(0, L"STATIC", L"probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                      nullptr, nullptr, nullptr);
        if (!window)
            return 1;
        if (kind == "shown")
            ShowWindow(window, SW_SHOWNORMAL);
    }
    std::ofstream(std::filesystem::path(ownPath() + L".window")) << kind << "\n";
    for (const ULONGLONG end = GetTickCount64() + 60'000; GetTickCount64() < end; Sleep(10)) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }
    return 0;
}

/// Plays the client as it hands an update over: it holds the installer and the waiting step, starts the
/// step, then the installer with the arguments that follow, lets the step follow it, and ends. Answers
/// whether the step follows the installer.
std::string startUpdate(const std::vector<std::string>& arguments)
{
    const platform::HeldInstaller installer(arguments[0]);
    const platform::HeldInstaller step(arguments[1]);
    platform::WaitingStep waiting(step, arguments[2]);
    if (!waiting.isRunning())
        return "no step";
    const platform::StartedInstaller started(installer, {arguments.begin() + 3, arguments.end()});
    if (started.outcome() != platform::StartedInstaller::Outcome::Running)
        return "no installer";
    return waiting.follow(started) ? "followed" : "not followed";
}

/// The arguments as they were given, whatever the code page, in UTF-8.
std::vector<std::string> wideArguments()
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int index = 0; wide && index < count; ++index)
        arguments.push_back(std::filesystem::path(wide[index]).u8string());
    LocalFree(wide);
    return arguments;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    const std::string operand = argc > 2 ? argv[2] : "";
    if (command == "lock") {
        answer(platform::isFirstInstance() ? "first" : "not first");
        waitForEndOfInput();
    } else if (command == "idle") {
        answer("running");
        waitForEndOfInput();
    } else if (command == "unprotect") {
        std::ifstream file(operand, std::ios::binary);
        answer(platform::unprotectForUser({std::istreambuf_iterator<char>(file), {}}).value_or("refused"));
    } else if (command == "version") {
        answer(platform::fileVersion(operand));
    } else if (command == "crash") {
        crash(operand);
#ifdef _WIN32
    } else if (command == "trust-root" || command == "distrust-root") {
        answer(trustRoot(operand, command == "trust-root") ? "done" : "refused");
    } else if (command == "write" || command == "rename" || command == "delete") {
        answer(change(command, std::filesystem::u8path(operand).wstring()) ? "done" : "refused");
    } else if (command == "folder-identity") {
        answer(folderIdentity(std::filesystem::u8path(operand).wstring()));
    } else if (command == "exit") {
        return std::atoi(operand.c_str());
    } else if (command.empty()) {
        // Started without arguments, as the step after an update starts the client: it says so in a file
        // beside itself.
        std::ofstream(std::filesystem::path(ownPath() + L".started")) << "started\n";
    } else if (command == "window-after") {
        return showWindow("shown", DWORD(std::atoi(operand.c_str())));
    } else if (command == "hidden-window" || command == "no-window") {
        return showWindow(command == "hidden-window" ? "hidden" : "none", 0);
    } else if (command == "update" && argc > 4) {
        const std::vector<std::string> arguments = wideArguments();
        answer(startUpdate({arguments.begin() + 2, arguments.end()}));
    } else if (command == "swap-installer" && argc > 3) {
        // The paths as they were given, whatever the code page.
        int count = 0;
        wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
        if (wide && count > 3)
            answer(std::to_string(swapInstaller(wide[2], wide[3])));
#endif
    }
}
