// The gate for pictures that come from outside: PNG, JPEG, GIF or BMP, told by their content, and no more
// pixels than a 32-bit process can hold. Anything else gives a null picture. GUI thread only.
#pragma once

#include <QPixmap>

QPixmap loadPicture(const QString& path);
QPixmap decodePicture(const QByteArray& bytes);
