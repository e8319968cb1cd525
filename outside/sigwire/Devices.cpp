#include "sigwire/Devices.h"

namespace sigwire {

Devices::Devices(VideoLane&, SoundLane&) {}

bool Devices::select(Media, int)
{
    return false;
}

bool Devices::selectSpeaker(int)
{
    return false;
}

void Devices::startCapture(Media) {}

void Devices::stopCapture(Media) {}

void Devices::play(const Sound&) {}

} // namespace sigwire
