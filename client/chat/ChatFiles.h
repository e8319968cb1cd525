#pragma once

#include <QString>

// The files behind picture and voice messages. They travel through the file server by their bare names.

constexpr int ChatUploadTimeoutMs = 5000;

/// "a.png" gives "a_lite.png".
QString thumbnailName(const QString& pictureName);

/// The path for a thumbnail or a recording that is to be uploaded; its folder is made when missing.
QString uploadTempPath(const QString& fileName);

/// Copies a file. What was at `target` is replaced, or is left as it was when the copy fails.
bool copyReplacing(const QString& source, const QString& target);
