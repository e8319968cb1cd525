// The signed programs come from sign_fixtures.sh: each is spoilt in one way that the check has to catch.
#include "platform/Installers.h"
#include "platform/PlatformTest.h"
#include "platform/Programs.h"
#include "platform/win32/Handle.h"
#include "platform/win32/Starting.h"
#include "platform/win32/Trust.h"

#include <winioctl.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>

using platform::InstallerCheck;

namespace {

const fs::path signedFolder = fs::u8path(SIGNED_FOLDER);

/// The test root, trusted by the user while this lives.
class TrustedRoot
{
public:
    explicit TrustedRoot(const fs::path& probe) : m_probe(probe)
    {
        EXPECT_EQ(Child(m_probe, {"trust-root", root.u8string()}).readLine(), "done");
    }
    ~TrustedRoot() { EXPECT_EQ(Child(m_probe, {"distrust-root", root.u8string()}).readLine(), "done"); }

private:
    const fs::path root = signedFolder / "root.der";
    const fs::path m_probe;
};

InstallerCheck check(const fs::path& program, const std::string& publisher = TEST_PUBLISHER)
{
    return platform::checkInstaller(platform::HeldInstaller(program.generic_u8string()), {publisher, {}});
}

// Encoded names, written out here so that any value can be given any type.

std::string der(unsigned char tag, const std::string& content)
{
    std::string length(1, char(content.size()));
    if (content.size() >= 0x80)
        length = {char(0x82), char(content.size() >> 8), char(content.size() & 0xff)};
    return char(tag) + length + content;
}

const std::string commonName = "\x55\x04\x03", organisation = "\x55\x04\x0a", unit = "\x55\x04\x0b",
                  country = "\x55\x04\x06", unknown = "\x2b\x06\x01\x04\x01\x86\x8d\x1f\x01";
enum : unsigned char { octets = 0x04, utf8 = 0x0c, printable = 0x13, ia5 = 0x16, bmp = 0x1e };

std::string attribute(const std::string& oid, unsigned char type, const std::string& value)
{
    return der(0x30, der(0x06, oid) + der(type, value));
}

/// One part of a name, of one value or more.
std::string part(const std::string& attributes)
{
    return der(0x31, attributes);
}

std::optional<std::wstring> subjectOf(const std::string& parts)
{
    std::string name = der(0x30, parts);
    return platform::subjectOf({DWORD(name.size()), reinterpret_cast<BYTE*>(name.data())});
}

/// Whether the condition came true within the patience of the tests.
bool waitUntil(const std::function<bool()>& condition)
{
    for (const ULONGLONG end = GetTickCount64() + 30'000; !condition(); Sleep(10)) {
        if (GetTickCount64() > end)
            return false;
    }
    return true;
}

} // namespace

using Installers = PlatformTest;

// Wine reaches no revocation server, and so never builds such chains: a table stands for them.
TEST(Chains, AreTrustedWhenOnlyTheRevocationServersWereOutOfReach)
{
    const DWORD offline = CERT_TRUST_REVOCATION_STATUS_UNKNOWN | CERT_TRUST_IS_OFFLINE_REVOCATION;
    const std::tuple<LONG, DWORD, InstallerCheck> cases[] = {
        {ERROR_SUCCESS, CERT_TRUST_NO_ERROR, InstallerCheck::Trusted},
        // As Windows' own policy says after a failed fetch, or, where it is strict, as it refuses.
        {ERROR_SUCCESS, offline, InstallerCheck::Trusted},
        {CERT_E_REVOCATION_FAILURE, offline, InstallerCheck::Trusted},
        {CRYPT_E_REVOCATION_OFFLINE, offline, InstallerCheck::Trusted},
        // Unknown for another reason, or a revocation failure that the chain does not explain.
        {ERROR_SUCCESS, CERT_TRUST_REVOCATION_STATUS_UNKNOWN, InstallerCheck::Untrusted},
        {CERT_E_REVOCATION_FAILURE, CERT_TRUST_REVOCATION_STATUS_UNKNOWN, InstallerCheck::Untrusted},
        {CERT_E_REVOCATION_FAILURE, CERT_TRUST_NO_ERROR, InstallerCheck::Untrusted},
        // Revoked stays refused, even where another certificate of the chain could not be checked.
        {CRYPT_E_REVOKED, CERT_TRUST_IS_REVOKED, InstallerCheck::Untrusted},
        {CRYPT_E_REVOKED, offline, InstallerCheck::Untrusted},
        {ERROR_SUCCESS, CERT_TRUST_IS_REVOKED, InstallerCheck::Untrusted},
        {CERT_E_REVOCATION_FAILURE, offline | CERT_TRUST_IS_REVOKED, InstallerCheck::Untrusted},
        // Offline besides another fault is that fault.
        {ERROR_SUCCESS, offline | CERT_TRUST_IS_UNTRUSTED_ROOT, InstallerCheck::Untrusted},
        {CERT_E_REVOCATION_FAILURE, offline | CERT_TRUST_IS_NOT_TIME_VALID, InstallerCheck::Expired},
        {ERROR_SUCCESS, CERT_TRUST_IS_NOT_TIME_VALID, InstallerCheck::Expired},
        {TRUST_E_BAD_DIGEST, offline, InstallerCheck::Altered},
        {CERT_E_EXPIRED, CERT_TRUST_NO_ERROR, InstallerCheck::Expired},
        {TRUST_E_NOSIGNATURE, CERT_TRUST_NO_ERROR, InstallerCheck::Unsigned},
        {CERT_E_UNTRUSTEDROOT, offline, InstallerCheck::Untrusted},
    };
    for (const auto& [result, status, verdict] : cases)
        EXPECT_EQ(platform::trustOf(result, status), verdict) << std::hex << result << " " << status;
}

TEST(Subjects, AreWrittenAsWindowsDoesAndNoneHoldsAValueThatIsNoText)
{
    const std::string publisher = part(attribute(country, printable, "CN")) +
                                  part(attribute(organisation, utf8, "Tova Test")) +
                                  part(attribute(commonName, printable, "Tova Test Publisher"));
    const std::pair<std::string, std::optional<std::wstring>> cases[] = {
        {publisher, L"CN=Tova Test Publisher, O=Tova Test, C=CN"},
        {part(attribute(commonName, bmp, std::string("\0T\0o\0v\0a\0 \x6d\x4b\x8b\xd5", 14))),
         L"CN=Tova \u6d4b\u8bd5"},
        {part(attribute(commonName, utf8, "\xe6\xb5\x8b\xe8\xaf\x95")), L"CN=\u6d4b\u8bd5"},
        {part(attribute(country, printable, "CN")) +
             part(attribute(commonName, ia5, "A") + attribute(unit, utf8, "B")),
         L"CN=A + OU=B, C=CN"},
        {part(attribute(unknown, utf8, "x")), L"OID.1.3.6.1.4.1.99999.1=x"},
        // Quoted where a reader would otherwise split the name or lose a space.
        {part(attribute(commonName, utf8, "Tova, Inc.")), L"CN=\"Tova, Inc.\""},
        {part(attribute(commonName, utf8, "say \"hi\"")), L"CN=\"say \"\"hi\"\"\""},
        {part(attribute(commonName, utf8, " Tova")), L"CN=\" Tova\""},
        {part(attribute(commonName, utf8, "Tova ")), L"CN=\"Tova \""},
        {part(attribute(commonName, utf8, "a+b")), L"CN=\"a+b\""},
        {part(attribute(commonName, utf8, "#1;<2>=3")), L"CN=\"#1;<2>=3\""},
        {part(attribute(commonName, utf8, "")), L"CN=\"\""},
        // Read by its length: a NUL ends no value early.
        {part(attribute(commonName, utf8, std::string("Tova Test Publisher\0", 20))), std::nullopt},
        {part(attribute(commonName, printable, std::string("Tova\0Evil", 9))), std::nullopt},
        {part(attribute(commonName, bmp, std::string("\0T\0\0\0x", 6))), std::nullopt},
        {part(attribute(commonName, octets, "Tova Test Publisher")), std::nullopt},
        {publisher + part(attribute(unit, octets, "x")), std::nullopt},
        {"\x02\x01\x00", std::nullopt},
    };
    for (const auto& [parts, subject] : cases)
        EXPECT_EQ(subjectOf(parts), subject) << testing::PrintToString(parts);
}

/// The first bytes of a program whose PE header, at `header`, names `machine`.
std::string programStart(WORD machine, DWORD header = 0x80)
{
    std::string start(header + 24, '\0');
    start.replace(0, 2, "MZ");
    std::memcpy(&start[0x3c], &header, sizeof header);
    start.replace(header, 4, std::string("PE\0\0", 4));
    std::memcpy(&start[header + 4], &machine, sizeof machine);
    return start;
}

TEST(Machines, AreReadFromThePeHeaderAndRunWhereWindowsRunsThem)
{
    using platform::machineOf;
    EXPECT_EQ(machineOf(programStart(IMAGE_FILE_MACHINE_AMD64)), IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(machineOf(programStart(IMAGE_FILE_MACHINE_I386, 0x200)), IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(machineOf(programStart(IMAGE_FILE_MACHINE_I386).substr(0, 0x85)), std::nullopt);
    EXPECT_EQ(machineOf(programStart(IMAGE_FILE_MACHINE_I386).substr(0, 0x82)), std::nullopt);
    EXPECT_EQ(machineOf(programStart(IMAGE_FILE_MACHINE_I386).substr(0, 0x3e)), std::nullopt);
    EXPECT_EQ(machineOf("MZ"), std::nullopt);
    EXPECT_EQ(machineOf(""), std::nullopt);
    std::string noPe = programStart(IMAGE_FILE_MACHINE_I386);
    noPe[0x81] = 'X';
    EXPECT_EQ(machineOf(noPe), std::nullopt);
    std::string noMz = programStart(IMAGE_FILE_MACHINE_I386);
    noMz[0] = 'Z';
    EXPECT_EQ(machineOf(noMz), std::nullopt);
    // A header said to lie beyond what was read, or beyond any size.
    EXPECT_EQ(machineOf(programStart(IMAGE_FILE_MACHINE_I386).substr(0, 0x40)), std::nullopt);
    std::string farOut = programStart(IMAGE_FILE_MACHINE_I386);
    const DWORD beyond = 0xfffffffe;
    std::memcpy(&farOut[0x3c], &beyond, sizeof beyond);
    EXPECT_EQ(machineOf(farOut), std::nullopt);

    enum : WORD {
        x86 = IMAGE_FILE_MACHINE_I386,
        x64 = IMAGE_FILE_MACHINE_AMD64,
        arm64 = IMAGE_FILE_MACHINE_ARM64
    };
    const std::tuple<WORD, WORD, bool> cases[] = {
        {x86, x86, true},
        {x64, x86, false},
        {arm64, x86, false},
        {x86, x64, true},
        {x64, x64, true},
        {arm64, x64, false},
        {x86, arm64, true},
        {x64, arm64, true},
        {arm64, arm64, true},
        {IMAGE_FILE_MACHINE_UNKNOWN, x86, false},
        {x64, IMAGE_FILE_MACHINE_UNKNOWN, true},
    };
    for (const auto& [machine, native, runs] : cases)
        EXPECT_EQ(platform::machineRunsOn(machine, native), runs) << std::hex << machine << " on " << native;
}

TEST_F(Installers, AreTrustedOnlyWhenSignedByThePublisherThroughATrustedChain)
{
    const TrustedRoot root(probe);
    const std::pair<const char*, InstallerCheck> cases[] = {
        {"good.exe", InstallerCheck::Trusted},       {"unsigned.exe", InstallerCheck::Unsigned},
        {"altered.exe", InstallerCheck::Altered},    {"other.exe", InstallerCheck::OtherPublisher},
        {"expired.exe", InstallerCheck::Expired},    {"untrusted.exe", InstallerCheck::Untrusted},
        {"rootless.exe", InstallerCheck::Untrusted},
    };
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(check(signedFolder / name), verdict) << name;

    const fs::path downloaded = home / fs::u8path("升级包.exe");
    fs::copy_file(signedFolder / "good.exe", downloaded);
    EXPECT_EQ(check(downloaded), InstallerCheck::Trusted);
    EXPECT_EQ(check(downloaded, "CN=Tova Test Publisher, O=Tova Test"), InstallerCheck::OtherPublisher);
    EXPECT_EQ(check(downloaded, "CN=Tova Test Publisher"), InstallerCheck::OtherPublisher);
    EXPECT_EQ(check(downloaded, ""), InstallerCheck::NoPublisher);
    EXPECT_NE(check(home / "missing.exe"), InstallerCheck::Trusted);
    EXPECT_EQ(platform::detachedSignatureEnding(), "");
}

TEST_F(Installers, AreNotTrustedWithoutTheRoot)
{
    EXPECT_EQ(check(signedFolder / "good.exe"), InstallerCheck::Untrusted);
}

TEST_F(Installers, CannotBeChangedWhileHeldAndStillStart)
{
    // The probe takes its arguments in the system's code page.
    const fs::path downloaded = home / "AutoUpdate.exe";
    const fs::path spare = home / "spare.exe";
    fs::copy_file(signedFolder / "good.exe", downloaded);
    fs::copy_file(signedFolder / "good.exe", spare);
    // The signed copies of the probe need what the probe needs beside it to start.
    copyRunTime(probe, home);
    // What the probe does to a file that nobody holds.
    EXPECT_EQ(Child(probe, {"write", spare.u8string()}).readLine(), "done");
    EXPECT_EQ(Child(probe, {"rename", spare.u8string()}).readLine(), "done");
    EXPECT_EQ(Child(probe, {"delete", spare.u8string() + ".moved"}).readLine(), "done");

    const TrustedRoot root(probe);
    const platform::HeldInstaller held(downloaded.generic_u8string());
    ASSERT_TRUE(held.isOpen());
    for (const char* how : {"write", "rename", "delete"})
        EXPECT_EQ(Child(probe, {how, downloaded.u8string()}).readLine(), "refused") << how;
    EXPECT_TRUE(readFile(downloaded) == readFile(signedFolder / "good.exe"));
    EXPECT_EQ(platform::checkInstaller(held, {TEST_PUBLISHER, {}}), InstallerCheck::Trusted);
    Child started(downloaded, {"idle"});
    EXPECT_EQ(started.readLine(), "running");
}

/// The client's entries in both views of the registry, gone while this lives and after.
class NoClientRegistered
{
public:
    NoClientRegistered() { clear(); }
    ~NoClientRegistered() { clear(); }

    static void registerIn(REGSAM view, const fs::path& folder)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyName, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        const std::wstring value = fs::path(folder).make_preferred().wstring();
        EXPECT_EQ(RegSetValueExW(key, L"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                 DWORD((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

private:
    static constexpr const wchar_t* keyName = L"Software\\TovaPcClient";

    static void clear()
    {
        for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY})
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, keyName, view, 0);
    }
};

/// Whether this Windows has two views of the registry.
bool isWindows64()
{
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    return system.wProcessorArchitecture != PROCESSOR_ARCHITECTURE_INTEL;
}

/// The view of the registry that is this program's own, as it is the installer's below.
constexpr REGSAM ownView = sizeof(void*) == 8 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY;
constexpr REGSAM otherView = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;

// The probe plays the client: it starts the waiting step, then the installer (the probe again, ending with
// the code given), hands the installer to the step, and ends. The step starts a program only after both
// ended.
TEST_F(Installers, AreFollowedToTheirEndAfterWhichTheInstalledClientStartsOnlyIfTheyEndedWell)
{
    copyRunTime(probe, home);
    const fs::path installer = home / "AutoUpdate.exe";
    const fs::path waiter = home / "AfterUpdate.exe";
    fs::copy_file(probe, installer);
    const fs::path fallback = home / "client.exe";
    fs::copy_file(probe, fallback);
    const fs::path installed = home / "installed", elsewhere = home / "elsewhere", empty = home / "empty";
    for (const fs::path& folder : {installed, elsewhere}) {
        fs::create_directory(folder);
        copyProgram(probe, folder / "tovaPcClient.exe");
    }
    fs::create_directory(empty);
    const NoClientRegistered noClient;

    enum class Registered { Nowhere, InOwnView, OnlyInOtherView };
    struct Case {
        const char* installerExit;
        Registered registered;
        /// What the step starts; empty for nothing.
        fs::path starts;
        const char* said = "followed";
    };
    // Failures first: a program that one of them started would be seen by the end.
    std::vector<Case> cases = {
        {"1", Registered::InOwnView, {}},
        {"2", Registered::Nowhere, {}},
        // An installer that cannot be started leaves the step nothing to follow.
        {nullptr, Registered::InOwnView, {}, "no installer"},
        {"0", Registered::Nowhere, fallback},
        {"0", Registered::InOwnView, installed / "tovaPcClient.exe"},
    };
    // An entry of the installer's own view whose folder holds no client is another program's.
    if (isWindows64())
        cases.push_back({"0", Registered::OnlyInOtherView, elsewhere / "tovaPcClient.exe"});
    const std::vector<fs::path> programs = {fallback, installed / "tovaPcClient.exe",
                                            elsewhere / "tovaPcClient.exe"};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.installerExit ? test.installerExit : "none") + " " +
                     std::to_string(int(test.registered)));
        const NoClientRegistered clearedAfter;
        if (test.registered == Registered::InOwnView)
            NoClientRegistered::registerIn(ownView, installed);
        if (test.registered == Registered::OnlyInOtherView) {
            NoClientRegistered::registerIn(ownView, empty);
            NoClientRegistered::registerIn(otherView, elsewhere);
        }
        fs::copy_file(fs::u8path(AFTER_UPDATE), waiter, fs::copy_options::overwrite_existing);
        std::vector<std::string> arguments = {
            "update", (test.installerExit ? installer : home / "missing.exe").u8string(), waiter.u8string(),
            fallback.u8string()};
        if (test.installerExit) {
            arguments.push_back("exit");
            arguments.push_back(test.installerExit);
        }
        Child client(probe, arguments);
        EXPECT_EQ(client.readLine(), test.said);
        EXPECT_TRUE(client.succeeds());

        // The waiting step has ended once its file can be removed; a program that it started runs by then,
        // or has left its file.
        EXPECT_TRUE(waitUntil([&] {
            std::error_code inUse;
            return fs::remove(waiter, inUse);
        }));
        if (!test.starts.empty()) {
            EXPECT_TRUE(waitUntil([&] { return fs::exists(test.starts.string() + ".started"); }));
        }
        for (const fs::path& program : programs) {
            EXPECT_EQ(fs::exists(program.string() + ".started"), program == test.starts) << program;
            fs::remove(program.string() + ".started");
        }
    }
}

TEST(StartablePaths, AreThoseOfADriveOrAShare)
{
    const std::pair<const wchar_t*, std::optional<std::wstring>> cases[] = {
        {LR"(\\?\C:\users\王\AppData\Local\TovaPcClient\AutoUpdate.exe)",
         LR"(C:\users\王\AppData\Local\TovaPcClient\AutoUpdate.exe)"},
        {LR"(\\?\z:\tmp\a b\x.exe)", LR"(z:\tmp\a b\x.exe)"},
        {LR"(\\?\UNC\server\share\x.exe)", LR"(\\server\share\x.exe)"},
        // A volume without a drive letter, or forms that the system does not give for it.
        {LR"(\\?\Volume{01234567-89ab-cdef-0123-456789abcdef}\x.exe)", std::nullopt},
        {LR"(\\?\GLOBALROOT\Device\HarddiskVolume2\x.exe)", std::nullopt},
        {LR"(\\?\UNC\server)", std::nullopt},
        {LR"(\\?\UNC\\share\x.exe)", std::nullopt},
        {LR"(\\?\C:)", std::nullopt},
        {LR"(\\?\1:\x.exe)", std::nullopt},
        {LR"(C:\x.exe)", std::nullopt},
        {LR"(\Device\HarddiskVolume2\x.exe)", std::nullopt},
        {L"", std::nullopt},
        // What would be split again on a command line.
        {LR"(\\?\C:\a"b\x.exe)", std::nullopt},
    };
    for (const auto& [final, startable] : cases)
        EXPECT_EQ(platform::startablePath(final), startable) << fs::path(final).u8string();
}

/// The path that the system resolves for a file or folder, through any links.
std::wstring resolved(const fs::path& path)
{
    const platform::Handle handle =
        platform::adopt(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    wchar_t final[MAX_PATH * 2];
    const DWORD length = handle ? GetFinalPathNameByHandleW(handle.get(), final, MAX_PATH * 2, 0) : 0;
    return std::wstring(final, length < MAX_PATH * 2 ? length : 0);
}

/// Wine's name of a path on the side of Unix; empty on Windows.
std::string unixNameOf(const fs::path& path)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(fs::absolute(path).c_str()) : nullptr;
    const std::string unix = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

/// Starts a program of Unix under Wine, which gives no handle of its process.
void runOnUnix(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "\"" : " \"") + argument + '"';
    std::wstring wide = fs::u8path(line).wstring();
    const std::wstring program = L"Z:" + fs::u8path(arguments.front()).make_preferred().wstring();
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), wide.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started));
    if (started.hProcess)
        CloseHandle(started.hProcess);
    if (started.hThread)
        CloseHandle(started.hThread);
}

/// A junction that leads to a folder, as any user may make of a folder of his own, and point elsewhere at any
/// time. It goes with this, and what it leads to stays. Wine 8 makes no junctions, and shows a link of Unix
/// as one: there Unix makes it.
class Link
{
public:
    Link(fs::path link, const fs::path& target) : m_link(std::move(link)) { pointAt(target); }

    ~Link()
    {
        if (underWine)
            runOnUnix({"/bin/rm", "-f", unixNameOf(m_link)});
        else
            RemoveDirectoryW(m_link.c_str());
        EXPECT_TRUE(waitUntil([&] { return GetFileAttributesW(m_link.c_str()) == INVALID_FILE_ATTRIBUTES; }));
    }

    void pointAt(const fs::path& target)
    {
        if (underWine)
            runOnUnix({"/bin/ln", "-sfn", unixNameOf(target), unixNameOf(m_link)});
        else
            mountAt(target);
        EXPECT_TRUE(waitUntil([&] { return resolved(m_link) == resolved(target); })) << m_link;
    }

private:
    void mountAt(const fs::path& target)
    {
        std::error_code exists;
        fs::create_directory(m_link, exists);
        const platform::Handle folder =
            platform::adopt(CreateFileW(m_link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        ASSERT_TRUE(folder);
        // A mount point's reparse data: the substitute name, then an empty printed name, each ending in a
        // NUL.
        const std::wstring substitute = L"\\??\\" + fs::absolute(target).make_preferred().wstring();
        const WORD names = WORD((substitute.size() + 2) * sizeof(wchar_t));
        std::vector<BYTE> data(8 + 8 + names);
        const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
        const WORD length = WORD(8 + names), nameLength = WORD(substitute.size() * sizeof(wchar_t)),
                   printedAt = WORD(nameLength + sizeof(wchar_t)), zero = 0;
        std::memcpy(&data[0], &tag, 4);
        std::memcpy(&data[4], &length, 2);
        std::memcpy(&data[8], &zero, 2);
        std::memcpy(&data[10], &nameLength, 2);
        std::memcpy(&data[12], &printedAt, 2);
        std::memcpy(&data[14], &zero, 2);
        std::memcpy(&data[16], substitute.c_str(), nameLength);
        DWORD returned = 0;
        ASSERT_TRUE(DeviceIoControl(folder.get(), FSCTL_SET_REPARSE_POINT, data.data(), DWORD(data.size()),
                                    nullptr, 0, &returned, nullptr))
            << GetLastError();
    }

    const bool underWine = !unixNameOf("C:\\").empty();
    const fs::path m_link;
};

// The data directory, or a folder on the way to it, may be a link that its owner points elsewhere between the
// check of the held programs and their start. What starts is what is held.
TEST_F(Installers, StartByThePathOfTheHeldFileWhereverALinkOnTheWayNowLeads)
{
    const fs::path checked = home / "checked", decoy = home / "decoy", linked = home / "linked";
    for (const fs::path& folder : {checked, decoy}) {
        fs::create_directory(folder);
        copyProgram(probe, folder / "AutoUpdate.exe");
        fs::copy_file(fs::u8path(AFTER_UPDATE), folder / "AfterUpdate.exe");
    }
    Link link(linked, checked);
    const platform::HeldInstaller installer((linked / "AutoUpdate.exe").u8string());
    auto waiter = std::make_unique<platform::HeldInstaller>((linked / "AfterUpdate.exe").u8string());
    ASSERT_TRUE(installer.isOpen() && waiter->isOpen());
    EXPECT_EQ(fs::u8path(installer.resolvedPath()), fs::path(resolved(checked / "AutoUpdate.exe").substr(4)));
    link.pointAt(decoy);

    auto step = std::make_unique<platform::WaitingStep>(*waiter, (home / "client.exe").u8string());
    ASSERT_TRUE(step->isRunning());
    waiter.reset();
    // Started without arguments, the probe leaves a file beside the program that runs.
    const platform::StartedInstaller started(installer, {});
    ASSERT_EQ(started.outcome(), platform::StartedInstaller::Outcome::Running);
    EXPECT_TRUE(waitUntil([&] { return started.exitCode().has_value(); }));
    EXPECT_TRUE(fs::exists(checked / "AutoUpdate.exe.started"));
    EXPECT_FALSE(fs::exists(decoy / "AutoUpdate.exe.started"));
    // The step waits for its input: a running program's file cannot be deleted, another one's can.
    EXPECT_NE(step->processId(), 0u);
    EXPECT_FALSE(DeleteFileW((checked / "AfterUpdate.exe").c_str()));
    EXPECT_TRUE(DeleteFileW((decoy / "AfterUpdate.exe").c_str()));
    // Handed nothing, it ends, and then its file can go at once.
    EXPECT_TRUE(step->end(std::chrono::seconds(30)));
    EXPECT_EQ(step->processId(), 0u);
    EXPECT_TRUE(DeleteFileW((checked / "AfterUpdate.exe").c_str()));
}

/// What a stand-in for GetFinalPathNameByHandleW answers in each form, a path or a failure, and which forms
/// it was asked for.
struct FinalPaths {
    std::optional<std::wstring> normalized, opened;
    std::vector<DWORD> asked;
    /// Where it answers the opened form as the system does.
    bool systemOpens = false;
};
FinalPaths* finalPaths = nullptr;

DWORD WINAPI standInFinalPath(HANDLE file, LPWSTR path, DWORD size, DWORD flags)
{
    const DWORD form = flags & FILE_NAME_OPENED;
    finalPaths->asked.push_back(form);
    if (form == FILE_NAME_OPENED && finalPaths->systemOpens)
        return GetFinalPathNameByHandleW(file, path, size, flags);
    const std::optional<std::wstring>& answer =
        form == FILE_NAME_OPENED ? finalPaths->opened : finalPaths->normalized;
    if (!answer) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    if (answer->size() >= size)
        return DWORD(answer->size() + 1);
    std::copy(answer->begin(), answer->end(), path);
    path[answer->size()] = L'\0';
    return DWORD(answer->size());
}

// A folder on the way that this user may not list keeps the system from giving the normalized path; the path
// by which the file was opened, resolved all the same, is started by then.
TEST_F(Installers, AreStartedByTheOpenedPathWhereTheSystemCannotNormalizeIt)
{
    const std::wstring deep = LR"(C:\users\王\)" + std::wstring(300, L'a') + LR"(\AutoUpdate.exe)";
    const DWORD normalized = FILE_NAME_NORMALIZED, opened = FILE_NAME_OPENED;
    struct Case {
        std::optional<std::wstring> normalized, opened;
        std::string resolved;
        std::vector<DWORD> asked;
    };
    const Case cases[] = {
        {LR"(\\?\C:\data\AutoUpdate.exe)",
         LR"(\\?\C:\other\AutoUpdate.exe)",
         R"(C:\data\AutoUpdate.exe)",
         {normalized}},
        {{},
         LR"(\\?\UNC\school\home\AutoUpdate.exe)",
         R"(\\school\home\AutoUpdate.exe)",
         {normalized, opened}},
        // Longer than a first guess of the room it needs.
        {{}, LR"(\\?\)" + deep, fs::path(deep).u8string(), {normalized, opened, opened}},
        {{}, {}, "", {normalized, opened}},
        // Told, but in no form that a program is started by: no other form makes it one.
        {LR"(\\?\Volume{01234567-89ab-cdef-0123-456789abcdef}\x.exe)", LR"(\\?\C:\x.exe)", "", {normalized}},
    };
    for (const Case& test : cases) {
        FinalPaths answers{test.normalized, test.opened};
        finalPaths = &answers;
        EXPECT_EQ(platform::resolvedPathOf(nullptr, standInFinalPath), test.resolved);
        EXPECT_EQ(answers.asked, test.asked) << test.resolved;
    }

    // The opened form leads through a link as the normalized one does.
    const fs::path target = home / "target", linked = home / "linked";
    fs::create_directory(target);
    copyProgram(probe, target / "AutoUpdate.exe");
    const Link link(linked, target);
    const platform::Handle file =
        platform::adopt(CreateFileW((linked / "AutoUpdate.exe").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file);
    FinalPaths answers;
    answers.systemOpens = true;
    finalPaths = &answers;
    EXPECT_EQ(fs::u8path(platform::resolvedPathOf(file.get(), standInFinalPath)),
              fs::path(resolved(target / "AutoUpdate.exe").substr(4)));
    EXPECT_EQ(answers.asked, (std::vector<DWORD>{normalized, opened}));
    finalPaths = nullptr;
}

/// Plays an installer that takes hold of its file, or does not, in one of the ways that StartedInstaller
/// tells apart.
struct Holding {
    const char* name;
    std::vector<std::string> arguments;
    std::chrono::milliseconds bound;
    /// How long holdsItsFile answers false from the start of the process at least, if it is to answer true.
    std::optional<std::chrono::milliseconds> heldAfter;
    /// Whether another process shows a window meanwhile.
    bool otherWindow = false;
    std::optional<unsigned long> exitCode;
    /// How long the start is held up before the process is there, as by a user who takes long to answer the
    /// system's question for administrator rights.
    std::chrono::milliseconds startsAfter{};
};

TEST_F(Installers, HoldTheirFileOnceTheyShowAWindowOrHaveEndedOrTheBoundHasPassed)
{
    using namespace std::chrono_literals;
    copyRunTime(probe, home);
    const fs::path other = home / "other.exe";
    fs::copy_file(probe, other);
    const Holding cases[] = {
        {"no window", {"no-window"}, 1500ms, 1500ms},
        {"a hidden window", {"hidden-window"}, 60s, {}},
        {"a window after 700 ms", {"window-after", "700"}, 60s, 700ms},
        {"another's window", {"no-window"}, 60s, {}, true},
        {"ended well", {"exit", "0"}, 60s, 0ms, false, 0},
        {"ended with a failure", {"exit", "3"}, 60s, 0ms, false, 3},
        {"no window, started after the bound", {"no-window"}, 1500ms, 1500ms, false, {}, 2500ms},
    };
    for (const Holding& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string name = std::string("installer-") + std::to_string(&test - cases) + ".exe";
        const fs::path program = home / name;
        fs::copy_file(probe, program);
        std::optional<Child> otherProgram;
        if (test.otherWindow) {
            otherProgram.emplace(other, std::vector<std::string>{"window-after", "0"});
            ASSERT_TRUE(waitUntil([&] { return fs::exists(other.string() + ".window"); }));
        }
        const platform::HeldInstaller held(program.u8string());
        // When the system is asked to start the process, after any delay: the process is there later.
        ULONGLONG start = 0;
        platform::setBeforeInstallerStart([&] {
            Sleep(DWORD(test.startsAfter.count()));
            start = GetTickCount64();
        });
        const platform::StartedInstaller started(held, test.arguments, 0, test.bound);
        platform::setBeforeInstallerStart({});
        ASSERT_EQ(started.outcome(), platform::StartedInstaller::Outcome::Running);
        if (test.heldAfter) {
            EXPECT_TRUE(waitUntil([&] { return started.holdsItsFile(); }));
            EXPECT_GE(GetTickCount64() - start, ULONGLONG(test.heldAfter->count()));
        } else {
            // Once its window is there, or it is sure to have none: for a while, no answer changes.
            ASSERT_TRUE(waitUntil([&] { return fs::exists(program.string() + ".window"); }));
            for (const ULONGLONG end = GetTickCount64() + 1000; GetTickCount64() < end; Sleep(20))
                ASSERT_FALSE(started.holdsItsFile());
        }
        if (test.exitCode) {
            EXPECT_TRUE(waitUntil([&] { return started.exitCode().has_value(); }));
            EXPECT_EQ(started.exitCode(), test.exitCode);
        } else {
            EXPECT_EQ(started.exitCode(), std::nullopt);
            EXPECT_TRUE(platform::endProcessByName(name));
        }
    }
}

TEST_F(Installers, RunHereWhenThisWindowsRunsTheirProcessor)
{
    EXPECT_TRUE(platform::runsHere(platform::HeldInstaller((signedFolder / "good.exe").generic_u8string())));
    const fs::path arm = home / "arm.exe";
    std::ofstream(arm, std::ios::binary) << programStart(IMAGE_FILE_MACHINE_ARMNT);
    const fs::path text = home / "text.exe";
    std::ofstream(text, std::ios::binary) << "#!/bin/sh";
    for (const fs::path& program : {arm, text, home / "missing.exe"})
        EXPECT_FALSE(platform::runsHere(platform::HeldInstaller(program.generic_u8string()))) << program;
}
