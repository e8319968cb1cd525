#pragma once

// The colours, pen widths and text sizes that the ids of the tool pop-ups stand for.

#include <QColor>

#include <array>

namespace board {

/// Row by row, as the pop-ups' background picture shows them.
constexpr std::array<QRgb, 12> inkColors = {
    0xffffffff, 0xffc4c8cc, 0xff7d8288, 0xff000000, // white to black
    0xffff4d4f, 0xffff9c2e, 0xffffe03d, 0xff3ddc6e, // red, orange, yellow, green
    0xff2fe0e0, 0xff2d9dff, 0xffa66bff, 0xffff7ac6, // cyan, blue, violet, pink
};
constexpr std::array<int, 4> penWidths = {3, 5, 8, 12};
constexpr std::array<int, 4> textPixelSizes = {12, 18, 24, 30};

constexpr int inkColorCount = static_cast<int>(inkColors.size());
constexpr int inkSizeCount = static_cast<int>(penWidths.size());

/// The choice for the pen or for text, as indexes into the tables above.
struct Ink {
    int color = 4;
    int size = 0;
};

} // namespace board
