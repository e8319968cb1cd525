// Detached signatures, checked through the held installer.
#include "platform/Installers.h"
#include "platform/PlatformTest.h"

#include <sodium.h>

using platform::HeldInstaller;
using platform::InstallerCheck;

namespace {

class Installers : public PlatformTest
{
protected:
    Installers()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(bytesOf(key), bytesOf(secretKey));
    }

    /// Writes the installer and its signature of `signedContent`.
    void write(const std::string& content, const std::string& signedContent)
    {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(bytesOf(signature), nullptr,
                             reinterpret_cast<const unsigned char*>(signedContent.data()),
                             signedContent.size(), bytesOf(secretKey));
        std::ofstream(installer, std::ios::binary) << content;
        std::ofstream(installer.string() + platform::detachedSignatureEnding(), std::ios::binary)
            << signature;
    }

    /// Another file put in the installer's place, as a program of the user could do.
    void replace(const std::string& content) const
    {
        const fs::path other = home / "other";
        std::ofstream(other, std::ios::binary) << content;
        fs::rename(other, installer);
    }

    InstallerCheck check(const HeldInstaller& held) const
    {
        return platform::checkInstaller(held, {{}, key});
    }

    static unsigned char* bytesOf(std::string& data) { return reinterpret_cast<unsigned char*>(data.data()); }

    const fs::path installer = home / "AutoUpdate.exe";
    std::string key = std::string(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string secretKey = std::string(crypto_sign_SECRETKEYBYTES, '\0');
};

} // namespace

TEST_F(Installers, AreCheckedAsTheyWereWhenTheyWereTakenHold)
{
    write("the release", "the release");
    {
        const HeldInstaller held(installer.string());
        replace("something else");
        EXPECT_EQ(check(held), InstallerCheck::Trusted);
    }
    write("something else", "the release");
    {
        const HeldInstaller held(installer.string());
        replace("the release");
        EXPECT_EQ(check(held), InstallerCheck::Altered);
    }
    EXPECT_EQ(check(HeldInstaller(installer.string())), InstallerCheck::Trusted);
}
