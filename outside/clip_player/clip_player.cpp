#include "clip_player/clip_player.h"

#include "mediacore/Playback.h"
#include "mediacore/Sound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr media::PcmFormat pcmFormat{48000, 2};

/// Sound is handed over this early, which is about the time it takes to come out of the speaker.
constexpr double soundLead = 0.1;
/// A picture later than this is left out, so that a slow computer keeps the sound going.
constexpr double latePicture = 0.1;
/// Further behind than this, the download has stalled: play on from there instead of racing to catch up.
constexpr double stallSeconds = 0.4;
/// Further ahead than this, the file's time stamps jump.
constexpr double timeJump = 60;

/// One run through a file, on the player's thread.
class Run
{
public:
    Run(media::Clip& clip, media::SoundOutput& output, media::Playback& playback, _video_play& observer)
        : m_clip(clip), m_output(output), m_playback(playback), m_observer(observer)
    {}

    void play()
    {
        m_playback.setPosition(-soundLead);
        while (!m_playback.stopping()) {
            if (const auto place = m_playback.takeSeek())
                seek(*place * m_clip.duration());

            const auto picture = m_clip.nextPictureTime();
            const auto sound = m_clip.nextSoundTime();
            if (sound && (!picture || *sound - soundLead <= *picture)) {
                playSound(*sound);
            } else if (picture) {
                showPicture(*picture);
            } else if (m_playback.waitUntil(m_playback.position() + 2 * soundLead)) {
                const unsigned total = m_playedAnything ? totalSeconds(m_lastSecond.value_or(0)) : 0;
                return m_observer.progress(total, total);
            }
        }
    }

private:
    void seek(double seconds)
    {
        if (!m_clip.seek(seconds))
            return;
        m_output.clear();
        m_playback.setPosition(seconds - soundLead);
        m_lastSecond.reset();
    }

    /// False when the owner wants something else first.
    bool waitUntil(double due)
    {
        const double now = m_playback.position();
        if (now - due > stallSeconds || due - now > timeJump)
            m_playback.setPosition(due);
        return m_playback.waitUntil(due);
    }

    void playSound(double time)
    {
        if (!waitUntil(time - soundLead))
            return;
        reportProgress(time);
        const media::Samples samples = m_clip.takeSound();
        if (samples.empty())
            return;
        m_output.play(samples);
        m_observer.voiceEnergy(media::loudness(samples.data(), samples.size()));
        m_observer.voiceData(reinterpret_cast<const unsigned char*>(samples.data()),
                             static_cast<int>(samples.size()) / pcmFormat.channels, pcmFormat.channels,
                             pcmFormat.rate);
    }

    void showPicture(double time)
    {
        if (!waitUntil(time))
            return;
        reportProgress(time);
        if (m_playback.position() - time > latePicture)
            return m_clip.skipPicture();
        const media::Picture picture = m_clip.takePicture();
        if (picture.rgb)
            m_observer.videoFrame(picture.rgb, static_cast<unsigned>(picture.width),
                                  static_cast<unsigned>(picture.height));
    }

    /// A file that does not tell its length is always one second from its end.
    unsigned totalSeconds(unsigned current) const
    {
        const double duration = m_clip.duration();
        return duration > 0 ? std::max(1U, static_cast<unsigned>(std::lround(duration))) : current + 1;
    }

    /// Reports each second once. The total itself means the end, so it is kept for that.
    void reportProgress(double time)
    {
        const auto second = static_cast<unsigned>(std::max(time, 0.0));
        const unsigned total = totalSeconds(second);
        const unsigned current = std::min(second, total - 1);
        if (m_lastSecond && current <= *m_lastSecond)
            return;
        m_lastSecond = current;
        m_playedAnything = true;
        m_observer.progress(current, total);
    }

    media::Clip& m_clip;
    media::SoundOutput& m_output;
    media::Playback& m_playback;
    _video_play& m_observer;
    std::optional<unsigned> m_lastSecond;
    bool m_playedAnything = false;
};

class Player final : public clip_player
{
public:
    Player(media::Backend& backend, std::string source, _video_play& observer, int speakerIndex)
        : m_backend(backend), m_source(std::move(source)), m_observer(observer), m_speakerIndex(speakerIndex)
    {}

    void start() override
    {
        m_playback.start([this] { run(); });
    }
    void pause(bool paused) override { m_playback.setPaused(paused); }
    void seek(int percent) override { m_playback.requestSeek(percent); }
    void stop() override { m_playback.stop(); }

private:
    void run()
    {
        const auto clip = m_backend.openClip(m_source, pcmFormat, m_playback.stopping());
        if (m_playback.stopping())
            return;
        if (!clip)
            return m_observer.progress(0, 0);

        // The chosen speaker may have been unplugged since it was chosen.
        const bool isKnown = static_cast<std::size_t>(m_speakerIndex) < m_backend.speakers().size();
        media::SoundOutput output(m_backend, isKnown ? m_speakerIndex : media::defaultDevice, pcmFormat);
        Run(*clip, output, m_playback, m_observer).play();
    }

    media::Backend& m_backend;
    const std::string m_source;
    _video_play& m_observer;
    const int m_speakerIndex;
    media::Playback m_playback; // Last, so that its thread ends first.
};

} // namespace

clip_player* clip_player::create(const char* source, _video_play* observer, int speakerIndex)
{
    media::Backend* backend = media::backend();
    return backend && source && observer ? new Player(*backend, source, *observer, speakerIndex) : nullptr;
}
