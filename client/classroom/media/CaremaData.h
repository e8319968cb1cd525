// One video frame on its way from a library's thread to the screen.
#pragma once

#include "classroom/media/Medium.h"

#include <QImage>
#include <QMetaType>

#include <memory>

struct CaremaData;

/// Frames travel as shared pointers, so one that is still in a queued signal when its receiver goes is freed.
using CaremaDataPtr = std::shared_ptr<const CaremaData>;

struct CaremaData {
    /// RGB888 in rows of exactly `width * 3` bytes.
    std::unique_ptr<uchar[]> rgb;
    int width = 0;
    int height = 0;
    int userId = nobody;
    int mediaType = MediaType::None;

    /// Copies a picture out of a library's buffer. Null when there is no buffer or the size is impossible.
    static CaremaDataPtr copyOf(const uchar* rgb, int width, int height, Medium source = {});

    /// A view of the pixels, valid while this frame lives.
    QImage image() const;
};

Q_DECLARE_METATYPE(CaremaDataPtr)

/// The committed memory, in bytes, above which arriving frames are dropped: a 32-bit process has little more.
constexpr quint64 frameMemoryCeiling = 444 * 1024 * 1024;

constexpr bool hasMemoryForFrames(quint64 committedBytes)
{
    return committedBytes <= frameMemoryCeiling;
}
