// The cameras, microphone and speaker of one signalling client.
#pragma once

#include "mediacore/Sound.h"
#include "sigwire/SoundLane.h"
#include "sigwire/VideoLane.h"

#include <map>

namespace sigwire {

/// Captures into the two lanes, which outlive it, and plays the room's sound. Three threads call it. Opening
/// and closing a device takes a while, so it does that on a thread of its own.
class Devices
{
public:
    Devices(VideoLane& video, SoundLane& sound);

    /// On the thread of the client's owner. False for a device that is not there.
    bool select(Media kind, int index);
    /// In place of a speaker that is not there, the default one plays.
    bool selectSpeaker(int index);

    /// On the signalling thread, which must not be kept waiting: the room opened or closed an own device.
    void startCapture(Media kind);
    void stopCapture(Media kind);

    /// On the sound lane's thread: a piece of somebody else's microphone or share.
    void play(const Sound& sound);

private:
    struct Capture {
        std::optional<int> index;
        bool isWanted = false;
        std::unique_ptr<media::Device> device;
    };

    void setWanted(Media kind, bool wanted);
    void reopen(Media kind);
    std::unique_ptr<media::Device> open(Media kind, int index);

    VideoLane& m_video;
    SoundLane& m_sound;
    media::RoomMixer m_mixer;

    // Used on the own thread only.
    std::map<Media, Capture> m_captures;
    std::unique_ptr<media::Device> m_speaker;

    wirekit::LibraryThread m_thread{"sigwire devices"}; // Last, so that it ends before the members it uses.
};

} // namespace sigwire
