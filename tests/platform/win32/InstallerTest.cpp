// The signed programs come from sign_fixtures.sh: each is spoilt in one way that the check has to catch.
#include "platform/Installers.h"
#include "platform/PlatformTest.h"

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

} // namespace

using Installers = PlatformTest;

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
    const fs::path downloaded = home / fs::u8path("升级包.exe");
    fs::copy_file(signedFolder / "good.exe", downloaded);
    {
        const platform::HeldInstaller held(downloaded.generic_u8string());
        ASSERT_TRUE(held.isOpen());
        for (const char* how : {"write", "rename", "delete"})
            EXPECT_EQ(Child(probe, {how, downloaded.u8string()}).readLine(), "refused") << how;
        Child started(downloaded, {"idle"});
        EXPECT_EQ(started.readLine(), "running");
    }
    EXPECT_EQ(readFile(downloaded), readFile(signedFolder / "good.exe"));

    // Let go, it is any program's again.
    EXPECT_EQ(Child(probe, {"write", downloaded.u8string()}).readLine(), "done");
    EXPECT_EQ(Child(probe, {"rename", downloaded.u8string()}).readLine(), "done");
    EXPECT_EQ(Child(probe, {"delete", downloaded.u8string() + ".moved"}).readLine(), "done");
}
