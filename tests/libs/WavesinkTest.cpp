/*
 * Runs the player against a scripted device and resampler and checks which samples come out and in
 * which order the device is used. The static create() and destory() functions of both audio
 * classes are defined here and lead to the one Media object of the running test, through a global
 * pointer that the fixture sets. The player registers itself there as the transport; push() then
 * feeds it as an application would, and pull() asks it for sound as a device would.
 */
#include "wavesink/wavesink.h"
#include "qv8media/qv8media.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using testing::Each;
using testing::ElementsAre;

namespace {

/// A stereo device of 400 Hz, so that a frame is eight samples, and a resampler that doubles mono samples.
struct Media : qv8audio_device, qv8audio_resampler {
    // Logs the call even when it is the one that is to fail, so that calls shows how far the
    // player got.
    int step(const std::string& name)
    {
        calls.push_back(name);
        return name == failing ? -1 : 0;
    }

    int register_transport(qv8AudioTransport* given) override
    {
        transport = given;
        return step(given ? "register" : "unregister");
    }
    int start_playout() override { return step("start"); }
    int stop_playout() override { return step("stop"); }
    int call_a(int value) override { return value + 1; }
    int call_b(int* value) override { return *value + 2; }
    int stereo_playout(bool*) override { return -1; }
    int playout_sample_rate(std::uint32_t* rate) override
    {
        // This failure still returns 0 and shows only in *rate, which is left unwritten.
        if (failing != "rate")
            *rate = 400;
        return 0;
    }
    int resample(short* out, const short* in, int in_samples) override
    {
        // Spreads the input evenly over the eight samples: with two samples in, index * 2 / 8 is 0
        // for the first four and 1 for the rest.
        for (int index = 0; index < 8; ++index)
            out[index] = in[index * in_samples / 8];
        return 0;
    }

    std::string failing;
    std::vector<std::string> calls;
    qv8AudioTransport* transport = nullptr;
};

Media* media = nullptr;

class Wavesink : public testing::Test
{
protected:
    Wavesink() { media = &scripted; }

    void open(int rate = 400, int channels = 2) { player.reset(wavesink::create(rate, channels, 0)); }

    /// Pushes frames that are numbered from 1 in every sample.
    void push(int count)
    {
        // The vector is gone at the end of the statement, so the player cannot rely on the pointer
        // after push_frame() returns.
        while (count-- > 0)
            player->push_frame(std::vector<short>(8, ++pushed).data());
    }

    /// What the device is given; empty when it is refused.
    std::vector<short> pull(std::uint32_t samples = 4)
    {
        // Two channels per requested sample; the -1 would show any place that the player left
        // unwritten.
        std::vector<short> output(2 * samples, -1);
        const int result =
            scripted.transport->on_need_play_data(samples, 4, 2, 400, output.data(), &delivered);
        return result == 0 ? output : std::vector<short>();
    }

    // Declared before player and so destroyed after it, as the player still calls the device while
    // it is being deleted.
    Media scripted;
    std::unique_ptr<wavesink> player;
    short pushed = 0;
    // No test requests 99 samples, so this value means that the player did not touch it.
    std::uint32_t delivered = 99;
};

} // namespace

qv8audio_device* qv8audio_device::create()
{
    return media->step("device") == 0 ? media : nullptr;
}

void qv8audio_device::destory(qv8audio_device*)
{
    // Only logs the call: the object belongs to the fixture.
    media->step("~device");
}

qv8audio_resampler* qv8audio_resampler::create(int out_rate, int in_rate, int out_channels, int in_channels)
{
    // Bad rates and channel counts have to be turned down before this point, or they would fail
    // this check.
    EXPECT_THAT((std::vector{out_rate, in_rate, out_channels, in_channels}), ElementsAre(400, 250, 2, 1));
    return media->step("resampler") == 0 ? media : nullptr;
}

void qv8audio_resampler::destory(qv8audio_resampler*)
{
    media->step("~resampler");
}

TEST_F(Wavesink, WaitsForTenFramesAtTheStartAndAfterRunningDry)
{
    open();
    // Ten frames are pulled in the first round, so the second starts with frame 11 and an empty
    // queue, and has to wait for ten again.
    for (const short first : {1, 11}) {
        push(9);
        EXPECT_TRUE(pull().empty());
        EXPECT_EQ(delivered, 4u);
        push(1);
        for (short frame = first; frame < first + 10; ++frame)
            EXPECT_EQ(pull(), std::vector<short>(8, frame));
        EXPECT_TRUE(pull().empty());
    }
}

TEST_F(Wavesink, FillsUpToItsBoundWhilePaused)
{
    open();
    player->set_pause(true);
    push(60);
    EXPECT_EQ(player->frame_count(), 51);
    EXPECT_TRUE(pull().empty());
    EXPECT_EQ(delivered, 99u);

    player->set_pause(false);
    // Frame 1 is still in front, so the frames beyond the 51 did not push out the oldest.
    EXPECT_EQ(pull(), std::vector<short>(8, 1));
    player->clear();
    EXPECT_EQ(player->frame_count(), 0);
}

TEST_F(Wavesink, GivesOneFrameForARequestOfAnySize)
{
    open();
    push(10);
    // A request for nothing uses up no frame: the next pull still gets frame 1.
    EXPECT_TRUE(pull(0).empty());
    EXPECT_EQ(delivered, 0u);
    // Five stereo samples are ten values; the frame has eight and zeros fill the rest.
    EXPECT_THAT(pull(5), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
    // The six values of frame 2 that were not asked for are dropped, and the next pull starts with
    // frame 3.
    EXPECT_THAT(pull(1), ElementsAre(2, 2));
    EXPECT_THAT(pull(1), ElementsAre(3, 3));
}

TEST_F(Wavesink, ConvertsAnotherFormatAndReleasesEverythingInOrder)
{
    open(250, 1);
    // Ten milliseconds at 250 Hz mono are 2.5 samples, cut to 2.
    const short frame[] = {5, 6};
    for (int count = 0; count < 10; ++count)
        player->push_frame(frame);
    EXPECT_THAT(pull(), ElementsAre(5, 5, 5, 5, 6, 6, 6, 6));
    EXPECT_EQ(player->device_call_a(7), 8);

    // The transport is taken away before the device stops, and the resampler goes last.
    player.reset();
    EXPECT_THAT(scripted.calls, ElementsAre("device", "register", "resampler", "start", "unregister", "stop",
                                            "~device", "~resampler"));
}

TEST_F(Wavesink, IgnoresFramesWhenItCouldNotStart)
{
    const struct {
        const char* failing;
        // The default format differs from the device's, so that the resampler step is reached at
        // all.
        int rate = 250, channels = 1;
    } cases[] = {{"device"}, {"register"}, {"rate"},       {"resampler"},
                 {"start"},  {"", 0, 1},   {"", -8000, 1}, {"", 400, 0}};
    for (const auto& c : cases) {
        scripted.failing = c.failing;
        open(c.rate, c.channels);
        push(1);
        EXPECT_EQ(player->frame_count(), 0) << c.failing << c.rate << ',' << c.channels;
        player.reset();
    }
}

TEST_F(Wavesink, KeepsFramesWholeAndInOrderBetweenThreads)
{
    open();
    std::atomic_bool done = false;
    std::thread producer([&] {
        while (!done) {
            // Staying at 50 or below keeps the queue under its bound of 51, so no frame is dropped
            // and the numbers have no gaps.
            if (player->frame_count() < 50)
                push(1);
        }
    });
    for (short expected = 1; expected <= 2000;) {
        // An empty pull only means that the player is waiting for frames, so the same number is
        // expected again.
        if (const auto frame = pull(); !frame.empty()) {
            EXPECT_THAT(frame, Each(expected++));
        }
    }
    done = true;
    producer.join();
}
