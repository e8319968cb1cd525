#pragma once

#include "mediacore/Backend.h"

namespace media {

/// Opens a file for decoding through FFmpeg; see Backend::openClip.
std::unique_ptr<Clip> openClipReader(const std::string& source, PcmFormat sound,
                                     const std::atomic<bool>& cancelled);

} // namespace media
