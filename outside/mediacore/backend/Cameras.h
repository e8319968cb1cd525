#pragma once

// The computer's cameras, through libavdevice, followed by the test cameras that TOVA_TEST_CAMERAS asks for.

#include "mediacore/Backend.h"

namespace media {

std::vector<std::string> listCameras();
std::unique_ptr<Device> openCameraAt(int index, PictureSink sink);

} // namespace media
