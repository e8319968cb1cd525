// Downloaded pictures do not always carry the suffix of their format.
#pragma once

#include <QString>

/// Renames a PNG or JPEG file whose name does not say so, and returns the path where the file now lies.
QString fixPictureSuffix(const QString& path);
