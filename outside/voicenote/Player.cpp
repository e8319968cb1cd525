/*
 * Plays a voice file in pieces of 50 ms and reports the progress before each. `create` reads the
 * whole file, so playing does not touch the disk. `play` starts `run` on the thread of
 * `m_playback`, and the other operations reach that loop only through `m_playback`.
 */
#include "mediacore/Playback.h"
#include "mediacore/Sound.h"
#include "voicenote/VoiceFile.h"
#include "voicenote/voicenote.h"

#include <QTextCodec>

#include <algorithm>

namespace voicenote {
namespace {

constexpr int pieceMs = 50;
constexpr int samplesPerMs = static_cast<int>(pcmFormat.samplesIn(1));
/// How long the last piece takes to leave the speaker; the owner deletes the player when it hears of the end.
constexpr double drainSeconds = 0.2;

class Player final : public libvoicenote_play
{
public:
    Player(media::Backend& backend, notify_progress2ui& observer, QByteArray encoded)
        : m_backend(backend), m_observer(observer), m_encoded(std::move(encoded))
    {}

    void play() override
    {
        m_playback.start([this] { run(); });
    }

    int pause(int command) override
    {
        if (command != Pause && command != Resume)
            return -1;
        m_playback.setPaused(command == Pause);
        return 0;
    }

    void seek(int percent) override { m_playback.requestSeek(percent); }
    void stop() override { m_playback.stop(); }

private:
    void run()
    {
        media::SoundOutput output(m_backend, media::defaultDevice, pcmFormat);
        // One encoded byte is one sample: at 8 samples a millisecond, 16000 bytes would last 2000
        // ms. A file shorter than a millisecond counts as 1, so the reported total is never 0.
        const int totalMs = std::max(1, m_encoded.size() / samplesPerMs);
        int nowMs = 0;
        m_playback.setPosition(0);

        while (!m_playback.stopping()) {
            if (const auto place = m_playback.takeSeek()) {
                nowMs = static_cast<int>(*place * totalMs);
                m_playback.setPosition(nowMs / 1000.0);
                // Drops what is still queued from the old place, which would otherwise be heard
                // after the jump.
                output.clear();
            }
            const bool atEnd = nowMs >= totalMs;
            // When the wait is cut short the loop starts over, so a stop or a seek is seen before
            // more is played.
            if (!m_playback.waitUntil(atEnd ? totalMs / 1000.0 + drainSeconds : nowMs / 1000.0))
                continue;
            // The last step may overshoot: with a total of 120 ms `nowMs` runs 0, 50, 100, 150,
            // and the last report says 120. `mid` likewise cuts the last piece to 20 ms.
            m_observer.notify_progress(static_cast<unsigned>(std::min(nowMs, totalMs)),
                                       static_cast<unsigned>(totalMs));
            if (atEnd)
                return;
            output.play(decode(m_encoded.mid(nowMs * samplesPerMs, pieceMs * samplesPerMs)));
            nowMs += pieceMs;
        }
    }

    media::Backend& m_backend;
    notify_progress2ui& m_observer;
    const QByteArray m_encoded;
    media::Playback m_playback; // Last, so that its thread ends first.
};

} // namespace
} // namespace voicenote

libvoicenote_play* libvoicenote_play::create(notify_progress2ui* observer, const char* path, int)
{
    media::Backend* backend = media::backend();
    const QTextCodec* codec = QTextCodec::codecForName("GB2312");
    if (!backend || !observer || !path || !codec)
        return nullptr;
    // The path's bytes are read as GB2312. A file that yields no data gives null, not a silent
    // player.
    const QByteArray encoded = voicenote::readVoiceFile(codec->toUnicode(path));
    return encoded.isEmpty() ? nullptr : new voicenote::Player(*backend, *observer, encoded);
}
