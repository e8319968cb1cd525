#include "qv8media/qv8media.h"

#include <SDL_audio.h>

#include <cstring>

namespace {

class SdlResampler final : public qv8audio_resampler
{
public:
    SdlResampler(SDL_AudioStream* stream, int outFrameBytes, int inChannels)
        : m_stream(stream), m_outFrameBytes(outFrameBytes), m_inChannels(inChannels)
    {}

    ~SdlResampler() override { SDL_FreeAudioStream(m_stream); }

    int resample(short* out, const short* in, int in_samples) override
    {
        const int result = SDL_AudioStreamPut(m_stream, in, in_samples * m_inChannels * int(sizeof(short)));
        // SDL hands its output over in bursts. Waiting for a frame in reserve keeps the gaps out of the
        // sound.
        m_flowing = SDL_AudioStreamAvailable(m_stream) >= (m_flowing ? 1 : 2) * m_outFrameBytes;
        if (m_flowing)
            SDL_AudioStreamGet(m_stream, out, m_outFrameBytes);
        else
            std::memset(out, 0, m_outFrameBytes);
        return result;
    }

private:
    SDL_AudioStream* const m_stream;
    const int m_outFrameBytes;
    const int m_inChannels;
    bool m_flowing = false;
};

bool isFormat(int rate, int channels)
{
    return rate >= 100 && channels >= 1 && channels <= 8;
}

} // namespace

qv8audio_resampler* qv8audio_resampler::create(int out_rate, int in_rate, int out_channels, int in_channels)
{
    if (!isFormat(out_rate, out_channels) || !isFormat(in_rate, in_channels))
        return nullptr;
    // A frame holds whole samples: 22050 Hz arrives as 220 of them, and is converted as 22000 Hz.
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(in_channels), in_rate / 100 * 100,
                                                 AUDIO_S16SYS, Uint8(out_channels), out_rate / 100 * 100);
    return stream ? new SdlResampler(stream, out_rate / 100 * out_channels * int(sizeof(short)), in_channels)
                  : nullptr;
}

void qv8audio_resampler::destory(qv8audio_resampler* resampler)
{
    delete resampler;
}
