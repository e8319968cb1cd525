/*
 * Makes up paths for uploads and maps them to files in the backend's "uploads" folder.
 */
#include "devserver/core/Uploads.h"

#include "devserver/core/Backend.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

namespace devserver {

QString newUploadPath(const QString& fileName)
{
    // "Film.MP4" gives ".mp4"; without a match the capture is empty, and so is the suffix.
    const QString suffix = QRegularExpression(R"(\.[A-Za-z0-9]{1,8}\z)").match(fileName).captured();
    return "/image/" + QUuid::createUuid().toString(QUuid::Id128) + suffix.toLower();
}

QString uploadFile(const Backend& backend, const QString& path)
{
    const auto match = QRegularExpression(R"(\A/image/([A-Za-z0-9][A-Za-z0-9_.-]*)\z)").match(path);
    return match.hasMatch() ? backend.folder("uploads") + match.captured(1) : QString();
}

bool storeUpload(const Backend& backend, const QString& path, const QByteArray& bytes)
{
    // A path that uploadFile() rejects gives an empty name, so open() fails and the result is
    // false.
    QSaveFile file(uploadFile(backend, path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace devserver
