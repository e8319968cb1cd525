/*
 * Both loaders wrap their source in a device and share one reader. It picks the decoder from the
 * first bytes, checks the size, and decodes only then.
 */
#include "foundation/gates/SafePicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

constexpr qint64 maxPixels = 50'000'000;

/// Looks at the signature itself, so that no other decoder ever sees the bytes.
const char* formatOf(const QByteArray& head)
{
    const std::pair<const char*, const char*> signatures[] = {
        {"\x89PNG", "png"}, {"\xff\xd8", "jpeg"}, {"GIF8", "gif"}, {"BM", "bmp"}};
    for (const auto& [signature, format] : signatures) {
        if (head.startsWith(signature))
            return format;
    }
    return nullptr;
}

QPixmap readPicture(QIODevice& device)
{
    // peek() leaves the four bytes in the device, so the decoder still starts at the beginning.
    const char* format = device.open(QIODevice::ReadOnly) ? formatOf(device.peek(4)) : nullptr;
    if (!format)
        return {};
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits, as 50000 x 50000 overflows an int. A size the reader cannot
    // tell is invalid, thus empty, and ends here too.
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace

QPixmap loadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    return readPicture(file);
}

QPixmap decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return readPicture(buffer);
}
