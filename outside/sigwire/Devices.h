// The cameras, microphone and speaker of one signalling client.
#pragma once

#include "sigwire/SoundLane.h"
#include "sigwire/VideoLane.h"

namespace sigwire {

/// Captures into the two lanes, which outlive it, and plays the room's sound. Three threads call it.
class Devices
{
public:
    Devices(VideoLane& video, SoundLane& sound);

    /// On the thread of the client's owner. False for a device that is not there.
    bool select(Media kind, int index);
    bool selectSpeaker(int index);

    /// On the signalling thread, which must not be kept waiting: the room opened or closed an own device.
    void startCapture(Media kind);
    void stopCapture(Media kind);

    /// On the sound lane's thread: a piece of somebody else's microphone or share.
    void play(const Sound& sound);
};

} // namespace sigwire
