#include "platform/DataProtection.h"

#include "platform/posix/UserFolders.h"

#include <array>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

// Protected bytes are a random nonce followed by a secret box under the user's key.
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

/// Reads the user's key, and makes one when there is none.
std::optional<Key> userKey()
{
    if (sodium_init() < 0)
        return std::nullopt;
    const int file = open(platform::stateFile("protection.key").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return std::nullopt;

    Key key;
    const ssize_t size = key.size();
    const ssize_t stored = pread(file, key.data(), size, 0);
    bool usable = stored == size;
    if (!usable && stored >= 0) {
        crypto_secretbox_keygen(key.data());
        usable = pwrite(file, key.data(), size, 0) == size && fsync(file) == 0;
    }
    close(file);
    return usable ? std::optional(key) : std::nullopt;
}

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::optional<std::string> platform::protectForUser(const std::string& clear)
{
    const auto key = userKey();
    if (!key)
        return std::nullopt;
    std::string bytes(overhead + clear.size(), '\0');
    unsigned char* nonce = bytesOf(bytes);
    randombytes_buf(nonce, nonceSize);
    crypto_secretbox_easy(nonce + nonceSize, bytesOf(clear), clear.size(), nonce, key->data());
    return bytes;
}

std::optional<std::string> platform::unprotectForUser(const std::string& bytes)
{
    const auto key = userKey();
    if (!key || bytes.size() < overhead)
        return std::nullopt;
    std::string clear(bytes.size() - overhead, '\0');
    const unsigned char* nonce = bytesOf(bytes);
    if (crypto_secretbox_open_easy(bytesOf(clear), nonce + nonceSize, bytes.size() - nonceSize, nonce,
                                   key->data()))
        return std::nullopt;
    return clear;
}
