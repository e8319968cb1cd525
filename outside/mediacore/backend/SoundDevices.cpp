#include "mediacore/backend/SoundDevices.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <numeric>

namespace media {
namespace {

/// SDL's starting, stopping, listing, opening and closing are not thread-safe, and nor is the making of a
/// converter, which uses what the start of SDL's audio sets up.
std::mutex sdlMutex;

/// Keeps SDL's audio running. It runs only while it is needed, so a sound server that came up or restarted
/// in the meantime is found. Made, used and destroyed under `sdlMutex`.
class AudioSystem
{
public:
    AudioSystem()
    {
        // SDL would otherwise turn SIGINT and SIGTERM into events that nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tova");
        m_running = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }

    ~AudioSystem()
    {
        if (m_running)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system's default device first: position 0 is what a user gets who never chose.
    std::vector<std::string> devices(SoundDirection direction) const
    {
        const int isCapture = direction == SoundDirection::Capture;
        const int count = m_running ? SDL_GetNumAudioDevices(isCapture) : 0;
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            if (const char* name = SDL_GetAudioDeviceName(i, isCapture))
                names.emplace_back(name);
        }

        char* defaultName = nullptr;
        SDL_AudioSpec format;
        if (names.size() > 1 && SDL_GetDefaultAudioInfo(&defaultName, &format, isCapture) == 0 &&
            defaultName) {
            std::stable_partition(names.begin(), names.end(),
                                  [defaultName](const std::string& name) { return name == defaultName; });
            SDL_free(defaultName);
        }
        return names;
    }

private:
    bool m_running = false;
};

class SoundDevice final : public Device
{
public:
    explicit SoundDevice(SoundSource exchange) : m_exchange(std::move(exchange)) {}

    ~SoundDevice() override
    {
        const std::lock_guard lock(sdlMutex);
        if (m_id != 0)
            SDL_CloseAudioDevice(m_id);
        m_system.reset();
    }

    bool open(SoundDirection direction, int index, PcmFormat format)
    {
        constexpr int pieceMs = 20;

        const std::lock_guard lock(sdlMutex);
        const auto names = m_system.emplace().devices(direction);
        if (index < 0 || index >= static_cast<int>(names.size()))
            return false;

        SDL_AudioSpec wanted{};
        wanted.freq = format.rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = static_cast<Uint8>(format.channels);
        wanted.samples = static_cast<Uint16>(format.rate * pieceMs / 1000);
        wanted.userdata = this;
        wanted.callback = [](void* self, Uint8* bytes, int size) {
            static_cast<SoundDevice*>(self)->m_exchange(reinterpret_cast<std::int16_t*>(bytes),
                                                        static_cast<std::size_t>(size) /
                                                            sizeof(std::int16_t));
        };
        m_id = SDL_OpenAudioDevice(names[static_cast<std::size_t>(index)].c_str(),
                                   direction == SoundDirection::Capture, &wanted, nullptr, 0);
        return m_id != 0;
    }

    void start() override { SDL_PauseAudioDevice(m_id, 0); }

private:
    SoundSource m_exchange;
    std::optional<AudioSystem> m_system;
    SDL_AudioDeviceID m_id = 0;
};

class StreamResampler final : public Resampler
{
public:
    StreamResampler(SDL_AudioStream* stream, PcmFormat from, PcmFormat to)
        : m_stream(stream, SDL_FreeAudioStream), m_blockSize(blockFrames(from, to) * from.channels)
    {}

    Samples convert(const std::int16_t* samples, std::size_t count) override
    {
        m_waiting.insert(m_waiting.end(), samples, samples + count);
        const std::size_t usable = m_waiting.size() / m_blockSize * m_blockSize;
        if (usable == 0)
            return {};
        SDL_AudioStreamPut(m_stream.get(), m_waiting.data(), static_cast<int>(usable * sizeof *samples));
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(usable));

        const int bytes = SDL_AudioStreamAvailable(m_stream.get());
        Samples converted(static_cast<std::size_t>(bytes) / sizeof *samples);
        if (bytes > 0)
            SDL_AudioStreamGet(m_stream.get(), converted.data(), bytes);
        return converted;
    }

private:
    /// SDL rounds the length of each converted piece down, which clicks. So it gets pieces that convert to a
    /// whole number of samples, and that are too long for it to cut them up anew.
    static int blockFrames(PcmFormat from, PcmFormat to)
    {
        const int period = from.rate / std::gcd(from.rate, to.rate);
        const int shortest = 512 * (from.rate / to.rate + 1);
        return (shortest / period + 1) * period;
    }

    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> m_stream;
    const std::size_t m_blockSize;
    Samples m_waiting;
};

bool isPlausible(PcmFormat format)
{
    return format.rate >= 4000 && format.rate <= 384000 && format.channels >= 1 && format.channels <= 8;
}

} // namespace

std::vector<std::string> listSoundDevices(SoundDirection direction)
{
    const std::lock_guard lock(sdlMutex);
    return AudioSystem().devices(direction);
}

std::unique_ptr<Device> openSoundDevice(SoundDirection direction, int index, PcmFormat format,
                                        SoundSource exchange)
{
    auto device = std::make_unique<SoundDevice>(std::move(exchange));
    return device->open(direction, index, format) ? std::move(device) : nullptr;
}

std::unique_ptr<Resampler> createSoundResampler(PcmFormat from, PcmFormat to)
{
    if (!isPlausible(from) || !isPlausible(to))
        return nullptr;
    const std::lock_guard lock(sdlMutex);
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(from.channels), from.rate,
                                                 AUDIO_S16SYS, static_cast<Uint8>(to.channels), to.rate);
    return stream ? std::make_unique<StreamResampler>(stream, from, to) : nullptr;
}

} // namespace media
