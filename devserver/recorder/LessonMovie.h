// Turns what happens in a lesson into a video file, as it happens.
#pragma once

#include "mediacore/Sound.h"

#include <QImage>

namespace devserver {

/// Each picture stays until the next, and the voices are mixed. Everything takes effect at the time that the
/// movie was last advanced to. Encoding is slow: use it on one thread that has nothing urgent to do.
class LessonMovie
{
public:
    /// Null when the file cannot be encoded or written.
    static std::unique_ptr<LessonMovie> create(const QString& path);
    explicit LessonMovie(std::unique_ptr<media::MovieWriter> writer);

    void advanceTo(qint64 milliseconds);
    /// Anything but a JPEG picture of a sensible size is ignored.
    void showPicture(QByteArray jpeg);
    void addSound(uint userId, int medium, media::PcmFormat format, const QByteArray& pcm);
    /// True when the file is complete.
    bool finish();

private:
    const std::unique_ptr<media::MovieWriter> m_writer;
    QImage m_frame;
    media::RoomMixer m_voices;
    qint64 m_writtenMs = 0;
};

} // namespace devserver
