// The shared libraries as they are delivered, against a real sound server.
#include "loopcap/loopcap.h"
#include "support/SoundServer.h"
#include "support/Wait.h"
#include "wavesink/wavesink.h"

#include <mutex>

namespace {

/// Keeps the first channel of what is captured while it lives.
class Recording
{
public:
    // Capture has to end before the members that take() writes to are destroyed.
    ~Recording() { loopcap_close(m_handle); }

    /// The strength of that pitch in the last fifth of a second.
    double strength(int hertz)
    {
        const std::lock_guard lock(m_mutex);
        // A fifth of a second, for example 3200 samples at 16000 Hz. Before the first packet
        // m_rate is 0, and the strength counts as 0 until enough has been captured.
        const int count = m_rate / 5;
        if (count == 0 || int(m_samples.size()) < count)
            return 0;
        return strengthOf(hertz, {m_samples.end() - count, m_samples.end()}, m_rate);
    }

private:
    static void take(void* user, const short* pcm, int frames, int channels, int rate)
    {
        auto& self = *static_cast<Recording*>(user);
        const std::lock_guard lock(self.m_mutex);
        self.m_rate = rate;
        // The channels are interleaved, so the first one is found at every channels-th value.
        for (int frame = 0; frame < frames; ++frame)
            self.m_samples.push_back(pcm[frame * channels]);
    }

    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    int m_rate = 0;
    // Declared last, so that the mutex, the samples and the rate are ready before take() can be
    // called.
    void* const m_handle = loopcap_open(take, this, 0);
};

} // namespace

TEST(Loopback, CapturesWhatThePlayerPlaysAtItsPitchAndVolume)
{
    SoundServer server;
    Recording recording;
    const std::unique_ptr<wavesink> player(wavesink::create(16000, 1, 0));
    // At 16000 Hz these are 160 samples, 32 to a wave, so frames played one after another join
    // without a jump.
    const std::vector<std::int16_t> frame = tone(500, 10, 16000); // five whole waves
    const auto playUntilHeard = [&](double strength) {
        // Each check first tops the queue up to 30 frames, or 300 ms, so the tone does not break
        // off while waiting; a longer queue gets nothing.
        return waitUntil([&] {
            for (int missing = 30 - player->frame_count(); missing > 0; --missing)
                player->push_frame(frame.data());
            return std::abs(recording.strength(500) - strength) < 0.1;
        });
    };
    ASSERT_TRUE(playUntilHeard(1));

    int volume = 0;
    EXPECT_EQ(player->device_call_a(40), 0);
    EXPECT_EQ(player->device_call_b(&volume), 0);
    EXPECT_EQ(volume, 40);
    // Sound from before the change stays in the measured fifth of a second for a while, so this
    // too has to wait.
    EXPECT_TRUE(playUntilHeard(0.4));
}

TEST(Loopback, IsSilentAndClosesWithoutASoundServer)
{
    int packets = 0;
    loopcap_close(loopcap_open([](void* count, const short*, int, int, int) { ++*static_cast<int*>(count); },
                               &packets, 0));
    EXPECT_EQ(packets, 0);

    const std::unique_ptr<wavesink> player(wavesink::create(16000, 1, 0));
    player->push_frame(tone(500, 10, 16000).data());
    // A player that could not start drops the frame instead of queueing it.
    EXPECT_EQ(player->frame_count(), 0);
}
