/*
 * Lists the cameras of the system and the generated ones, and captures from a chosen one on a
 * thread of its own. Listing and opening both go through `findCameras`, so that a position means
 * the same in both. An opened camera reads packets, decodes them, drops the frames above about 15
 * per second and hands the rest as RGB pictures to the sink, on the capture thread.
 */
#include "mediacore/backend/Cameras.h"

#include "mediacore/backend/Ffmpeg.h"
#include "mediacore/backend/TestPattern.h"

extern "C" {
#include <libavdevice/avdevice.h>
}

#include <algorithm>
#include <chrono>
#include <thread>

namespace media {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int widthLimit = 640;
constexpr int heightLimit = 480;
constexpr auto frameInterval = std::chrono::microseconds(1s) / 15;

struct CameraSource {
    std::string name;
    const AVInputFormat* driver = nullptr;
    std::string url;
    /// A generated picture comes as fast as it is read.
    bool isGenerated = false;
};

// A device that names no media types is taken to offer video, since a driver need not report them.
bool offersVideo(const AVDeviceInfo& device)
{
    const AVMediaType* const first = device.media_types;
    const AVMediaType* const last = first + device.nb_media_types;
    return first == last || std::find(first, last, AVMEDIA_TYPE_VIDEO) != last;
}

std::vector<CameraSource> findCameras()
{
    // An FFmpeg has the one that belongs to its operating system.
    constexpr struct {
        const char* name;
        const char* urlPrefix;
    } drivers[] = {{"v4l2", ""}, {"dshow", "video="}};

    std::vector<CameraSource> cameras;
    for (const auto& [driverName, urlPrefix] : drivers) {
        const AVInputFormat* driver = av_find_input_format(driverName);
        AVDeviceInfoList* list = nullptr;
        if (!driver || avdevice_list_input_sources(driver, nullptr, nullptr, &list) < 0)
            continue;
        // Sorting starts here, so that each driver's cameras are ordered among themselves and stay
        // behind those of the driver before.
        const auto first = static_cast<std::ptrdiff_t>(cameras.size());
        for (int i = 0; i < list->nb_devices; ++i) {
            const AVDeviceInfo& device = *list->devices[i];
            if (offersVideo(device))
                cameras.push_back(
                    {device.device_description, driver, urlPrefix + std::string(device.device_name)});
        }
        avdevice_free_list_devices(&list);
        // Choices are stored by position, so the order must not depend on how the system happens to list.
        std::sort(cameras.begin() + first, cameras.end(),
                  [](const CameraSource& a, const CameraSource& b) { return a.url < b.url; });
    }

    const AVInputFormat* generator = av_find_input_format("lavfi");
    for (int i = 0; generator && i < testCameraCount(); ++i)
        cameras.push_back({"测试摄像头 " + std::to_string(i + 1), generator, testPatternGraph(i), true});
    return cameras;
}

class Camera final : public Device
{
public:
    explicit Camera(PictureSink sink) : m_sink(std::move(sink)) {}

    ~Camera() override
    {
        // The flag ends the loop and, through the interrupt callback that `openInput` sets, also a
        // read that blocks. The join comes before the members that the thread uses are destroyed.
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    bool open(const CameraSource& source)
    {
        m_isGenerated = source.isGenerated;
        // Non-blocking reads return EAGAIN when no frame is ready, which lets `capture` look at
        // the stop flag between tries.
        m_input = openInput(source.url, source.driver, {{"video_size", "640x480"}}, m_stopping,
                            AVFMT_FLAG_NONBLOCK);
        if (!m_input) // Not every camera offers that size.
            m_input = openInput(source.url, source.driver, {}, m_stopping, AVFMT_FLAG_NONBLOCK);
        if (m_input && m_input->nb_streams > 0)
            m_decoder = openDecoder(*m_input->streams[0]);
        return m_decoder != nullptr;
    }

    void start() override
    {
        // A second call does nothing, even after the capture has ended, because a finished thread
        // stays joinable until it is joined.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { capture(); });
    }

private:
    /// Ends quietly when the camera is unplugged.
    void capture()
    {
        const Owned<AVPacket> packet(av_packet_alloc());
        auto due = Clock::now();
        while (!m_stopping) {
            // Without this sleep the generator would be read, and decoded, as fast as the
            // processor allows.
            if (m_isGenerated)
                std::this_thread::sleep_until(due);
            const int result = av_read_frame(m_input.get(), packet.get());
            if (result == AVERROR(EAGAIN)) {
                std::this_thread::sleep_for(5ms);
                continue;
            }
            if (result < 0)
                return;

            // A faster camera is thinned out; the slack keeps one of just this rate from losing frames.
            const auto now = Clock::now();
            // At 30 frames per second they come at 0, 33, 67 and 100 ms. The first sets `due` to
            // 67, so 33 is too early (below 50), 67 is taken and moves `due` to 133, and 100 is
            // dropped again.
            const bool isWanted = now >= due - frameInterval / 4;
            // After a stall `due` jumps to the present instead of letting a burst through to catch
            // up.
            if (isWanted)
                due = std::max(due + frameInterval, now);
            // Unwanted packets are decoded too, because later frames may be built on them; only
            // the conversion and the sink are spared.
            decode(*packet, isWanted);
            av_packet_unref(packet.get());
        }
    }

    void decode(const AVPacket& packet, bool isWanted)
    {
        avcodec_send_packet(m_decoder.get(), &packet);
        while (avcodec_receive_frame(m_decoder.get(), m_frame.get()) == 0) {
            const Picture picture = isWanted ? m_converter.convert(*m_frame) : Picture{};
            // The pixels belong to the converter and last until its next call, so the sink has to
            // use or copy them before it returns.
            if (picture.rgb)
                m_sink(picture);
        }
    }

    PictureSink m_sink;
    std::atomic<bool> m_stopping{false};
    bool m_isGenerated = false;
    Owned<AVFormatContext> m_input;
    Owned<AVCodecContext> m_decoder;
    Owned<AVFrame> m_frame{av_frame_alloc()};
    RgbConverter m_converter{widthLimit, heightLimit};
    std::thread m_thread;
};

} // namespace

std::vector<std::string> listCameras()
{
    std::vector<std::string> names;
    for (const CameraSource& camera : findCameras())
        names.push_back(camera.name);
    return names;
}

std::unique_ptr<Device> openCameraAt(int index, PictureSink sink)
{
    // The list is made anew, so the index refers to the cameras present now, and one that is out
    // of range gives null.
    const auto cameras = findCameras();
    if (index < 0 || index >= static_cast<int>(cameras.size()))
        return nullptr;
    auto camera = std::make_unique<Camera>(std::move(sink));
    return camera->open(cameras[static_cast<std::size_t>(index)]) ? std::move(camera) : nullptr;
}

} // namespace media
