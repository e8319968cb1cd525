#include "platform/Installers.h"

#include <sodium.h>

#include <fstream>
#include <iterator>

namespace platform {
namespace {

const char signatureEnding[] = ".sig";

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

const unsigned char* bytesOf(const std::string& data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

} // namespace

std::string detachedSignatureEnding()
{
    return signatureEnding;
}

InstallerCheck checkInstaller(const std::string& path, const Publisher& publisher)
{
    if (sodium_init() < 0 || publisher.key.size() != crypto_sign_PUBLICKEYBYTES)
        return InstallerCheck::NoKey;
    const std::string signature = readFile(path + signatureEnding);
    if (signature.empty())
        return InstallerCheck::Unsigned;
    const std::string installer = readFile(path);
    const bool valid = signature.size() == crypto_sign_BYTES &&
                       crypto_sign_verify_detached(bytesOf(signature), bytesOf(installer), installer.size(),
                                                   bytesOf(publisher.key)) == 0;
    return valid ? InstallerCheck::Trusted : InstallerCheck::Altered;
}

} // namespace platform
