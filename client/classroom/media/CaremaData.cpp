/*
 * Copies a library's RGB picture into a frame that owns its pixels, and lends those pixels out as
 * a QImage.
 */
#include "classroom/media/CaremaData.h"

#include <cstring>

namespace {

constexpr int bytesPerPixel = 3;
constexpr int longestSide = 16384;
constexpr int mostPixels = 7680 * 4320;

bool isPossibleSize(int width, int height)
{
    // Checking the sides first keeps the product within int: 16384 * 16384 is 268,435,456.
    const auto isPossibleSide = [](int side) { return side > 0 && side <= longestSide; };
    return isPossibleSide(width) && isPossibleSide(height) && width * height <= mostPixels;
}

} // namespace

CaremaDataPtr CaremaData::copyOf(const uchar* rgb, int width, int height, Medium source)
{
    if (!rgb || !isPossibleSize(width, height))
        return nullptr;

    const size_t size = size_t(width) * height * bytesPerPixel;
    auto frame = std::make_shared<CaremaData>();
    frame->rgb.reset(new uchar[size]); // make_unique would first clear what is overwritten at once
    std::memcpy(frame->rgb.get(), rgb, size);
    frame->width = width;
    frame->height = height;
    frame->userId = source.userId;
    frame->mediaType = source.type;
    return frame;
}

QImage CaremaData::image() const
{
    const uchar* const pixels = rgb.get();
    // The row length must be given, as QImage otherwise expects rows padded to four bytes: at
    // width 5 a row has 15 bytes, not 16.
    return QImage(pixels, width, height, width * bytesPerPixel, QImage::Format_RGB888);
}
