/*
 * Writes a movie along a clock of its own, m_writtenMs, which only advanceTo() moves. Pictures and
 * voices that arrive in between just change the current frame or wait in the mixer, and the next
 * advance writes them out.
 */
#include "devserver/recorder/LessonMovie.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace devserver {
namespace {

constexpr media::MovieFormat format{media::roomSound, 1280, 720, 5};
// 200 ms, a multiple of stepMs, so that every tenth step falls exactly on a new frame.
constexpr int frameMs = 1000 / format.framesPerSecond;
constexpr int stepMs = 20;
constexpr int longestPictureSide = 8192;

} // namespace

std::unique_ptr<LessonMovie> LessonMovie::create(const QString& path)
{
    auto writer = media::backend() ? media::backend()->createMovie(path.toStdString(), format) : nullptr;
    return writer ? std::make_unique<LessonMovie>(std::move(writer)) : nullptr;
}

LessonMovie::LessonMovie(std::unique_ptr<media::MovieWriter> writer)
    : m_writer(std::move(writer)), m_frame(format.width, format.height, QImage::Format_RGB888)
{
    m_frame.fill(Qt::black);
}

void LessonMovie::advanceTo(qint64 milliseconds)
{
    media::Samples sound(format.sound.samplesIn(stepMs));
    // Writes whole steps only. From 0, advanceTo(250) writes 12 steps up to 240, with pictures at
    // 0 and 200; later calls make up the remaining 10 ms.
    for (; m_writtenMs + stepMs <= milliseconds; m_writtenMs += stepMs) {
        if (m_writtenMs % frameMs == 0)
            m_writer->addPicture({m_frame.constBits(), format.width, format.height, m_frame.bytesPerLine()});
        m_voices.pull(sound.data(), sound.size());
        m_writer->addSound(sound);
    }
}

void LessonMovie::showPicture(QByteArray jpeg)
{
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    // Comes from the header, so an oversized picture is turned away before it is decoded.
    const QSize size = reader.size();
    if (size.isEmpty() || qMax(size.width(), size.height()) > longestPictureSide)
        return;
    const QImage picture =
        reader.read().scaled(m_frame.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull())
        return;

    m_frame.fill(Qt::black);
    // Centres the picture between black bars: 1024 x 1024 is scaled to 720 x 720 and drawn at x =
    // 280, y = 0.
    QPainter(&m_frame).drawImage((format.width - picture.width()) / 2, (format.height - picture.height()) / 2,
                                 picture);
}

void LessonMovie::addSound(uint userId, int medium, media::PcmFormat soundFormat, const QByteArray& pcm)
{
    m_voices.push(userId, medium, soundFormat, pcm.constData(), pcm.size());
}

bool LessonMovie::finish()
{
    // Lets the last picture show and the last words out of the mixer.
    advanceTo(m_writtenMs + 2 * frameMs);
    return m_writer->finish();
}

} // namespace devserver
