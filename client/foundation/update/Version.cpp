#include "foundation/update/Version.h"

#include "platform/Programs.h"

#include <QStringList>

#include <algorithm>

QString maxVersion(const QString& first, const QString& second)
{
    if (second.isEmpty())
        return first;

    const QStringList firstParts = first.split('.');
    const QStringList secondParts = second.split('.');
    for (int i = 0; i < std::min(firstParts.size(), secondParts.size()); ++i) {
        const int ofFirst = firstParts[i].toInt();
        const int ofSecond = secondParts[i].toInt();
        if (ofFirst != ofSecond)
            return ofFirst > ofSecond ? first : second;
    }
    return secondParts.size() > firstParts.size() ? second : first;
}

bool isUpdateWanted(const QString& installed, const QString& offered)
{
    return installed.isEmpty() || maxVersion(installed, offered) != installed;
}

QString fileVersionOf(const QString& path)
{
    return QString::fromStdString(platform::fileVersion(path.toStdString()));
}
