// The signed programs come from sign_fixtures.sh: each is spoilt in one way that the check has to catch.
#include "platform/Installers.h"
#include "platform/PlatformTest.h"
#include "platform/Programs.h"
#include "platform/win32/Trust.h"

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

TEST_F(Installers, AreFollowedToTheirEndAfterWhichTheProgramStartsOnlyIfTheyEndedWell)
{
    copyRunTime(probe, home);
    const fs::path installer = home / "AutoUpdate.exe";
    const fs::path waiter = home / "AfterUpdate.exe";
    fs::copy_file(probe, installer);
    // Failures first: a program that one of them started would be seen by the end.
    const std::pair<const char*, bool> cases[] = {{"1", false}, {"2", false}, {"0", true}};
    for (const auto& [exitCode, starts] : cases) {
        SCOPED_TRACE(exitCode);
        const std::string name = std::string("client-") + exitCode + ".exe";
        const fs::path program = home / name;
        fs::copy_file(probe, program);
        fs::copy_file(fs::u8path(AFTER_UPDATE), waiter, fs::copy_options::overwrite_existing);
        const platform::HeldInstaller held(installer.generic_u8string());
        const platform::StartedInstaller running(held, {"exit", exitCode});
        ASSERT_EQ(running.outcome(), platform::StartedInstaller::Outcome::Running);
        ASSERT_TRUE(running.startWhenEnded(waiter.generic_u8string(), program.generic_u8string()));

        // The waiting step has ended once its file can be removed; a program that it started runs by then,
        // or has left its file.
        EXPECT_TRUE(waitUntil([&] {
            std::error_code inUse;
            return fs::remove(waiter, inUse);
        }));
        EXPECT_TRUE(running.holdsItsFile());
        if (starts) {
            EXPECT_TRUE(waitUntil([&] { return fs::exists(program.string() + ".started"); }));
        } else {
            EXPECT_FALSE(platform::endProcessByName(name));
            EXPECT_FALSE(fs::exists(program.string() + ".started"));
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
