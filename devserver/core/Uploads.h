// The files of the upload host. Clients know a file by a path such as "/image/3f2a….png".
#pragma once

#include <QString>

namespace devserver {

class Backend;

/// A path nobody has used, with the suffix of `fileName` if that is a plain one.
QString newUploadPath(const QString& fileName);

/// Where the file of that path lies or would lie; empty for anything but "/image/" and a plain name.
QString uploadFile(const Backend& backend, const QString& path);

/// Puts a file on the upload host, as seed data do. False when it cannot be written.
bool storeUpload(const Backend& backend, const QString& path, const QByteArray& bytes);

} // namespace devserver
