// Captures the monitor of PulseAudio's default sink. The main loop is turned by the capture thread itself.
#include "loopcap/CaptureBackend.h"

#include <pulse/pulseaudio.h>

#include <vector>

namespace {

// The pace of the whole backend, 10 ms: the period it reports, the fragment it asks for and the
// longest single poll.
constexpr pa_usec_t periodUs = 10'000;
// How long run_until() waits for its condition, 5 s.
constexpr pa_usec_t patienceUs = 5'000'000;

class pulse_backend final : public capture_backend
{
public:
    ~pulse_backend() override
    {
        // The stream goes before the context it belongs to, and the loop last, since the context
        // works through its API. The stream is null when initialize() was not reached or failed.
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_mainloop_free(m_loop);
    }

    bool find_default_output() override
    {
        // A missing server is a failure here, not a reason to start one. The connection makes
        // progress only while run_until() turns the loop.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
            !run_until([this] { return pa_context_get_state(m_context) == PA_CONTEXT_READY; }))
            return false;

        // Called while finish() turns the loop: with the sink if there is one, and with null at
        // the end of the list.
        const auto note_sink = [](pa_context*, const pa_sink_info* sink, int, void* self) {
            if (sink)
                static_cast<pulse_backend*>(self)->m_sink_format = sink->sample_spec;
        };
        // An operation can finish without having found a sink. The channel count, 0 until
        // note_sink gets one, tells the difference.
        return finish(pa_context_get_sink_info_by_name(m_context, "@DEFAULT_SINK@", note_sink, this)) &&
               m_sink_format.channels > 0;
    }

    bool activate() override { return true; }
    // 10,000 us make 100,000 units of 100 ns, which capture_pace divides by 10,000 to get waits of
    // 10 ms.
    std::optional<std::int64_t> device_period() override { return periodUs * 10; }

    /// The server converts to whatever is asked for, as a floating-point mix would be.
    std::optional<capture_format> mix_format() override
    {
        // A stereo sink at 48,000 Hz gives blocks of 2 * 4 = 8 bytes and 384,000 bytes a second.
        const std::uint16_t block = m_sink_format.channels * sizeof(float);
        return capture_format{capture_format::ieee_float,
                              m_sink_format.channels,
                              m_sink_format.rate,
                              block * m_sink_format.rate,
                              block,
                              32};
    }

    bool initialize(const capture_format& format) override
    {
        // Samples come in the machine's own byte order, so the pieces can be read as short. The
        // stream is only a local object until start() connects it.
        const pa_sample_spec wanted{PA_SAMPLE_S16NE, format.sample_rate, std::uint8_t(format.channels)};
        m_stream = pa_stream_new(m_context, "loopback", &wanted, nullptr);
        return m_stream != nullptr;
    }

    bool start() override
    {
        // Becomes 2^32 - 1, which leaves a value to the server. Only the fragment size is chosen
        // here.
        const std::uint32_t any = -1;
        // At 48,000 Hz in stereo, 10 ms are 480 frames of 4 bytes, so 1920 bytes.
        const auto fragment = std::uint32_t(pa_usec_to_bytes(periodUs, pa_stream_get_sample_spec(m_stream)));
        const pa_buffer_attr buffer{any, any, any, any, fragment};
        // The wait ends when the stream leaves the creating state, whether it is ready or has
        // failed, so is_recording() has the last word.
        return pa_stream_connect_record(m_stream, "@DEFAULT_MONITOR@", &buffer, PA_STREAM_ADJUST_LATENCY) >=
                   0 &&
               run_until([this] { return pa_stream_get_state(m_stream) != PA_STREAM_CREATING; }) &&
               is_recording();
    }

    /// All that has arrived makes one packet: the server's pieces can be much shorter than a period.
    std::optional<std::uint32_t> next_packet_size() override
    {
        // Handles what is due without blocking. During a capture the loop turns only here, so a
        // late pass finds more audio waiting.
        while (pa_mainloop_iterate(m_loop, 0, nullptr) > 0) {
        }
        if (!is_recording())
            return std::nullopt;

        const void* piece = nullptr;
        // A hole has a null piece but a size above 0, and must be dropped like data. Size 0 means
        // that nothing is left, and then there is nothing to drop.
        for (std::size_t size = 0; pa_stream_peek(m_stream, &piece, &size) == 0 && size > 0;
             pa_stream_drop(m_stream)) {
            if (const auto* samples = static_cast<const short*>(piece)) // null for a hole
                m_packet.insert(m_packet.end(), samples, samples + size / sizeof(short));
        }
        return packet_frames();
    }

    std::optional<capture_packet> get_packet() override
    {
        // Points into m_packet, so it holds only until the vector is cleared or grows again.
        return capture_packet{m_packet.data(), packet_frames()};
    }
    void release_packet(std::uint32_t) override { m_packet.clear(); }
    std::uint32_t milliseconds() override { return std::uint32_t(pa_rtclock_now() / 1000); }

private:
    bool is_recording() const { return pa_stream_get_state(m_stream) == PA_STREAM_READY; }
    // 960 shorts in stereo are 480 frames. The division relies on find_default_output(), which
    // refuses a sink of 0 channels.
    std::uint32_t packet_frames() const { return std::uint32_t(m_packet.size() / m_sink_format.channels); }

    /// False when the server is lost or does not answer.
    template <class Condition>
    bool run_until(Condition done)
    {
        const pa_usec_t deadline = pa_rtclock_now() + patienceUs;
        while (!done()) {
            // Each poll lasts 10 ms at most, so the deadline is checked even when the server stays
            // silent.
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) || pa_rtclock_now() > deadline ||
                pa_mainloop_prepare(m_loop, int(periodUs)) < 0 || pa_mainloop_poll(m_loop) < 0 ||
                pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    // Takes over the operation and releases it whatever the outcome. A cancelled one counts as
    // done too, so the caller has to check what it brought.
    bool finish(pa_operation* operation)
    {
        if (!operation)
            return false;
        const bool done =
            run_until([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        pa_operation_unref(operation);
        return done;
    }

    // Declared before m_context, whose initializer asks it for its API.
    pa_mainloop* const m_loop = pa_mainloop_new();
    pa_context* const m_context = pa_context_new(pa_mainloop_get_api(m_loop), "loopcap");
    pa_stream* m_stream = nullptr;
    pa_sample_spec m_sink_format{};
    std::vector<short> m_packet;
};

} // namespace

std::unique_ptr<capture_backend> capture_backend::create()
{
    return std::make_unique<pulse_backend>();
}
