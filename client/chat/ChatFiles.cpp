#include "chat/ChatFiles.h"

#include "foundation/session/Files.h"

#include <QFile>

QString thumbnailName(const QString& pictureName)
{
    const int dot = pictureName.lastIndexOf('.');
    return QString(pictureName).insert(dot < 0 ? pictureName.size() : dot, "_lite");
}

bool copyReplacing(const QString& source, const QString& target)
{
    QFile in(source);
    return in.open(QIODevice::ReadOnly) && saveFile(target, in.readAll());
}
