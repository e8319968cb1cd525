#include "loopcap/loopcap.h"
#include "loopcap/CaptureRules.h"
#include "qv8thread/qv8thread.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int patienceMs = 30'000;

/// What the back end does, and what was asked of it. The test reads it once the capture is closed.
struct Scenario {
    std::string failing;
    capture_format::encoding_t encoding = capture_format::ieee_float;
    std::int64_t period = 10'000;
    std::vector<std::uint32_t> packets; ///< their frames; the stream fails after the last

    std::vector<std::string> calls;
    qv8semaphore started;
    qv8semaphore ended;
};

Scenario* scenario = nullptr;

class ScriptedBackend : public capture_backend
{
public:
    ~ScriptedBackend() override { scenario->ended.post(); }

    bool find_default_output() override { return step("find"); }
    bool activate() override { return step("activate"); }
    std::optional<std::int64_t> device_period() override { return result("period", scenario->period); }
    std::optional<capture_format> mix_format() override
    {
        return result("format", capture_format{scenario->encoding, 2, 48000, 384000, 8, 32});
    }
    bool initialize(const capture_format& format) override
    {
        EXPECT_EQ(
            std::tuple(format.encoding, format.bits_per_sample, format.block_align, format.bytes_per_second),
            std::tuple(capture_format::pcm, 16, 4, 192000u));
        return step("initialize");
    }
    bool start() override { return scenario->started.post() == 0 && step("start"); }

    std::optional<std::uint32_t> next_packet_size() override
    {
        const auto size = result("size", 1u);
        return m_taken < scenario->packets.size() ? size : std::nullopt;
    }
    std::optional<capture_packet> get_packet() override
    {
        return result("get", capture_packet{m_samples, scenario->packets[m_taken++]});
    }
    void release_packet(std::uint32_t frames) override { step("release " + std::to_string(frames)); }
    std::uint32_t milliseconds() override { return 0; }

private:
    static bool step(const std::string& name)
    {
        scenario->calls.push_back(name);
        return name != scenario->failing;
    }

    template <class T>
    static std::optional<T> result(const std::string& name, T value)
    {
        return step(name) ? std::optional(value) : std::nullopt;
    }

    const short m_samples[4] = {7, 7, 7, 7};
    std::size_t m_taken = 0;
};

void notePacket(void* user, const short* pcm, int frames, int channels, int rate)
{
    const std::string text = testing::PrintToString(std::vector<int>{pcm[0], frames, channels, rate});
    static_cast<Scenario*>(user)->calls.push_back(text);
}

/// Runs a capture until its thread ends by itself.
std::vector<std::string> run(Scenario given, loopcap_callback callback = notePacket)
{
    scenario = &given;
    void* handle = loopcap_open(callback, &given, 0);
    EXPECT_EQ(given.ended.wait(patienceMs), 0);
    loopcap_close(handle);
    scenario = nullptr;
    return given.calls;
}

} // namespace

std::unique_ptr<capture_backend> capture_backend::create()
{
    return std::make_unique<ScriptedBackend>();
}

TEST(Loopcap, HandsOnPacketsThatHoldFramesAndReleasesAll)
{
    EXPECT_THAT(run({"", capture_format::ieee_float, 10'000, {2, 0}}),
                ElementsAre("find", "activate", "period", "format", "initialize", "start", //
                            "size", "get", "{ 7, 2, 2, 48000 }", "release 2",              //
                            "size", "get", "release 0", "size"));
    EXPECT_THAT(run({"", capture_format::ieee_float, 10'000, {2}}, nullptr), testing::Contains("release 2"));
}

TEST(Loopcap, EndsAtTheFirstStepThatFails)
{
    for (const char* step : {"find", "activate", "period", "format", "initialize", "start", "size", "get"})
        EXPECT_EQ(run({step, capture_format::ieee_float, 10'000, {2}}).back(), step);
    for (const auto encoding : {capture_format::pcm, capture_format::other})
        EXPECT_EQ(run({"", encoding}).back(), "format");
}

TEST(Loopcap, ClosingEndsAWaitAtOnce)
{
    constexpr std::int64_t anHour = 36'000'000'000;
    Scenario given{"", capture_format::ieee_float, anHour};
    scenario = &given;
    void* handle = loopcap_open(notePacket, &given, 0);
    EXPECT_EQ(given.started.wait(patienceMs), 0);
    loopcap_close(handle);
    loopcap_close(nullptr);
    scenario = nullptr;
    EXPECT_EQ(given.calls.back(), "start");
}

TEST(Loopcap, ShortensItsWaitByItsLagAlsoWhenTheClockWraps)
{
    const std::pair<std::uint32_t, std::uint32_t> waitByElapsed[] = {
        {8, 10}, {10, 10}, {15, 5}, {20, 0}, {500, 0}};
    for (const std::uint32_t start : {1000u, 0xfffffffau}) {
        for (const auto& [elapsed, wait] : waitByElapsed)
            EXPECT_EQ(capture_pace(100'000, start).wait_after_packet(start + elapsed), wait) << elapsed;
    }

    capture_pace pace(99'999, 0);
    EXPECT_EQ(pace.wait_after_nothing(), 9u);
    EXPECT_EQ(pace.wait_after_packet(20), 7u);
}
