// Sends the own microphone and share audio, and receives everybody else's.
#pragma once

#include "sigwire/StreamLane.h"
#include "sigwire/sigwire.h"

namespace sigwire {

/// A piece of one user's microphone or share.
struct Sound {
    uint userId;
    int media;
    int channels;
    int rate;
    QByteArray pcm; ///< interleaved, 16 bits a sample
};

class SoundLane final : public StreamLane
{
public:
    /// `heard` is called on the lane's thread.
    SoundLane(uint userId, std::function<void(const Sound&)> heard);

    /// From any thread. The room passes it on while the medium is open. False for a format it does not carry.
    bool send(Media media, const QByteArray& pcm, int channels, int rate);

private:
    void receive(const wirekit::Packet& packet) override;

    const uint m_userId;
    const std::function<void(const Sound&)> m_heard;
};

} // namespace sigwire
