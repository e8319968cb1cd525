/*
 * Cuts outgoing PCM into packets that fit the sound lane, and hands each incoming packet to the
 * `heard` callback as a `Sound`.
 */
#include "sigwire/SoundLane.h"

using namespace wirekit;

namespace sigwire {

SoundLane::SoundLane(uint userId, std::function<void(const Sound&)> heard)
    : StreamLane(Lane::Sound, "sigwire sound"), m_userId(userId), m_heard(std::move(heard))
{}

bool SoundLane::send(Media media, const QByteArray& pcm, int channels, int rate)
{
    if (!isSoundFormat(channels, rate, pcm.size()))
        return false;
    post([=] {
        const int sampleSize = channels * sizeof(qint16);
        // Rounded down to whole samples of all channels: in stereo, at 4 bytes, a limit of 1002
        // would give pieces of 1000, so none starts between left and right.
        const int pieceSize = maxPayloadSize(Lane::Sound) / sampleSize * sampleSize;
        for (int start = 0; start < pcm.size(); start += pieceSize)
            offer({StreamType::Sound, {qint32(m_userId), media, channels, rate}, pcm.mid(start, pieceSize)});
    });
    return true;
}

void SoundLane::receive(const Packet& packet)
{
    const QVector<qint32>& n = packet.numbers;
    m_heard({uint(n[0]), n[1], n[2], n[3], packet.payload});
}

} // namespace sigwire
