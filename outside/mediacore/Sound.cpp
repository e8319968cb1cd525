/*
 * Carries samples from threads that push them in bursts to a thread that pulls them at a steady
 * pace. Each voice has its own queue, and a pull adds up the fronts of the queues under the same
 * mutex that pushes take. `RoomMixer` first brings other formats to the room's, while
 * `SoundOutput` lets a speaker do the pulling.
 */
#include "mediacore/Sound.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace media {
namespace {

std::int16_t addClipped(std::int16_t a, std::int16_t b)
{
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(a + b, Limits::min(), Limits::max()));
}

} // namespace

std::uint16_t loudness(const std::int16_t* samples, std::size_t count)
{
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    // The lowest sample, -32768, would double to 65536 and wrap to 0, hence the limit.
    return static_cast<std::uint16_t>(std::min(2 * peak, 0xffff));
}

Mixer::Mixer(PcmFormat format) : m_reserve(format.samplesIn(reserveMs)), m_limit(format.samplesIn(maxDelayMs))
{}

void Mixer::push(std::uint64_t voice, const std::int16_t* samples, std::size_t count)
{
    const std::lock_guard lock(m_mutex);
    auto& waiting = m_voices[voice].samples;
    waiting.insert(waiting.end(), samples, samples + count);
    // What stays is the newest two reserves, 160 ms. That must remain below the 500 ms limit, or
    // the erased range would start before the queue does.
    if (waiting.size() > m_limit)
        waiting.erase(waiting.begin(), waiting.end() - static_cast<std::ptrdiff_t>(2 * m_reserve));
}

void Mixer::pull(std::int16_t* samples, std::size_t count)
{
    std::fill_n(samples, count, 0);
    const std::lock_guard lock(m_mutex);
    for (auto entry = m_voices.begin(); entry != m_voices.end();) {
        Voice& voice = entry->second;
        if (voice.heldBack < m_reserve) {
            voice.heldBack += count;
        } else {
            for (std::size_t i = 0; i < count && !voice.samples.empty(); ++i) {
                samples[i] = addClipped(samples[i], voice.samples.front());
                voice.samples.pop_front();
            }
        }
        // A voice that runs dry is forgotten, so its next burst waits for the reserve again.
        entry = voice.samples.empty() ? m_voices.erase(entry) : std::next(entry);
    }
}

void Mixer::clear()
{
    const std::lock_guard lock(m_mutex);
    m_voices.clear();
}

void RoomMixer::push(unsigned userId, int medium, PcmFormat format, const char* pcm, std::size_t bytes)
{
    Samples samples(bytes / sizeof(std::int16_t));
    if (samples.empty())
        return;
    std::memcpy(samples.data(), pcm, samples.size() * sizeof(std::int16_t));

    // User 5 with medium 2 gives 0x500000002. The cast keeps a negative medium from spilling its
    // sign into the user's half.
    const std::uint64_t voice = std::uint64_t{userId} << 32 | static_cast<std::uint32_t>(medium);
    if (format != roomSound) {
        // A resampler that could not be made is asked for again with the next piece, or the voice would
        // stay silent for good.
        Conversion& conversion = m_conversions[voice];
        if ((conversion.format != format || !conversion.resampler) && backend())
            conversion = {format, backend()->createResampler(format, roomSound)};
        if (!conversion.resampler)
            return;
        samples = conversion.resampler->convert(samples.data(), samples.size());
    }
    m_mixer.push(voice, samples.data(), samples.size());
}

SoundOutput::SoundOutput(Backend& backend, int speakerIndex, PcmFormat format) : m_mixer(format)
{
    // The speaker keeps a pointer to this object, which the mixer's mutex makes impossible to copy
    // or move.
    const auto source = [this](std::int16_t* samples, std::size_t count) { m_mixer.pull(samples, count); };
    m_speaker = backend.openSpeaker(speakerIndex, format, source);
    if (m_speaker)
        m_speaker->start();
}

void SoundOutput::play(const Samples& samples)
{
    // Without a speaker nobody would pull, and the queue would only fill up.
    if (m_speaker)
        m_mixer.push(0, samples.data(), samples.size());
}

} // namespace media
