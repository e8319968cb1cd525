// Plays 16-bit PCM that its caller pushes 10 ms at a time.
#pragma once

#if !defined(_WIN32)
#define WAVESINK_API __attribute__((visibility("default")))
#elif defined(wavesink_EXPORTS)
#define WAVESINK_API __declspec(dllexport)
#else
#define WAVESINK_API
#endif

/// Queues up to half a second, and plays nothing until a tenth of a second is queued: at the start, and again
/// whenever the queue has run dry. The caller owns it and releases it with delete; any thread may call it.
class WAVESINK_API wavesink
{
public:
    /// Never null. Without a device, or with a format that makes no sense, the player ignores every frame.
    static wavesink* create(int sample_rate, int channels, int unused);

    virtual ~wavesink();

    /// `sample_rate / 100` samples for each channel, interleaved. Dropped when the queue is full.
    virtual void push_frame(const short* pcm) = 0;
    virtual void set_pause(bool paused) = 0;
    virtual int frame_count() = 0;
    virtual void clear() = 0;

    /// Passed on to the device. Ours sets its volume in per cent with the first, and tells it with the
    /// second.
    virtual int device_call_a(int value) = 0;
    virtual int device_call_b(int* value) = 0;
};
