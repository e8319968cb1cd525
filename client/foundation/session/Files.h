// The data directory, and the ways files are written and removed in it. Callable from any thread.
#pragma once

#include <QString>

class QImage;

/// "AppData/Local/TovaPcClient/" below the user's home folder.
QString dataDirectory();
/// Where a file that is made only to be uploaded goes; its folder is made when missing.
QString uploadTempFile(const QString& fileName);

/// Replaces the file at `path` in one step, making its folder when missing. A failure leaves the old file.
bool saveFile(const QString& path, const QByteArray& bytes);

/// As saveFile(). The format follows the suffix, and is PNG where Qt cannot write that format.
bool savePicture(const QImage& picture, const QString& path);

/// Deletes a folder and all that is in it. Links are removed, never followed.
void removeDirRecursively(const QString& path);
