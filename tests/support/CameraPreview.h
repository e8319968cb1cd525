// Keeps the newest frame of a device test's camera preview, which arrives on the test's own thread.
#pragma once

#include <QImage>

#include <atomic>
#include <mutex>

struct CameraPreview {
    std::mutex mutex;
    QImage frame;
    std::atomic<int> frames{0};

    /// The preview callback of `video_test::create`, with the preview as `user`.
    static void receive(void* user, unsigned char* rgb, int w, int h)
    {
        auto* self = static_cast<CameraPreview*>(user);
        const std::lock_guard lock(self->mutex);
        self->frame = QImage(rgb, w, h, QImage::Format_RGB888).copy();
        ++self->frames;
    }
};
