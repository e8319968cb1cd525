/*
 * Computes a short lesson clip, or its tune alone, and feeds it to the media back end's encoder.
 * Both public functions go through writeSample, which adds each second's sound and then that
 * second's pictures. Every sample and frame follows from its time alone, so the seconds join up
 * without any state between them.
 */
#include "devserver/seed/SampleMedia.h"

#include "mediacore/Sound.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace devserver::seed {
namespace {

constexpr media::MovieFormat videoFormat{media::roomSound, 640, 360, 15};

/// One second of a pentatonic tune: two notes.
media::Samples chimes(int second)
{
    constexpr int semitones[] = {3, 7, 10, 12, 10, 7, 5, 7, 3, 5, 0, -2};
    constexpr int noteLength = media::roomSound.rate / 2;

    media::Samples samples;
    // The twelve notes last six seconds and then repeat: second 6 asks for notes 12 and 13, which
    // wrap to 0 and 1.
    for (const int note : {2 * second, 2 * second + 1}) {
        // Counts in semitones from 440 Hz: 12 gives 880 Hz and 3 about 523 Hz.
        const double pitch = 440 * std::exp2(semitones[note % std::size(semitones)] / 12.0);
        for (int i = 0; i < noteLength; ++i) {
            const double time = static_cast<double>(i) / media::roomSound.rate;
            // Rises within 5 ms and falls to 0 at the note's end, half a second in, so notes meet
            // without a click. Halfway, at 0.25 s, it is 0.25.
            const double envelope = std::min(1.0, 200 * time) * std::pow(1 - 2 * time, 2);
            samples.push_back(static_cast<std::int16_t>(9000 * envelope * std::sin(2 * M_PI * pitch * time)));
        }
    }
    return samples;
}

void drawSineLesson(QImage& frame, double time)
{
    constexpr double radius = 90;
    constexpr int waveLeft = 270;
    constexpr int waveRight = 610;
    const QPointF centre(140, frame.height() / 2.0);
    const auto pointAt = [&](double angle) {
        // The sine is negated because y grows downwards in the image.
        return centre + radius * QPointF(std::cos(angle), -std::sin(angle));
    };
    // A quarter turn each second, so a full circle takes four.
    const double angle = time * M_PI / 2;

    frame.fill(QColor("#14263d"));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#47617f"), 1));
    painter.drawLine(QPointF(30, centre.y()), QPointF(waveRight, centre.y()));
    painter.drawLine(waveLeft, 60, waveLeft, frame.height() - 60);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(centre, radius, radius);

    QPolygonF wave;
    // Further right means an earlier angle, so the wave runs to the right; one period is about 226
    // pixels. At the left edge its height equals that of the point on the circle, which makes the
    // joining line level.
    for (int x = waveLeft; x <= waveRight; x += 4)
        wave << QPointF(x, pointAt(angle - (x - waveLeft) / 36.0).y());
    painter.setPen(QPen(QColor("#2d9dff"), 4));
    painter.drawPolyline(wave);

    const QColor highlight("#ffc53d");
    painter.setPen(QPen(highlight, 2));
    painter.setBrush(highlight);
    painter.drawPolyline(QPolygonF({centre, pointAt(angle), wave.first()}));
    painter.drawEllipse(pointAt(angle), 6, 6);
}

bool writeSample(const QString& path, const media::MovieFormat& format, int seconds)
{
    media::Backend* backend = media::backend();
    const auto movie = backend ? backend->createMovie(path.toStdString(), format) : nullptr;
    // Covers both a missing back end and a movie that could not be created.
    if (!movie)
        return false;

    QImage frame(format.width, format.height, QImage::Format_RGB888);
    for (int second = 0; second < seconds; ++second) {
        movie->addSound(chimes(second));
        for (int i = 0; i < format.framesPerSecond; ++i) {
            // Frame 3 of second 2 at 15 frames per second shows time 2.2.
            drawSineLesson(frame, second + static_cast<double>(i) / format.framesPerSecond);
            movie->addPicture({frame.constBits(), frame.width(), frame.height(), frame.bytesPerLine()});
        }
    }
    return movie->finish();
}

} // namespace

bool writeSampleVideo(const QString& path, int seconds)
{
    return writeSample(path, videoFormat, seconds);
}

bool writeSampleSound(const QString& path, int seconds)
{
    return writeSample(path, {media::roomSound}, seconds);
}

} // namespace devserver::seed
