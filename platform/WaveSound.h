#pragma once

#include <string>

namespace platform {

/// Starts playing a 16-bit PCM wave file on the default output and returns at once; a sound that an earlier
/// call started is cut off. Nothing happens when the file or the output is missing. `path` is UTF-8.
void playWaveFile(const std::string& path);

} // namespace platform
