#pragma once

#include <string>

namespace media {

/// How many test cameras the environment variable TOVA_TEST_CAMERAS asks for.
int testCameraCount();

/// The libavfilter graph of a test camera (from 0): a swaying figure before drifting colours, and one mark
/// for the first camera, two for the second. The colours differ between cameras and, mostly, between
/// processes.
std::string testPatternGraph(int camera);

} // namespace media
