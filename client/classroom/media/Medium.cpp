/*
 * Turns media into "user,type" keys and back; a part that is missing or not a number reads as 0.
 */
#include "classroom/media/Medium.h"

QString mediaKey(int userId, int type)
{
    return QStringLiteral("%1,%2").arg(userId).arg(type);
}

Medium Medium::fromKey(const QString& key)
{
    return {key.section(',', 0, 0).toInt(), key.section(',', 1, 1).toInt()};
}

QVector<Medium> mediaFromKeys(const QStringList& keys)
{
    QVector<Medium> media;
    for (const QString& key : keys)
        media.append(Medium::fromKey(key));
    return media;
}
