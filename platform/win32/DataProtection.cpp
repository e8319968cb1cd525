#include "platform/DataProtection.h"

#include <windows.h>

#include <wincrypt.h>

namespace {

/// The system only reads through the pointer.
DATA_BLOB blobOver(const std::string& bytes)
{
    return {DWORD(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

/// Copies a blob that the system has allocated, and frees it.
std::string take(const DATA_BLOB& blob)
{
    std::string bytes(blob.pbData, blob.pbData + blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

} // namespace

std::optional<std::string> platform::protectForUser(const std::string& clear)
{
    DATA_BLOB input = blobOver(clear);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return take(output);
}

std::optional<std::string> platform::unprotectForUser(const std::string& bytes)
{
    DATA_BLOB input = blobOver(bytes);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return take(output);
}
