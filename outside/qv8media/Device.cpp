/*
 * Plays the sound of a registered transport on SDL's default output. SDL's audio thread calls
 * `fill`, which asks the transport for samples, scales them by the volume and leaves them in SDL's
 * buffer. The device opens paused, so nothing is pulled before `start_playout`. The transport
 * changes under the device's lock, while the volume is atomic and needs none.
 */
#include "qv8media/qv8media.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// SDL converts from this to whatever the hardware plays.
constexpr int rate = 48000;
constexpr int channels = 2;
constexpr int samplesPerRequest = rate / 100;
// Counts both channels, so a request of 480 samples is 480 * 4 = 1920 bytes.
constexpr int bytesPerSample = channels * sizeof(short);

/// SDL's start-up and its table of devices are not thread-safe.
std::mutex sdlMutex;

class SdlDevice final : public qv8audio_device
{
public:
    SdlDevice()
    {
        const std::lock_guard lock(sdlMutex);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // signals belong to the program
        m_audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_audioStarted)
            return;
        SDL_AudioSpec format{};
        format.freq = rate;
        format.format = AUDIO_S16SYS;
        format.channels = channels;
        format.samples = samplesPerRequest;
        format.userdata = this;
        format.callback = [](void* self, Uint8* output, int size) {
            static_cast<SdlDevice*>(self)->fill(output, size);
        };
        m_id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    ~SdlDevice() override
    {
        const std::lock_guard lock(sdlMutex);
        // Closing waits for a running callback to end, so `fill` cannot reach an object that is
        // gone. It has to come before SDL's audio is shut down.
        if (isOpen())
            SDL_CloseAudioDevice(m_id);
        if (m_audioStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_id != 0; }

    int register_transport(qv8AudioTransport* transport) override
    {
        // SDL holds this lock while it runs the callback, so the swap waits for a call to the
        // former transport to finish.
        SDL_LockAudioDevice(m_id);
        m_transport = transport;
        SDL_UnlockAudioDevice(m_id);
        return 0;
    }

    int start_playout() override
    {
        SDL_PauseAudioDevice(m_id, 0);
        return 0;
    }

    int stop_playout() override
    {
        SDL_PauseAudioDevice(m_id, 1);
        return 0;
    }

    int call_a(int percent) override
    {
        if (percent < 0 || percent > 100)
            return -1;
        m_volume = percent;
        return 0;
    }

    int call_b(int* percent) override { return tell(percent, m_volume.load()); }
    int stereo_playout(bool* stereo) override { return tell(stereo, channels == 2); }
    int playout_sample_rate(std::uint32_t* hertz) override { return tell(hertz, std::uint32_t(rate)); }

private:
    template <class T>
    static int tell(T* answer, T value)
    {
        if (!answer)
            return -1;
        *answer = value;
        return 0;
    }

    void fill(Uint8* output, int size)
    {
        std::uint32_t delivered = 0;
        const bool hasSound =
            m_transport && m_transport->on_need_play_data(size / bytesPerSample, bytesPerSample, channels,
                                                          rate, output, &delivered) >= 0;
        auto* samples = reinterpret_cast<short*>(output);
        // Read once for each piece, so that a new volume takes effect between two pieces and not
        // within one.
        const int volume = m_volume;
        // The product is an int, so 32767 * 100 fits. At volume 50, a sample of -3000 becomes
        // -1500. Without a transport, or after its failure, zeros replace whatever the buffer
        // held.
        std::transform(samples, samples + size / sizeof(short), samples,
                       [&](short sample) { return short(hasSound ? sample * volume / 100 : 0); });
    }

    bool m_audioStarted = false;
    SDL_AudioDeviceID m_id = 0;
    qv8AudioTransport* m_transport = nullptr; ///< guarded by the device's lock
    std::atomic_int m_volume = 100;
};

} // namespace

qv8audio_device* qv8audio_device::create()
{
    auto* device = new SdlDevice;
    if (device->isOpen())
        return device;
    // The destructor also shuts down SDL's audio if that had started and only the opening failed.
    delete device;
    return nullptr;
}

void qv8audio_device::destory(qv8audio_device* device)
{
    delete device;
}
