/*
 * Keeps at most one waiting picture per medium between the threads that push pictures and the
 * lane's thread, which compresses them. `send` copies a picture into `m_waiting`; `sendWaiting`
 * takes it out once the medium is open and gives a used buffer back for the next copy.
 * `m_lastSent` needs no lock, since only tasks on the lane's thread touch it. Received frames are
 * decoded and go straight to the observer.
 */
#include "sigwire/VideoLane.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>
#include <utility>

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
    // The size comes from the header, before pixels are decoded, so a small payload that claims a
    // huge picture costs no memory for it. An unreadable header gives an invalid size, which
    // counts as empty.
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
        // At a width of 5 a row has 15 bytes but takes 16, so row 1 moves from 16 to 15 and row 2
        // from 32 to 30. Going upwards, no row is overwritten before it has moved; source and
        // target may overlap, hence memmove.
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
    // Multiplied in 64 bits, since 65536 * 65536 would overflow an int and could pass as small.
    return !size.isEmpty() && qint64(size.width()) * size.height() <= maxFramePixels;
}

void VideoLane::send(Media media, const QImage& picture)
{
    QImage frame = takeSpare(media, picture.size());
    if (frame.isNull())
        return; // out of memory
    const size_t rowSize = picture.width() * 3;
    uchar* const pixels = frame.bits();
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(pixels + y * frame.bytesPerLine(), picture.constScanLine(y), rowSize);

    QMutexLocker lock(&m_mutex);
    // A picture that still waits has its task already, or gets one from `setOpen`; the new picture
    // just takes its place.
    if (!m_waiting.contains(media))
        post([this, media] { sendWaiting(media); });
    QImage replaced = std::exchange(m_waiting[media], std::move(frame));
    // `keepSpare` locks the same mutex, which is not recursive.
    lock.unlock();
    keepSpare(media, std::move(replaced));
}

QImage VideoLane::takeSpare(Media media, const QSize& size)
{
    QImage spare;
    {
        const QMutexLocker lock(&m_mutex);
        spare = m_spare.take(media);
    }
    return spare.size() == size ? spare : QImage(size, QImage::Format_RGB888);
}

void VideoLane::keepSpare(Media media, QImage frame)
{
    if (frame.isNull())
        return;
    const QMutexLocker lock(&m_mutex);
    // Once the medium is closed, buffers are let go instead of kept, so a late one does not undo
    // the removal in `setOpen`.
    if (m_openMedia & media)
        m_spare.insert(media, std::move(frame));
}

void VideoLane::setOpen(Media media, bool open)
{
    const QMutexLocker lock(&m_mutex);
    m_openMedia = open ? m_openMedia | media : m_openMedia & ~media;
    if (open) {
        post([this, media] { sendWaiting(media); });
    } else {
        m_spare.remove(media);
        post([this, media] { m_lastSent.remove(media); });
    }
}

void VideoLane::discard(Media media)
{
    const QMutexLocker lock(&m_mutex);
    m_waiting.remove(media);
    m_spare.remove(media);
}

void VideoLane::sendWaiting(Media media)
{
    QMutexLocker lock(&m_mutex);
    QImage frame = (m_openMedia & media) ? m_waiting.take(media) : QImage();
    lock.unlock();
    if (frame.isNull())
        return;

    Compressed& last = m_lastSent[media];
    // Compares pixels. An unchanged picture goes out again with the old JPEG; after the swap
    // `frame` holds the previous picture, whose buffer can be reused.
    if (frame != last.frame) {
        last.jpeg = compress(frame, media == Share ? shareQuality : cameraQuality);
        std::swap(last.frame, frame);
    }
    if (last.jpeg.size() <= maxPayloadSize(Lane::Video))
        offer({StreamType::Frame, {qint32(m_userId), media}, last.jpeg});
    keepSpare(media, std::move(frame)); // the one of the two that is not kept for comparing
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
