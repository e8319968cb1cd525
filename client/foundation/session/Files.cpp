/*
 * Writes files whole or not at all, and removes folder trees without following links.
 * savePicture() encodes in memory first, so a failed encoding does not touch the disk.
 */
#include "foundation/session/Files.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

QString dataDirectory()
{
    return QDir::homePath() + "/AppData/Local/TovaPcClient/";
}

QString uploadTempFile(const QString& fileName)
{
    const QString folder = dataDirectory() + "images/upload_tmp/";
    QDir().mkpath(folder);
    return folder + fileName;
}

bool saveFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // A step that fails ends the chain before commit(), and an older file at that path stays.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool savePicture(const QImage& picture, const QString& path)
{
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // A suffix Qt cannot write gets PNG content under the unchanged name; loadPicture() goes by
    // content and still reads it.
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QBuffer encoded;
    return picture.save(&encoded, format) && saveFile(path, encoded.data());
}

void removeDirRecursively(const QString& path)
{
    // Cleaned first: with a trailing slash a link would be taken for the folder it points to.
    const QFileInfo entry(QDir::cleanPath(path));
    // A junction is removed as an entry of its own; listing it would reach the files of its
    // target.
    if (entry.isJunction()) {
        QDir().rmdir(entry.filePath());
    } else if (entry.isSymLink() || !entry.isDir()) {
        QFile::remove(entry.filePath());
    } else {
        // Hidden and system entries must be listed too, since rmdir() fails on a folder that is
        // not empty.
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& child : QDir(entry.filePath()).entryInfoList(everything))
            removeDirRecursively(child.filePath());
        QDir().rmdir(entry.filePath());
    }
}
