#pragma once

#include <QString>

// The files behind picture and voice messages. They travel through the file server by their bare names.

constexpr int ChatUploadTimeoutMs = 5000;

/// "a.png" gives "a_lite.png".
QString thumbnailName(const QString& pictureName);

/// Copies a file. What was at `target` is replaced, or is left as it was when the copy fails.
bool copyReplacing(const QString& source, const QString& target);
