#include "foundation/update/Installer.h"

#include "BuildSettings.h"
#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"
#include "platform/Programs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

using platform::InstallerCheck;

QString installerPath()
{
    return session().appDataDir + "AutoUpdate.exe";
}

QString waiterPath()
{
    return session().appDataDir + "AfterUpdate.exe";
}

std::unique_ptr<platform::HeldInstaller> prepareWaiter()
{
    QFile program(QCoreApplication::applicationDirPath() + "/afterupdate.exe");
    if (!program.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = program.readAll();
    const QString copy = waiterPath();
    QFile::remove(copy);
    if (bytes.isEmpty() || !saveFile(copy, bytes))
        return {};
    auto held = std::make_unique<platform::HeldInstaller>(copy.toStdString());
    // Another program may have put its own under the name before it was held.
    if (held->content() != bytes.toStdString())
        return {};
    return held;
}

void discardLeftInstaller()
{
    const QString installer = installerPath();
    QFile::remove(installer);
    QFile::remove(installer + QString::fromStdString(platform::detachedSignatureEnding()));
    QFile::remove(waiterPath());
}

platform::Publisher updatePublisher()
{
    return {build::updatePublisher, QByteArray::fromBase64(build::updateKey).toStdString()};
}

QString refusalOf(InstallerCheck verdict)
{
    switch (verdict) {
    case InstallerCheck::Trusted:
        return {};
    case InstallerCheck::NoKey:
        return "本程序未配置升级密钥，无法校验升级包";
    case InstallerCheck::NoPublisher:
        return "本程序未配置升级包的发布者，无法校验升级包";
    case InstallerCheck::Unsigned:
        return "升级包没有数字签名，已取消升级";
    case InstallerCheck::Altered:
        return "升级包校验失败，已取消升级";
    case InstallerCheck::Expired:
        return "升级包的签名证书已过期，已取消升级";
    case InstallerCheck::Untrusted:
        return "升级包的签名证书不受信任，已取消升级";
    case InstallerCheck::OtherPublisher:
        return "升级包不是由本程序的发布者签名的，已取消升级";
    case InstallerCheck::CannotRunHere:
        return "升级包与本机的Windows不兼容，已取消升级";
    }
    return "升级包校验失败，已取消升级";
}

bool setRunAsAdmin(const QString& path)
{
    return platform::markRunAsAdministrator(path.toStdString());
}

bool killProcessByName(const QString& exeName)
{
    return platform::endProcessByName(exeName.toStdString());
}
