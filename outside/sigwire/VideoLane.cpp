#include "sigwire/VideoLane.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

using namespace wirekit;

namespace sigwire {
namespace {

constexpr qint64 maxFramePixels = 4096 * 4096;
constexpr int cameraQuality = 75;
constexpr int shareQuality = 85; // Text has to stay legible.

QByteArray compress(const QImage& frame, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "JPEG", quality);
    return buffer.data();
}

QImage decompress(QByteArray jpeg)
{
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "JPEG");
    reader.setAutoDetectImageFormat(false);
    if (!VideoLane::isFrameSize(reader.size()))
        return {};
    return reader.read().convertToFormat(QImage::Format_RGB888);
}

/// QImage aligns its rows to four bytes; observers get them without the gaps. The image is spoilt by this.
const uchar* packRows(QImage& frame)
{
    const size_t rowSize = frame.width() * 3;
    uchar* const pixels = frame.bits();
    if (size_t(frame.bytesPerLine()) != rowSize) {
        for (int y = 1; y < frame.height(); ++y)
            std::memmove(pixels + y * rowSize, frame.constScanLine(y), rowSize);
    }
    return pixels;
}

} // namespace

VideoLane::VideoLane(qv8mcu2ui* observer, uint userId)
    : StreamLane(Lane::Video, "sigwire video"), m_observer(observer), m_userId(userId)
{}

bool VideoLane::isFrameSize(const QSize& size)
{
    return !size.isEmpty() && qint64(size.width()) * size.height() <= maxFramePixels;
}

void VideoLane::send(Media media, const QImage& frame)
{
    const QMutexLocker lock(&m_mutex);
    if (!m_waiting.contains(media))
        post([this, media] { sendWaiting(media); });
    m_waiting.insert(media, frame);
}

void VideoLane::setOpen(Media media, bool open)
{
    const QMutexLocker lock(&m_mutex);
    m_openMedia = open ? m_openMedia | media : m_openMedia & ~media;
    if (open)
        post([this, media] { sendWaiting(media); });
    else
        post([this, media] { m_lastSent.remove(media); });
}

void VideoLane::discard(Media media)
{
    const QMutexLocker lock(&m_mutex);
    m_waiting.remove(media);
}

void VideoLane::sendWaiting(Media media)
{
    QMutexLocker lock(&m_mutex);
    const QImage frame = (m_openMedia & media) ? m_waiting.take(media) : QImage();
    lock.unlock();
    if (frame.isNull())
        return;

    Compressed& last = m_lastSent[media];
    if (frame != last.frame)
        last = {frame, compress(frame, media == Share ? shareQuality : cameraQuality)};
    if (last.jpeg.size() <= maxPayloadSize(Lane::Video))
        offer({StreamType::Frame, {qint32(m_userId), media}, last.jpeg});
}

void VideoLane::receive(const Packet& packet)
{
    // The relay does not look into pictures. A bad one is its sender's fault and must not cost us the room.
    QImage frame = decompress(packet.payload);
    if (!frame.isNull())
        m_observer->video_data(frame.width(), frame.height(), packRows(frame), packet.numbers[0],
                               packet.numbers[1]);
}

} // namespace sigwire
