#include "foundation/update/Installer.h"

#include "foundation/session/SessionGlobals.h"
#include "platform/Programs.h"

#include <sodium.h>

namespace {

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

bool isSignedBy(const QByteArray& installer, const QByteArray& signature, const QByteArray& publicKey)
{
    if (sodium_init() < 0 || signature.size() != int(crypto_sign_BYTES) ||
        publicKey.size() != int(crypto_sign_PUBLICKEYBYTES))
        return false;
    const auto length = static_cast<unsigned long long>(installer.size());
    return crypto_sign_verify_detached(bytesOf(signature), bytesOf(installer), length, bytesOf(publicKey)) ==
           0;
}

QString installerPath()
{
    return session().appDataDir + "AutoUpdate.exe";
}

bool setRunAsAdmin(const QString& path)
{
    return platform::markRunAsAdministrator(path.toStdString());
}

bool killProcessByName(const QString& exeName)
{
    return platform::endProcessByName(exeName.toStdString());
}
