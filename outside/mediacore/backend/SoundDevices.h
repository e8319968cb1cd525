#pragma once

// Microphones, speakers and resampling, through SDL2.

#include "mediacore/Backend.h"

namespace media {

enum class SoundDirection { Playback, Capture };

std::vector<std::string> listSoundDevices(SoundDirection direction);

/// `exchange` fills the samples for a speaker, and reads them for a microphone.
std::unique_ptr<Device> openSoundDevice(SoundDirection direction, int index, PcmFormat format,
                                        SoundSource exchange);

std::unique_ptr<Resampler> createSoundResampler(PcmFormat from, PcmFormat to);

} // namespace media
