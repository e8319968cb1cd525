#pragma once

#include <string>

namespace media {

/// The two colours, as 0xRRGGBB, between which the ground of a test camera drifts.
struct TestPalette {
    unsigned from;
    unsigned to;
};

inline constexpr TestPalette testPalettes[] = {
    {0x2d9dff, 0x6a4cff}, {0xffb347, 0xff5e7e}, {0x1fc8a0, 0x0b6e8a}, {0xe86bd0, 0x7b3fe4},
    {0xa8d94a, 0x1f9d55}, {0xff7a45, 0xb3264a}, {0x56ccf2, 0x1d4f91}, {0xf2c94c, 0xc7701e},
};

/// How many test cameras the environment variable TOVA_TEST_CAMERAS asks for.
int testCameraCount();

/// The index in `testPalettes` of a test camera's (from 0). The first camera's is chosen by chance, once for
/// each process, unless TOVA_TEST_PALETTE names one; each further camera takes the next.
int testPalette(int camera);

/// The libavfilter graph of a test camera (from 0): a swaying figure before drifting colours, and one mark
/// for the first camera, two for the second.
std::string testPatternGraph(int camera);

} // namespace media
