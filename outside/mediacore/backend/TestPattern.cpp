/*
 * Builds the moving picture of a simulated camera as the text of a libavfilter graph: a white
 * figure laid over a drifting gradient of two colours. The environment limits how many cameras
 * there are and may fix the first palette. The camera number then decides both the colours and the
 * marks.
 */
#include "mediacore/backend/TestPattern.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iterator>
#include <random>
#include <sstream>

namespace media {
namespace {

constexpr int paletteCount = static_cast<int>(std::size(testPalettes));

/// A head and shoulders with soft edges. It is one frame long, so it is computed once.
constexpr char figure[] = "color=white:size=280x270:rate=1:duration=1,format=rgba,geq=r=255:g=255:b=255:a='"
                          "210*clip(max(58-hypot(X-140,Y-62),120*(1-hypot((X-140)/130,(Y-262)/128))),0,1)'";

} // namespace

int testCameraCount()
{
    const char* count = std::getenv("TOVA_TEST_CAMERAS");
    return count ? std::clamp(std::atoi(count), 0, paletteCount) : 0;
}

int testPalette(int camera)
{
    static const int firstPalette = [] {
        const char* chosen = std::getenv("TOVA_TEST_PALETTE");
        return chosen ? std::clamp(std::atoi(chosen), 0, paletteCount - 1)
                      : static_cast<int>(std::random_device()() % paletteCount);
    }();
    // Wraps around the table: with 8 palettes and a first one of 6, camera 3 gets (6 + 3) % 8 = 1.
    return (firstPalette + camera) % paletteCount;
}

std::string testPatternGraph(int camera)
{
    const TestPalette& palette = testPalettes[testPalette(camera)];
    std::ostringstream graph;
    // The zero fill keeps a colour such as 0x0b6e8a at six digits, and `std::dec` must follow, as
    // the same stream writes the marks' coordinates.
    graph << figure << "[figure];"
          << "gradients=size=64x36:rate=15:speed=0.01:x0=0:y0=0:x1=63:y1=35:" << std::hex << std::setfill('0')
          << "c0=0x" << std::setw(6) << palette.from << ":c1=0x" << std::setw(6) << palette.to << std::dec
          << ",scale=640:360,format=yuv420p";
    // Camera 2 gets marks at x = 600, 576 and 552.
    for (int mark = 0; mark <= camera; ++mark)
        graph << ",drawbox=x=" << 600 - 24 * mark << ":y=24:w=14:h=14:color=white:thickness=fill";
    graph << "[ground];[ground][figure]overlay=x='180+24*sin(t)':y='98+6*sin(2*t)'";
    return graph.str();
}

} // namespace media
