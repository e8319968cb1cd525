/*
 * Runs each capture on a thread of its own. Opening makes the thread object and starts it; the
 * thread then builds a backend, takes it through its steps in order, and loops between a paced
 * wait and one packet for the callback. Closing deletes the object, whose destructor ends the wait
 * and joins the thread.
 */
#include "loopcap/loopcap.h"

#include "loopcap/CaptureRules.h"
#include "qv8thread/qv8thread.h"

#include <atomic>

namespace {

class playback_capture final : public lthread
{
public:
    playback_capture(loopcap_callback callback, void* user) : m_callback(callback), m_user(user) {}

    ~playback_capture() override
    {
        // The flag falls before the post, so the woken thread sees it and leaves its loop. quit()
        // cannot be left to the base destructor: the semaphore that the body waits on would be
        // gone by then.
        m_capturing = false;
        m_wake_up.post();
        quit();
    }

    int run() override
    {
        const auto backend = capture_backend::create();
        if (!backend->find_default_output())
            return -1;
        const auto period = backend->activate() ? backend->device_period() : std::nullopt;
        auto format = period ? backend->mix_format() : std::nullopt;
        // A mix that is not floating point ends the run here, as force_pcm16_format() refuses it.
        if (format && force_pcm16_format(*format) && backend->initialize(*format) && backend->start())
            capture(*backend, *format, {*period, backend->milliseconds()});
        return 0;
    }

private:
    /// Takes at most one packet in each pass, until the handle is closed or the system fails.
    void capture(capture_backend& backend, const capture_format& format, capture_pace pace)
    {
        for (std::uint32_t wait = pace.first_wait(); m_capturing;) {
            m_wake_up.wait(wait);
            const auto size = m_capturing ? backend.next_packet_size() : std::nullopt;
            if (!size)
                return;
            if (*size == 0) {
                wait = pace.wait_after_nothing();
                continue;
            }

            const auto packet = backend.get_packet();
            if (!packet)
                return;
            if (packet->frames > 0 && m_callback)
                m_callback(m_user, packet->pcm, int(packet->frames), format.channels,
                           int(format.sample_rate));
            // Needed for empty packets too, so it stands outside the condition above.
            backend.release_packet(packet->frames);
            wait = pace.wait_after_packet(backend.milliseconds());
        }
    }

    std::atomic_bool m_capturing = true;
    qv8semaphore m_wake_up; ///< posted only to end the wait when closing
    const loopcap_callback m_callback;
    void* const m_user;
};

} // namespace

void* loopcap_open(loopcap_callback callback, void* user, int)
{
    auto* capture = new playback_capture(callback, user);
    capture->start();
    return capture;
}

void loopcap_close(void* handle)
{
    delete static_cast<playback_capture*>(handle);
}
