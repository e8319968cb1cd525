// The entry of the loadable module: the back end made of SDL2 and FFmpeg.

#include "mediacore/backend/Cameras.h"
#include "mediacore/backend/ClipReader.h"
#include "mediacore/backend/MovieEncoder.h"
#include "mediacore/backend/SoundDevices.h"

#include "tovamedia_export.h"

extern "C" {
#include <libavdevice/avdevice.h>
}

namespace media {
namespace {

// Holds no state of its own and passes each request to the functions for cameras, sound devices,
// clips or movies. The indexes are positions in the lists that the first three methods return.
class Module final : public Backend
{
public:
    Module()
    {
        // FFmpeg's messages would put the addresses of files on the terminal.
        av_log_set_level(AV_LOG_QUIET);
        // Camera drivers are found by name only after this registration, so it has to come before
        // the first listing or opening of a camera.
        avdevice_register_all();
    }

    std::vector<std::string> cameras() override { return listCameras(); }
    std::vector<std::string> microphones() override { return listSoundDevices(SoundDirection::Capture); }
    std::vector<std::string> speakers() override { return listSoundDevices(SoundDirection::Playback); }

    std::unique_ptr<Device> openCamera(int index, PictureSink sink) override
    {
        return openCameraAt(index, std::move(sink));
    }

    std::unique_ptr<Device> openMicrophone(int index, PcmFormat format, SoundSink sink) override
    {
        return openSoundDevice(SoundDirection::Capture, index, format, std::move(sink));
    }

    std::unique_ptr<Device> openSpeaker(int index, PcmFormat format, SoundSource source) override
    {
        return openSoundDevice(SoundDirection::Playback, index, format, std::move(source));
    }

    std::unique_ptr<Resampler> createResampler(PcmFormat from, PcmFormat to) override
    {
        return createSoundResampler(from, to);
    }

    std::unique_ptr<Clip> openClip(const std::string& source, PcmFormat sound,
                                   const std::atomic<bool>& cancelled) override
    {
        return openClipReader(source, sound, cancelled);
    }

    std::unique_ptr<MovieWriter> createMovie(const std::string& path, const MovieFormat& format) override
    {
        return createMovieEncoder(path, format);
    }
};

} // namespace
} // namespace media

// C linkage keeps the name unmangled, so that a loader can look it up by this very name.
extern "C" TOVAMEDIA_EXPORT media::Backend* tovaMediaBackend()
{
    // Built at the first call, once even if several threads call together, and shared by all
    // callers. It is a static object, so callers must not delete what they get.
    static media::Module module;
    return &module;
}
