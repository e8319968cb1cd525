#pragma once

// Sound on its way from the thread that has it to the thread that plays it.

#include "mediacore/Backend.h"

#include <deque>
#include <map>
#include <mutex>

namespace media {

/// The form in which a classroom's sound travels and is recorded.
constexpr PcmFormat roomSound{48000, 1};

/// The peak of the samples, from 0 to 65535.
std::uint16_t loudness(const std::int16_t* samples, std::size_t count);

/// Takes any number of voices in bursts and gives out their sum evenly. A voice that sets in is held back by
/// a reserve against late bursts, and one that piles up beyond the limit is cut back to it. Thread-safe.
class Mixer
{
public:
    static constexpr int reserveMs = 80;
    static constexpr int maxDelayMs = 500;

    explicit Mixer(PcmFormat format);

    /// `voice` is any number that tells the sources apart.
    void push(std::uint64_t voice, const std::int16_t* samples, std::size_t count);
    /// Writes `count` samples, silence where nobody speaks.
    void pull(std::int16_t* samples, std::size_t count);
    void clear();

private:
    struct Voice {
        std::deque<std::int16_t> samples;
        std::size_t heldBack = 0;
    };

    const std::size_t m_reserve;
    const std::size_t m_limit;
    std::mutex m_mutex;
    std::map<std::uint64_t, Voice> m_voices;
};

/// Mixes the voices of a classroom, whatever their formats, into `roomSound`.
class RoomMixer
{
public:
    /// Interleaved 16-bit sound of one of a user's media. From one thread only.
    void push(unsigned userId, int medium, PcmFormat format, const char* pcm, std::size_t bytes);
    /// From any thread.
    void pull(std::int16_t* samples, std::size_t count) { m_mixer.pull(samples, count); }

private:
    struct Conversion {
        PcmFormat format;
        std::unique_ptr<Resampler> resampler;
    };

    Mixer m_mixer{roomSound};
    std::map<std::uint64_t, Conversion> m_conversions;
};

/// A speaker that is fed in real time rather than asked. Without a device it swallows what it gets.
class SoundOutput
{
public:
    SoundOutput(Backend& backend, int speakerIndex, PcmFormat format);

    void play(const Samples& samples);
    /// Drops what has not been played yet.
    void clear() { m_mixer.clear(); }

private:
    Mixer m_mixer;
    std::unique_ptr<Device> m_speaker;
};

} // namespace media
