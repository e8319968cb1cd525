/*
 * Carries 10 ms frames from the callers to the audio device through one locked queue. push_frame()
 * converts each frame to the device's format before it queues it, so the playout callback,
 * on_need_play_data(), has only to take the oldest and copy it. The running flag gates both ends:
 * it is set once playout has begun, and cleared first on destruction.
 */
#include "wavesink/wavesink.h"

#include "qv8media/qv8media.h"
#include "qv8thread/qv8thread.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <queue>

namespace {

constexpr int primingFrames = 10;
// Checked with > before a push, so a queue of 50 still takes one more and a queue of 51 refuses.
constexpr int maxFramesBeforePush = 50;

// The lower bound keeps rate / 100 at 1 or more. The wide type holds both the caller's int and the
// device's unsigned rate without wrapping.
bool isFormat(long long rate, int channels)
{
    return rate >= 100 && rate <= 768'000 && channels >= 1 && channels <= 8;
}

class wavesink_impl final : public wavesink, public qv8AudioTransport
{
public:
    wavesink_impl(int sample_rate, int channels);
    ~wavesink_impl() override;

    void push_frame(const short* pcm) override;
    void set_pause(bool pause) override { paused = pause; }
    int frame_count() override;
    void clear() override;
    int device_call_a(int value) override { return device ? device->call_a(value) : -1; }
    int device_call_b(int* value) override { return device ? device->call_b(value) : -1; }

    int on_captured_data(const void*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                         std::uint32_t) override
    {
        return 0;
    }
    int on_need_play_data(std::uint32_t samples, std::uint32_t bytes_per_sample, std::uint32_t, std::uint32_t,
                          void* output, std::uint32_t* delivered) override;

private:
    using Frame = std::unique_ptr<short[]>;

    bool start(int sample_rate, int channels);
    Frame take_frame();

    std::queue<Frame> frames; ///< in the device's format
    qv8mutex frames_lock;     ///< never held while a frame is converted or copied
    qv8audio_resampler* resampler = nullptr;
    int in_frame_samples = 0;            ///< of one channel
    std::uint32_t dev_frame_samples = 0; ///< of all channels
    std::uint32_t dev_frame_bytes = 0;
    qv8audio_device* device = nullptr;
    std::atomic_bool running = false;
    std::atomic_bool paused = false;
    bool priming = true; ///< the playout thread's
};

wavesink_impl::wavesink_impl(int sample_rate, int channels)
{
    // What start() made before it failed stays in the members, and the destructor releases it.
    running = isFormat(sample_rate, channels) && start(sample_rate, channels);
}

wavesink_impl::~wavesink_impl()
{
    // The callback is turned away first, then unregistered, and playout stopped, all before the
    // device, the resampler and the queue go.
    running = false;
    if (device) {
        device->register_transport(nullptr);
        device->stop_playout();
        qv8audio_device::destory(device);
    }
    if (resampler)
        qv8audio_resampler::destory(resampler);
}

bool wavesink_impl::start(int sample_rate, int channels)
{
    in_frame_samples = sample_rate / 100;
    device = qv8audio_device::create();
    if (!device || device->register_transport(this) < 0)
        return false;

    // Stays 0 if the device does not fill it in, and isFormat() then refuses it.
    std::uint32_t device_rate = 0;
    bool stereo = true;
    device->playout_sample_rate(&device_rate);
    device->stereo_playout(&stereo);
    const int device_channels = stereo ? 2 : 1;
    if (!isFormat(device_rate, device_channels))
        return false;
    // A stereo device at 48,000 Hz takes 480 * 2 = 960 samples in each frame, which are 1920
    // bytes.
    dev_frame_samples = device_rate / 100 * device_channels;
    dev_frame_bytes = dev_frame_samples * sizeof(short);

    // Without a resampler push_frame() reads dev_frame_bytes straight from the caller, which is
    // right only when both rate and channels match.
    if (sample_rate != int(device_rate) || channels != device_channels) {
        resampler = qv8audio_resampler::create(int(device_rate), sample_rate, device_channels, channels);
        if (!resampler)
            return false;
    }
    // Comes last, when the frame sizes are settled. A callback that arrives before the constructor
    // has set running gets -1.
    return device->start_playout() >= 0;
}

void wavesink_impl::push_frame(const short* pcm)
{
    // A full queue loses the new frame, not the oldest, and does so before any work goes into
    // converting it.
    if (!running || !pcm || frame_count() > maxFramesBeforePush)
        return;
    try {
        // Sized for the device: 160 samples of mono at 16,000 Hz become 960 for stereo at 48,000
        // Hz.
        Frame frame(new short[dev_frame_samples]);
        if (resampler)
            resampler->resample(frame.get(), pcm, in_frame_samples);
        else
            std::memcpy(frame.get(), pcm, dev_frame_bytes);

        const qv8mutex_lock lock(frames_lock);
        frames.push(std::move(frame));
    } catch (const std::bad_alloc&) {
        // Dropped, as when the queue is full.
    }
}

int wavesink_impl::frame_count()
{
    const qv8mutex_lock lock(frames_lock);
    return int(frames.size());
}

void wavesink_impl::clear()
{
    // A callback that finds the queue still empty afterwards starts the priming again.
    const qv8mutex_lock lock(frames_lock);
    while (!frames.empty())
        frames.pop();
}

int wavesink_impl::on_need_play_data(std::uint32_t samples, std::uint32_t bytes_per_sample, std::uint32_t,
                                     std::uint32_t, void* output, std::uint32_t* delivered)
{
    if (!running || paused)
        return -1;
    const std::uint32_t requested = samples * bytes_per_sample;
    *delivered = requested == 0 ? 0 : samples;
    if (requested == 0 || (priming && frame_count() < primingFrames))
        return -1;

    const Frame frame = take_frame();
    // An empty queue turns priming on, so that sound resumes with 10 frames in hand. The queue can
    // also be cleared between the count above and the taking, so null has to be handled even when
    // the count was high enough.
    priming = !frame;
    if (!frame)
        return -1;
    // A frame is used up whole, whatever the request. If 2000 bytes are wanted and the frame has
    // 1920, the last 80 become silence.
    const std::uint32_t copied = std::min(requested, dev_frame_bytes);
    std::memcpy(output, frame.get(), copied);
    std::memset(static_cast<char*>(output) + copied, 0, requested - copied);
    return 0;
}

wavesink_impl::Frame wavesink_impl::take_frame()
{
    const qv8mutex_lock lock(frames_lock);
    if (frames.empty())
        return nullptr;
    // Moved out before pop() destroys the element, so the samples can be copied after the lock is
    // released.
    Frame oldest = std::move(frames.front());
    frames.pop();
    return oldest;
}

} // namespace

wavesink::~wavesink() = default;

wavesink* wavesink::create(int sample_rate, int channels, int)
{
    return new wavesink_impl(sample_rate, channels);
}
