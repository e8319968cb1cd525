#include "platform/Volume.h"

#include <windows.h>

#include <audioclient.h>
#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <wrl/client.h>

namespace platform {
namespace {

using Microsoft::WRL::ComPtr;

constexpr GUID noEventContext{};

/// Keeps COM ready on this thread. On the GUI thread, which has its apartment already, it only nests.
class ComScope
{
public:
    ComScope() = default;
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

    ~ComScope()
    {
        if (m_entered)
            CoUninitialize();
    }

private:
    const bool m_entered = SUCCEEDED(CoInitialize(nullptr));
};

template <typename Interface>
bool activate(IMMDevice& device, ComPtr<Interface>& result)
{
    return SUCCEEDED(device.Activate(__uuidof(Interface), CLSCTX_ALL, nullptr,
                                     reinterpret_cast<void**>(result.GetAddressOf())));
}

/// Hands the default output's volume control to `use`, which returns an HRESULT. False when any step fails.
template <typename Use>
bool withVolumeControl(Use use)
{
    const ComScope com;
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDevice> output;
    ComPtr<IAudioEndpointVolume> control;
    ComPtr<IAudioClient> client; // an output that gives none cannot play, and counts as missing
    return SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                      IID_PPV_ARGS(enumerator.GetAddressOf()))) &&
           SUCCEEDED(enumerator->GetDefaultAudioEndpoint(eRender, eMultimedia, output.GetAddressOf())) &&
           activate(*output.Get(), control) && activate(*output.Get(), client) &&
           SUCCEEDED(use(*control.Get()));
}

} // namespace

std::optional<float> masterVolume()
{
    float volume = 0.0F;
    const auto read = [&](IAudioEndpointVolume& control) {
        return control.GetMasterVolumeLevelScalar(&volume);
    };
    return withVolumeControl(read) ? std::optional(volume) : std::nullopt;
}

bool setMasterVolume(float volume)
{
    return withVolumeControl([&](IAudioEndpointVolume& control) {
        return control.SetMasterVolumeLevelScalar(volume, &noEventContext);
    });
}

std::optional<bool> isMuted()
{
    BOOL muted = FALSE;
    const auto read = [&](IAudioEndpointVolume& control) { return control.GetMute(&muted); };
    return withVolumeControl(read) ? std::optional(muted != FALSE) : std::nullopt;
}

bool setMuted(bool muted)
{
    return withVolumeControl(
        [&](IAudioEndpointVolume& control) { return control.SetMute(muted, &noEventContext); });
}

} // namespace platform
