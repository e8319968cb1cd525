// qv8media gives an audio output device that pulls its sound 10 ms at a time, and a resampler.
// An int result is 0 for success and negative for a failure. Sound is interleaved signed 16-bit PCM.
#pragma once

#include <cstdint>

/// Whom a device asks for sound, on its playout thread.
class qv8AudioTransport
{
public:
    virtual ~qv8AudioTransport() = default;

    /// For recording devices, of which this library has none.
    virtual int on_captured_data(const void* pcm, std::uint32_t samples, std::uint32_t bytes_per_sample,
                                 std::uint32_t channels, std::uint32_t sample_rate,
                                 std::uint32_t delay_ms) = 0;
    /// Asks for `samples * bytes_per_sample` bytes. A negative result makes the device play silence.
    virtual int on_need_play_data(std::uint32_t samples, std::uint32_t bytes_per_sample,
                                  std::uint32_t channels, std::uint32_t sample_rate, void* output,
                                  std::uint32_t* delivered) = 0;
};

/// The default output device.
class qv8audio_device
{
public:
    /// Null when there is none.
    static qv8audio_device* create();
    static void destory(qv8audio_device* device);

    /// Null unregisters; the former transport is not called once this has returned.
    virtual int register_transport(qv8AudioTransport* transport) = 0;
    virtual int start_playout() = 0;
    virtual int stop_playout() = 0;
    /// Sets the device's own volume, from 0 to 100.
    virtual int call_a(int percent) = 0;
    /// Tells that volume.
    virtual int call_b(int* percent) = 0;
    virtual int stereo_playout(bool* stereo) = 0;
    virtual int playout_sample_rate(std::uint32_t* rate) = 0;

protected:
    virtual ~qv8audio_device() = default;
};

/// Converts one continuous stream, 10 ms at a time.
class qv8audio_resampler
{
public:
    /// Null for formats that it cannot convert.
    static qv8audio_resampler* create(int out_rate, int in_rate, int out_channels, int in_channels);
    static void destory(qv8audio_resampler* resampler);

    /// Takes `in_samples` for each channel, and fills `out` with 10 ms. The first frames are silence, until
    /// the filter has seen enough.
    virtual int resample(short* out, const short* in, int in_samples) = 0;

protected:
    virtual ~qv8audio_resampler() = default;
};
