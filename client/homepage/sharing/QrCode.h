// Draws QR codes.
#pragma once

#include <QImage>

/// Black on white, `scale` pixels a module, without a quiet zone. Null when the text cannot be encoded.
QImage createQrCodeImage(const QString& text, int scale);
