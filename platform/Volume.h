#pragma once

// The master volume and the mute switch of the system's default sound output. Every call asks the system
// afresh, and fails (no value, or false) when there is no output or no sound service.

#include <optional>

namespace platform {

/// From 0.0 to 1.0.
std::optional<float> masterVolume();
bool setMasterVolume(float volume);

std::optional<bool> isMuted();
bool setMuted(bool muted);

} // namespace platform
