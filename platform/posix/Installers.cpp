#include "platform/Installers.h"

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

struct HeldInstaller::File {
    int descriptor;
};

namespace {

const char signatureEnding[] = ".sig";

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// All of the held file, from its start, whoever has since put another file under its name; nothing when it
/// cannot be read.
std::optional<std::string> readHeld(const HeldInstaller& installer)
{
    std::string content;
    char chunk[1 << 16];
    for (ssize_t count;
         (count = pread(installer.file().descriptor, chunk, sizeof chunk, off_t(content.size()))) != 0;) {
        if (count < 0)
            return {};
        content.append(chunk, std::size_t(count));
    }
    return content;
}

const unsigned char* bytesOf(const std::string& data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

} // namespace

HeldInstaller::HeldInstaller(const std::string& path)
    : m_path(path), m_file(std::make_unique<File>(File{open(path.c_str(), O_RDONLY | O_CLOEXEC)}))
{}

HeldInstaller::~HeldInstaller()
{
    if (isOpen())
        close(m_file->descriptor);
}

bool HeldInstaller::isOpen() const
{
    return m_file->descriptor >= 0;
}

std::string detachedSignatureEnding()
{
    return signatureEnding;
}

InstallerCheck checkInstaller(const HeldInstaller& installer, const Publisher& publisher)
{
    if (sodium_init() < 0 || publisher.key.size() != crypto_sign_PUBLICKEYBYTES)
        return InstallerCheck::NoKey;
    const std::string signature = readFile(installer.path() + signatureEnding);
    if (signature.empty() || !installer.isOpen())
        return InstallerCheck::Unsigned;
    const std::optional<std::string> content = readHeld(installer);
    const bool valid = content && signature.size() == crypto_sign_BYTES &&
                       crypto_sign_verify_detached(bytesOf(signature), bytesOf(*content), content->size(),
                                                   bytesOf(publisher.key)) == 0;
    return valid ? InstallerCheck::Trusted : InstallerCheck::Altered;
}

bool runsHere(const HeldInstaller&)
{
    return true;
}

} // namespace platform
