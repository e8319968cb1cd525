#include "mediacore/backend/TestPattern.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <sstream>

namespace media {
namespace {

constexpr const char* palettes[] = {
    "c0=0x2d9dff:c1=0x6a4cff", "c0=0xffb347:c1=0xff5e7e", "c0=0x1fc8a0:c1=0x0b6e8a",
    "c0=0xe86bd0:c1=0x7b3fe4", "c0=0xa8d94a:c1=0x1f9d55", "c0=0xff7a45:c1=0xb3264a",
    "c0=0x56ccf2:c1=0x1d4f91", "c0=0xf2c94c:c1=0xc7701e",
};
constexpr int paletteCount = static_cast<int>(std::size(palettes));

/// A head and shoulders with soft edges. It is one frame long, so it is computed once.
constexpr char figure[] = "color=white:size=280x270:rate=1:duration=1,format=rgba,geq=r=255:g=255:b=255:a='"
                          "210*clip(max(58-hypot(X-140,Y-62),120*(1-hypot((X-140)/130,(Y-262)/128))),0,1)'";

} // namespace

int testCameraCount()
{
    const char* count = std::getenv("TOVA_TEST_CAMERAS");
    return count ? std::clamp(std::atoi(count), 0, paletteCount) : 0;
}

std::string testPatternGraph(int camera)
{
    static const int firstPalette = static_cast<int>(std::random_device()() % paletteCount);

    std::ostringstream graph;
    graph << figure << "[figure];"
          << "gradients=size=64x36:rate=15:speed=0.01:x0=0:y0=0:x1=63:y1=35:"
          << palettes[(firstPalette + camera) % paletteCount] << ",scale=640:360,format=yuv420p";
    for (int mark = 0; mark <= camera; ++mark)
        graph << ",drawbox=x=" << 600 - 24 * mark << ":y=24:w=14:h=14:color=white:thickness=fill";
    graph << "[ground];[ground][figure]overlay=x='180+24*sin(t)':y='98+6*sin(2*t)'";
    return graph.str();
}

} // namespace media
