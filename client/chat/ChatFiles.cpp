#include "chat/ChatFiles.h"

#include "foundation/session/Files.h"
#include "foundation/session/SessionGlobals.h"

#include <QDir>
#include <QFile>

QString thumbnailName(const QString& pictureName)
{
    const int dot = pictureName.lastIndexOf('.');
    return QString(pictureName).insert(dot < 0 ? pictureName.size() : dot, "_lite");
}

QString uploadTempPath(const QString& fileName)
{
    const QString folder = session().appDataDir + "images/upload_tmp/";
    QDir().mkpath(folder);
    return folder + fileName;
}

bool copyReplacing(const QString& source, const QString& target)
{
    QFile in(source);
    return in.open(QIODevice::ReadOnly) && saveFile(target, in.readAll());
}
