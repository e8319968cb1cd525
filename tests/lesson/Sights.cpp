/*
 * Builds conditions on a picture, each a function object that captures what it compares with. The
 * one for a moving picture also remembers an earlier picture between calls, so its answers depend
 * on what it was shown before. Single colours are compared channel by channel with a tolerance,
 * whole pictures exactly.
 */
#include "lesson/Sights.h"

#include "mediacore/backend/TestPattern.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Shrinks the picture to one averaged pixel. Grey has equal channels, so an average of (120, 118,
// 125), 7 apart, is no colour, while (200, 180, 170), 30 apart, is.
bool isInColour(const QImage& picture)
{
    const QColor average =
        picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    const auto [least, most] = std::minmax({average.red(), average.green(), average.blue()});
    return most - least > 10;
}

bool isNear(const QColor& one, const QColor& other)
{
    constexpr int tolerance = 50;
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())}) <= tolerance;
}

/// How far, in the channel that is furthest off, the colour is from the nearest one between `from` and `to`.
int distanceFromRange(const QColor& colour, const QColor& from, const QColor& to)
{
    const double along[] = {double(to.red() - from.red()), double(to.green() - from.green()),
                            double(to.blue() - from.blue())};
    const double away[] = {double(colour.red() - from.red()), double(colour.green() - from.green()),
                           double(colour.blue() - from.blue())};
    const double length = along[0] * along[0] + along[1] * along[1] + along[2] * along[2];
    // Projects the colour onto the line between the two ends, which must differ, as length is the
    // divisor. From (0, 0, 0) to (100, 0, 0), the colour (50, 30, 0) gets share 0.5 and is 30 off;
    // the clamp keeps (150, 0, 0) at the end, 50 off.
    const double share =
        std::clamp((along[0] * away[0] + along[1] * away[1] + along[2] * away[2]) / length, 0.0, 1.0);
    double furthest = 0;
    for (int channel = 0; channel < 3; ++channel)
        furthest = std::max(furthest, std::abs(away[channel] - share * along[channel]));
    return qRound(furthest);
}

} // namespace

Sight sameAs(const QImage& picture)
{
    return [picture](const QImage& seen) { return seen == picture; };
}

Sight movingPicture()
{
    return [first = QImage()](const QImage& seen) mutable {
        if (!isInColour(seen))
            return false;
        // The first coloured picture, or one of a new size, becomes the reference and so answers
        // false.
        if (first.size() != seen.size())
            first = seen;
        return seen != first;
    };
}

Sight colourAt(const QPointF& place, const QColor& colour)
{
    return [place, colour](const QImage& seen) {
        return isNear(seen.pixelColor(qRound(place.x() * seen.width()), qRound(place.y() * seen.height())),
                      colour);
    };
}

QColor middleColour(const QImage& picture)
{
    return picture.pixelColor(picture.rect().center());
}

Sight testCamera(int palette)
{
    const media::TestPalette& colours = media::testPalettes[palette];
    const QColor from = QRgb(colours.from);
    const QColor to = QRgb(colours.to);
    return [from, to](const QImage& seen) {
        // The head is nearly opaque, and the figure sways by less than its radius; it never reaches the
        // sides.
        const QColor head = seen.pixelColor(seen.width() / 2, seen.height() * 4 / 9);
        if (std::min({head.red(), head.green(), head.blue()}) < 190)
            return false;
        constexpr int tolerance = 40;
        // In a tile of 250 by 156 these are rows 46 to 109, at columns 20 and 230.
        for (int y = seen.height() * 3 / 10; y <= seen.height() * 7 / 10; ++y) {
            for (const int x : {seen.width() * 8 / 100, seen.width() * 92 / 100}) {
                if (distanceFromRange(seen.pixelColor(x, y), from, to) > tolerance)
                    return false;
            }
        }
        return true;
    };
}
