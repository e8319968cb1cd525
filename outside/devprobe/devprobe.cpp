/*
 * Lists the cameras, microphones and speakers that the media back end finds, and opens a chosen
 * camera or microphone to pass its frames or its loudness to a callback. Each create call copies
 * the device names into a new object, so name() keeps to that list whatever is plugged in later.
 * For capture, open() must succeed before start() has an effect, and the object then holds the
 * device until the next open() or its own deletion.
 */
#include "devprobe/devprobe.h"

#include "mediacore/Backend.h"
#include "mediacore/Sound.h"

#include <algorithm>

namespace {

bool continuesCharacter(char utf8Byte)
{
    return (static_cast<unsigned char>(utf8Byte) & 0xc0) == 0x80;
}

/// The part that the three kinds of test share.
template <typename Interface>
class DeviceList : public Interface
{
public:
    explicit DeviceList(std::vector<std::string> names) : m_names(std::move(names)) {}

    int count() override { return static_cast<int>(m_names.size()); }

    void name(int index, char* buffer, int size) override
    {
        if (!buffer || size <= 0)
            return;
        const std::string text =
            index >= 0 && index < count() ? m_names[static_cast<std::size_t>(index)] : "";
        // One byte is kept for the terminator, and a cut moves back to the start of a character:
        // "Caméra" has 7 bytes, so with a size of 5 the length starts at 4, inside the two-byte é,
        // and drops to 3, giving "Cam".
        std::size_t length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
        while (length > 0 && continuesCharacter(text[length]))
            --length;
        buffer[text.copy(buffer, length)] = '\0';
    }

private:
    std::vector<std::string> m_names;
};

template <typename Interface>
class CaptureTest final : public DeviceList<Interface>
{
public:
    using Opener = std::function<std::unique_ptr<media::Device>(int index)>;

    CaptureTest(std::vector<std::string> names, Opener opener)
        : DeviceList<Interface>(std::move(names)), m_opener(std::move(opener))
    {}

    int open(int index) override
    {
        m_device.reset(); // A camera can be open only once.
        // A failed open leaves null here, not the previous device, so start() then does nothing.
        m_device = m_opener(index);
        return m_device ? 0 : -1;
    }

    void start() override
    {
        if (m_device)
            m_device->start();
    }

private:
    Opener m_opener;
    // Declared after the opener, so it is destroyed first.
    std::unique_ptr<media::Device> m_device;
};

} // namespace

video_test* video_test::create(video_test_callback callback, void* user)
{
    media::Backend* backend = media::backend();
    if (!backend)
        return nullptr;
    const auto report = [callback, user](const media::Picture& frame) {
        if (callback)
            callback(user, const_cast<unsigned char*>(frame.rgb), frame.width, frame.height);
    };
    return new CaptureTest<video_test>(backend->cameras(),
                                       [=](int index) { return backend->openCamera(index, report); });
}

audio_test* audio_test::create(audio_test_callback callback, void* user)
{
    media::Backend* backend = media::backend();
    if (!backend)
        return nullptr;
    const auto report = [callback, user](const std::int16_t* samples, std::size_t count) {
        if (callback)
            callback(user, media::loudness(samples, count));
    };
    return new CaptureTest<audio_test>(backend->microphones(), [=](int index) {
        return backend->openMicrophone(index, media::roomSound, report);
    });
}

audio_playout_test* audio_playout_test::create()
{
    media::Backend* backend = media::backend();
    return backend ? new DeviceList<audio_playout_test>(backend->speakers()) : nullptr;
}
