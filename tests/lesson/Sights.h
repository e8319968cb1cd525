// What a person can tell from a picture, as conditions for `Person::seesIn`.
#pragma once

#include <QImage>

#include <functional>

using Sight = std::function<bool(const QImage&)>;

Sight sameAs(const QImage& picture);

/// A picture in colour, and then a different one.
Sight movingPicture();

/// That colour, as lossy coding leaves it, at a place given in fractions of the picture's width and height.
Sight colourAt(const QPointF& place, const QColor& colour);

QColor middleColour(const QImage& picture);
