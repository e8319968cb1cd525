#include "platform/Volume.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {
namespace {

constexpr char defaultSinkName[] = "@DEFAULT_SINK@";

struct SinkState {
    pa_cvolume volume;
    bool muted;
};

/// A short-lived, blocking connection to the sound server. It gives up on a server that does not answer,
/// because its callers are on the GUI thread.
class SoundServer
{
public:
    SoundServer()
    {
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0)
            runUntil([this] { return isReady(); });
    }

    ~SoundServer()
    {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_mainloop_free(m_loop);
    }

    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    std::optional<SinkState> defaultSink()
    {
        const auto store = [](pa_context*, const pa_sink_info* info, int, void* self) {
            if (info)
                static_cast<SoundServer*>(self)->m_sink = SinkState{info->volume, info->mute != 0};
        };
        await(pa_context_get_sink_info_by_name(m_context, defaultSinkName, store, this));
        return m_sink;
    }

    bool setVolume(const pa_cvolume& volume)
    {
        await(pa_context_set_sink_volume_by_name(m_context, defaultSinkName, &volume, storeSuccess, this));
        return m_succeeded;
    }

    bool setMuted(bool muted)
    {
        await(pa_context_set_sink_mute_by_name(m_context, defaultSinkName, muted, storeSuccess, this));
        return m_succeeded;
    }

private:
    using Clock = std::chrono::steady_clock;

    static void storeSuccess(pa_context*, int success, void* self)
    {
        static_cast<SoundServer*>(self)->m_succeeded = success != 0;
    }

    bool isReady() const { return pa_context_get_state(m_context) == PA_CONTEXT_READY; }

    /// `operation` is null when the connection is not ready.
    void await(pa_operation* operation)
    {
        if (!operation)
            return;
        runUntil([operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        pa_operation_unref(operation);
    }

    template <typename Condition>
    void runUntil(Condition done)
    {
        constexpr int pollMicroseconds = 50'000;
        while (!done() && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) && Clock::now() < m_deadline) {
            if (pa_mainloop_prepare(m_loop, pollMicroseconds) < 0 || pa_mainloop_poll(m_loop) < 0 ||
                pa_mainloop_dispatch(m_loop) < 0)
                return;
        }
    }

    pa_mainloop* m_loop = pa_mainloop_new();
    pa_context* m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Tova");
    Clock::time_point m_deadline = Clock::now() + std::chrono::seconds(2);
    std::optional<SinkState> m_sink;
    bool m_succeeded = false;
};

} // namespace

std::optional<float> masterVolume()
{
    const auto sink = SoundServer().defaultSink();
    if (!sink)
        return std::nullopt;
    // The server also allows amplification beyond 100 %.
    return std::min(1.0F, static_cast<float>(pa_cvolume_max(&sink->volume)) / PA_VOLUME_NORM);
}

bool setMasterVolume(float volume)
{
    if (!(volume >= 0.0F && volume <= 1.0F))
        return false;
    SoundServer server;
    auto sink = server.defaultSink();
    if (!sink)
        return false;
    // Rounded up, so that a whole percentage read back and truncated is the same percentage. Scaling keeps
    // the balance between the channels.
    pa_cvolume_scale(&sink->volume, static_cast<pa_volume_t>(std::ceil(volume * PA_VOLUME_NORM)));
    return server.setVolume(sink->volume);
}

std::optional<bool> isMuted()
{
    const auto sink = SoundServer().defaultSink();
    return sink ? std::optional(sink->muted) : std::nullopt;
}

bool setMuted(bool muted)
{
    return SoundServer().setMuted(muted);
}

} // namespace platform
