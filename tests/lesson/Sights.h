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

/// The generated camera of that palette (see TOVA_TEST_PALETTE), as a tile shows it, stretched: the figure's
/// white head in the middle, and beside the figure, in every row between the tile's bars, a colour on the way
/// between the palette's two. A picture in stripes, or with its colours mixed up, is none.
Sight testCamera(int palette);
