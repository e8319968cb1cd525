#include "foundation/session/Startup.h"

#include "BuildSettings.h"
#include "foundation/session/Files.h"
#include "foundation/session/MessageLog.h"
#include "foundation/session/SessionGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSettings>

#include <cstdlib>

namespace {

/// The setting's text; an empty one is replaced by `fallback`, so that the user finds the key in the file.
QString settingOrDefault(const char* key, const QString& fallback)
{
    const QString value = session().settings->value(key).toString();
    if (!value.isEmpty())
        return value;
    session().settings->setValue(key, fallback);
    return fallback;
}

/// The data directory holds tickets and pass codes, so nobody else may look into it.
void makeDataDirectory()
{
    QDir().mkpath(dataDirectory());
    QFile::setPermissions(dataDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

void loadResources()
{
    Q_INIT_RESOURCE(res);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setWindowIcon(QIcon(":/res/login/tovaPcClient.ico"));
}

void openSettings()
{
    makeDataDirectory();
    session().appDataDir = dataDirectory();
    session().lastPickDir = QDir::homePath();
    session().settings = new QSettings(dataDirectory() + "config.ini", QSettings::IniFormat, qApp);
    session().serverHost = settingOrDefault("set/ServerIp", build::serviceHost);
    session().uploadHost = settingOrDefault("set/udsServerIp", build::serviceHost);
}

bool consumeUpdateMarker(const QString& programDir)
{
    QFile marker(programDir + "/NewUpdate.exe");
    if (!marker.exists())
        return false;
    // A user without the right to change the program's folder cannot remove the marker. Which marker was
    // already handled is then kept in the data directory, so that only its first start clears that; the
    // next installer writes the marker anew, with another time.
    const QFileInfo info(marker);
    const QByteArray seen =
        QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ' ' + QByteArray::number(info.size());
    const QString record = dataDirectory() + "NewUpdate.seen";
    QFile recorded(record);
    if (recorded.open(QIODevice::ReadOnly) && recorded.read(64) == seen)
        return false;
    recorded.close();
    removeDirRecursively(dataDirectory());
    makeDataDirectory();
    if (!marker.remove())
        saveFile(record, seen);
    return true;
}

void startMessageLog()
{
    if (settingOrDefault("set/MsgOutput", "0") == "1")
        qInstallMessageHandler(messageLogHandler);
}

void prepareCacheFolders()
{
    for (const char* folder : {"images", "chats", "images/image", "download"})
        QDir().mkpath(session().appDataDir + folder);

    const QString defaultHead = session().appDataDir + "images/image/default.png";
    if (!QFile::exists(defaultHead))
        savePicture(QImage(":/res/personal_profile/default.png"), defaultHead);
}

void exitProcess()
{
    session().settings->sync();
    std::_Exit(0);
}
