#include "lesson/Sights.h"

#include <algorithm>
#include <cstdlib>

namespace {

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
