#pragma once

// What the media stand-ins need of SDL2 and FFmpeg. The implementation is a module of its own (backend/),
// because loading those libraries would more than double the start-up time and memory of the client.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

/// Interleaved signed 16-bit sound.
using Samples = std::vector<std::int16_t>;

struct PcmFormat {
    int rate = 0;
    int channels = 0;

    /// How many samples, of all channels together, last that long.
    constexpr std::size_t samplesIn(int milliseconds) const
    {
        return static_cast<std::size_t>(std::int64_t{rate} * milliseconds / 1000 * channels);
    }
    constexpr bool operator!=(PcmFormat other) const
    {
        return rate != other.rate || channels != other.channels;
    }
};

/// A view of somebody else's RGB888 pixels.
struct Picture {
    const std::uint8_t* rgb = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
};

using PictureSink = std::function<void(const Picture&)>;
using SoundSink = std::function<void(const std::int16_t* samples, std::size_t count)>;
/// Fills all `count` samples.
using SoundSource = std::function<void(std::int16_t* samples, std::size_t count)>;

/// An open camera, microphone or speaker. From `start` on it calls back on a thread of its own, until it is
/// destroyed; so it must not be destroyed from its callback.
class Device
{
public:
    virtual ~Device() = default;
    virtual void start() = 0;
};

/// Converts one continuous stream of sound to another rate and channel count.
class Resampler
{
public:
    virtual ~Resampler() = default;
    virtual Samples convert(const std::int16_t* samples, std::size_t count) = 0;
};

/// Decodes a media file. Its pictures and its sound are two queues, each in order of time; times are seconds
/// from the start. Calls may block on the network.
class Clip
{
public:
    virtual ~Clip() = default;
    /// 0 when the file does not say.
    virtual double duration() const = 0;

    /// No value when no picture is in reach. When both queues say so, the file has ended.
    virtual std::optional<double> nextPictureTime() = 0;
    virtual std::optional<double> nextSoundTime() = 0;

    /// Valid until the next call. The width is a multiple of four and the rows are packed.
    virtual Picture takePicture() = 0;
    virtual void skipPicture() = 0;
    virtual Samples takeSound() = 0;

    virtual bool seek(double seconds) = 0;
};

struct MovieFormat {
    PcmFormat sound;
    /// 0 for a file without pictures.
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
};

/// Encodes a file whose kind its suffix gives (".mp4", ".mp3"). Pictures and sound each simply follow on.
class MovieWriter
{
public:
    virtual ~MovieWriter() = default;
    /// The next frame; the picture must have the movie's size.
    virtual void addPicture(const Picture& picture) = 0;
    virtual void addSound(const Samples& samples) = 0;
    /// True when the whole file was written.
    virtual bool finish() = 0;
};

/// Safe to use from any thread. Names and paths are UTF-8; what cannot be opened is null.
class Backend
{
public:
    /// Devices are opened by their position in these lists. The system's default sound devices come first.
    virtual std::vector<std::string> cameras() = 0;
    virtual std::vector<std::string> microphones() = 0;
    virtual std::vector<std::string> speakers() = 0;

    /// The frames' width is a multiple of four and their rows are packed.
    virtual std::unique_ptr<Device> openCamera(int index, PictureSink sink) = 0;
    virtual std::unique_ptr<Device> openMicrophone(int index, PcmFormat format, SoundSink sink) = 0;
    virtual std::unique_ptr<Device> openSpeaker(int index, PcmFormat format, SoundSource source) = 0;

    virtual std::unique_ptr<Resampler> createResampler(PcmFormat from, PcmFormat to) = 0;

    /// `source` is a path or an http(s) address. Setting `cancelled`, which must outlive the clip, makes
    /// every blocked call return.
    virtual std::unique_ptr<Clip> openClip(const std::string& source, PcmFormat sound,
                                           const std::atomic<bool>& cancelled) = 0;
    virtual std::unique_ptr<MovieWriter> createMovie(const std::string& path, const MovieFormat& format) = 0;

protected:
    ~Backend() = default;
};

constexpr int defaultDevice = 0;

/// Loads the module beside the program on first use and keeps it. Null when it cannot be loaded.
Backend* backend();

} // namespace media
