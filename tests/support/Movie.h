// Reads a video file back, for tests of what wrote it.
#pragma once

#include "mediacore/Sound.h"

#include <QImage>

struct Movie {
    /// Stays empty when the file cannot be played.
    explicit Movie(const QString& path)
    {
        const std::atomic<bool> cancelled{false};
        const auto clip = media::backend()->openClip(path.toStdString(), media::roomSound, cancelled);
        while (clip && (clip->nextPictureTime() || clip->nextSoundTime())) {
            const media::Picture picture = clip->takePicture();
            if (picture.rgb)
                lastFrame = QImage(picture.rgb, picture.width, picture.height, QImage::Format_RGB888).copy();
            const media::Samples piece = clip->takeSound();
            sound.insert(sound.end(), piece.begin(), piece.end());
        }
        seconds = clip ? clip->duration() : 0;
    }

    double seconds = 0;
    QImage lastFrame;
    media::Samples sound;
};
