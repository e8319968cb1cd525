/*
 * Encodes text with libqrencode and turns the module matrix into a monochrome image, which is then
 * enlarged.
 */
#include "homepage/sharing/QrCode.h"

#include <qrencode.h>

#include <memory>

QImage createQrCodeImage(const QString& text, int scale)
{
    constexpr int smallestVersion = 1;
    constexpr int caseSensitive = 1;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.toUtf8().constData(), smallestVersion, QR_ECLEVEL_Q, QR_MODE_8,
                            caseSensitive),
        &QRcode_free);
    if (!code)
        return {};

    QImage modules(code->width, code->width, QImage::Format_Mono);
    modules.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int row = 0; row < code->width; ++row) {
        // The lowest bit of a byte tells dark from light; the higher bits carry other facts about
        // the module.
        for (int column = 0; column < code->width; ++column)
            modules.setPixel(column, row, code->data[row * code->width + column] & 1);
    }
    // The default fast transformation repeats pixels, so edges stay sharp: 21 modules at scale 4
    // become 84 pixels.
    return modules.scaled(modules.size() * scale);
}
