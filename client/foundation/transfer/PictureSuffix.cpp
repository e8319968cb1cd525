#include "foundation/transfer/PictureSuffix.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

/// The suffixes that fit the file's content, the usual one first. None for other content.
QStringList fittingSuffixes(const QString& path)
{
    QFile file(path);
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    if (start == "\x89PNG\r\n\x1a\n")
        return {".png"};
    if (start.startsWith("\xff\xd8"))
        return {".jpg", ".jpeg"};
    return {};
}

} // namespace

QString fixPictureSuffix(const QString& path)
{
    const QStringList suffixes = fittingSuffixes(path);
    if (suffixes.isEmpty())
        return path;
    for (const QString& suffix : suffixes) {
        if (path.contains(suffix))
            return path;
    }

    // Only a dot in the file's own name starts a suffix; one in a folder's name does not.
    const int nameStart = path.size() - QFileInfo(path).fileName().size();
    const int dot = path.lastIndexOf('.');
    const QString renamed = (dot >= nameStart ? path.left(dot) : path) + suffixes.first();
    return QFile::rename(path, renamed) ? renamed : path;
}
