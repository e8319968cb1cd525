// Captures the default output device through WASAPI's shared-mode loopback.
#include "loopcap/CaptureBackend.h"

#include <windows.h>

#include <audioclient.h>
#include <mmdeviceapi.h>
#include <mmreg.h>
#include <mmsystem.h>

namespace {

/// The sub-format that stands for a plain format tag, as KSDATAFORMAT_SUBTYPE_PCM does for WAVE_FORMAT_PCM.
GUID sub_format_of(WORD tag)
{
    // Only the first field varies, so two of these are equal exactly when their tags are.
    return {tag, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
}

class wasapi_backend final : public capture_backend
{
public:
    // COM is set up for one thread at a time, which is why the backend must be made and destroyed
    // on the same one.
    wasapi_backend() { CoInitialize(nullptr); }

    ~wasapi_backend() override
    {
        // The interfaces are released before COM is closed. Each pointer stays null until its step
        // has succeeded, so the backend can be destroyed after a failure at any step.
        if (m_capture)
            m_capture->Release();
        // GetMixFormat() allocates with COM's allocator, so the memory goes back there. Null is
        // accepted.
        CoTaskMemFree(m_format);
        if (m_started)
            m_client->Stop();
        if (m_client)
            m_client->Release();
        if (m_device)
            m_device->Release();
        CoUninitialize();
    }

    bool find_default_output() override
    {
        IMMDeviceEnumerator* enumerator = nullptr;
        if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                    IID_PPV_ARGS(&enumerator))))
            return false;
        // An output is asked for, not a microphone, since loopback records what a rendering device
        // plays. The pointer stays null when there is none, and so serves as the result.
        enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &m_device);
        enumerator->Release();
        return m_device != nullptr;
    }

    bool activate() override
    {
        return SUCCEEDED(m_device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr,
                                            reinterpret_cast<void**>(&m_client)));
    }

    std::optional<std::int64_t> device_period() override
    {
        REFERENCE_TIME period = 0;
        if (FAILED(m_client->GetDevicePeriod(&period, nullptr)))
            return std::nullopt;
        // REFERENCE_TIME already counts in units of 100 ns, so nothing is converted: 100,000 is 10
        // ms. This is the default period; the minimum is not asked for.
        return period;
    }

    std::optional<capture_format> mix_format() override
    {
        // Kept after this call, because initialize() edits the structure and hands it back to the
        // client.
        if (FAILED(m_client->GetMixFormat(&m_format)))
            return std::nullopt;
        // A plain tag is turned into the sub-format it stands for, so that one comparison serves
        // both layouts.
        const GUID kind = extensible() ? extensible()->SubFormat : sub_format_of(m_format->wFormatTag);
        auto encoding = capture_format::other;
        if (kind == sub_format_of(WAVE_FORMAT_IEEE_FLOAT))
            encoding = capture_format::ieee_float;
        else if (kind == sub_format_of(WAVE_FORMAT_PCM))
            encoding = capture_format::pcm;
        return capture_format{encoding,
                              m_format->nChannels,
                              m_format->nSamplesPerSec,
                              m_format->nAvgBytesPerSec,
                              m_format->nBlockAlign,
                              m_format->wBitsPerSample};
    }

    bool initialize(const capture_format& format) override
    {
        // The mix format is rewritten in place, so that it keeps its channel mask.
        m_format->wBitsPerSample = format.bits_per_sample;
        // These two must agree with the new sample size. For stereo at 48,000 Hz the block shrinks
        // from 8 bytes to 4, and the rate from 384,000 bytes a second to 192,000.
        m_format->nBlockAlign = format.block_align;
        m_format->nAvgBytesPerSec = format.bytes_per_second;
        // An extensible format keeps its tag, which marks the longer structure, and names its
        // encoding in SubFormat. Its valid bits must not exceed the sample size, so 32 cannot stay
        // beside 16.
        if (WAVEFORMATEXTENSIBLE* extended = extensible()) {
            extended->Samples.wValidBitsPerSample = format.bits_per_sample;
            extended->SubFormat = sub_format_of(WAVE_FORMAT_PCM);
        } else {
            m_format->wFormatTag = WAVE_FORMAT_PCM;
        }
        // Loopback exists only in shared mode. The zero durations leave the buffer size to the
        // system. GetService() works only on an initialized client, so it comes second.
        return SUCCEEDED(m_client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_LOOPBACK, 0, 0,
                                              m_format, nullptr)) &&
               SUCCEEDED(m_client->GetService(IID_PPV_ARGS(&m_capture)));
    }

    // Assigns and returns at once; the destructor stops the client only if this succeeded.
    bool start() override { return m_started = SUCCEEDED(m_client->Start()); }

    std::optional<std::uint32_t> next_packet_size() override
    {
        UINT32 frames = 0;
        if (FAILED(m_capture->GetNextPacketSize(&frames)))
            return std::nullopt;
        // Loopback may deliver no packets while nothing plays, so 0 is an ordinary answer and not
        // a failure.
        return frames;
    }

    std::optional<capture_packet> get_packet() override
    {
        BYTE* data = nullptr;
        UINT32 frames = 0;
        DWORD flags = 0;
        // An empty buffer also counts as success, with 0 frames; the capture loop then makes no
        // callback.
        if (FAILED(m_capture->GetBuffer(&data, &frames, &flags, nullptr, nullptr)))
            return std::nullopt;
        // The cast relies on initialize() having asked for 16-bit samples.
        return capture_packet{reinterpret_cast<const short*>(data), frames};
    }

    // Must get the count that GetBuffer() gave, and come before the next GetBuffer().
    void release_packet(std::uint32_t frames) override { m_capture->ReleaseBuffer(frames); }
    std::uint32_t milliseconds() override { return timeGetTime(); }

private:
    WAVEFORMATEXTENSIBLE* extensible() const
    {
        // Needs the format from mix_format(). The longer structure begins with a WAVEFORMATEX, so
        // the cast holds once the tag says that the rest is there.
        return m_format->wFormatTag == WAVE_FORMAT_EXTENSIBLE
                   ? reinterpret_cast<WAVEFORMATEXTENSIBLE*>(m_format)
                   : nullptr;
    }

    IMMDevice* m_device = nullptr;
    IAudioClient* m_client = nullptr;
    IAudioCaptureClient* m_capture = nullptr;
    WAVEFORMATEX* m_format = nullptr;
    bool m_started = false;
};

} // namespace

std::unique_ptr<capture_backend> capture_backend::create()
{
    return std::make_unique<wasapi_backend>();
}
