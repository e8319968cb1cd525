#include "mediacore/backend/ClipReader.h"

#include "mediacore/backend/Ffmpeg.h"

extern "C" {
#include <libavutil/avstring.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <deque>

namespace media {
namespace {

constexpr int widthLimit = 1920;
constexpr int heightLimit = 1080;

/// How much of one track is kept while looking for the next packet of the other, which may have ended.
constexpr int maxWaitingBytes = 16 << 20;
constexpr std::size_t maxWaitingPackets = 500;

/// Files that hold their own content. Scripts and lists, which FFmpeg can also "play", would open other
/// files.
constexpr char containers[] = "mov,matroska,avi,flv,asf,mpeg,mpegts,rm,ogg,mp3,wav,flac,aac,ac3,amr,ape,aiff";

Owned<AVFormatContext> openSource(const std::string& source, const std::atomic<bool>& cancelled)
{
    const bool isRemote =
        av_stristart(source.c_str(), "http://", nullptr) || av_stristart(source.c_str(), "https://", nullptr);
    if (!isRemote) {
        // The prefix makes the rest a path, whichever protocol it seems to name.
        return openInput("file:" + source, nullptr,
                         {{"protocol_whitelist", "file"}, {"format_whitelist", containers}}, cancelled);
    }

    const std::string formats = containers + std::string(",hls");
    return openInput(source, nullptr,
                     {{"protocol_whitelist", "http,https,tcp,tls,crypto"},
                      {"format_whitelist", formats.c_str()},
                      {"tls_verify", "1"},
                      {"reconnect", "1"}, // A server hangs up on a long pause.
                      {"reconnect_delay_max", "4"},
                      {"rw_timeout", "30000000"}},
                     cancelled);
}

/// Converts decoded sound, whose format may change in the middle of a file, to one PCM format.
class PcmConverter
{
public:
    explicit PcmConverter(PcmFormat format) : m_format(format) {}
    ~PcmConverter() { swr_free(&m_context); }
    PcmConverter(const PcmConverter&) = delete;
    PcmConverter& operator=(const PcmConverter&) = delete;

    Samples convert(AVFrame& frame)
    {
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);

        const Owned<AVFrame> pcm(av_frame_alloc());
        pcm->format = AV_SAMPLE_FMT_S16;
        pcm->sample_rate = m_format.rate;
        av_channel_layout_default(&pcm->ch_layout, m_format.channels);
        if (swr_convert_frame(m_context, pcm.get(), &frame) < 0) {
            swr_close(m_context); // A closed context configures itself anew.
            if (swr_convert_frame(m_context, pcm.get(), &frame) < 0)
                return {};
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(pcm->data[0]);
        return Samples(samples, samples + pcm->nb_samples * m_format.channels);
    }

private:
    PcmFormat m_format;
    SwrContext* m_context = swr_alloc();
};

/// The pictures or the sound of a file: packets that were read ahead, and the next decoded frame.
struct Track {
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> decoder;
    std::deque<Owned<AVPacket>> packets;
    int packetBytes = 0;
    Owned<AVFrame> frame{av_frame_alloc()};
    bool hasFrame = false;
    double time = 0;

    bool isFull() const { return packetBytes > maxWaitingBytes || packets.size() > maxWaitingPackets; }

    void push(Owned<AVPacket> packet)
    {
        packetBytes += packet->size;
        packets.push_back(std::move(packet));
    }

    /// A damaged packet is skipped.
    void decodeOldestPacket()
    {
        avcodec_send_packet(decoder.get(), packets.front().get());
        packetBytes -= packets.front()->size;
        packets.pop_front();
    }

    void flush()
    {
        if (decoder)
            avcodec_flush_buffers(decoder.get());
        packets.clear();
        packetBytes = 0;
        hasFrame = false;
    }
};

class ClipReader final : public Clip
{
public:
    ClipReader(Owned<AVFormatContext> input, PcmFormat sound, const std::atomic<bool>& cancelled)
        : m_input(std::move(input)), m_cancelled(cancelled), m_toPcm(sound)
    {
        openTrack(m_pictures, AVMEDIA_TYPE_VIDEO);
        openTrack(m_sound, AVMEDIA_TYPE_AUDIO);
    }

    bool hasTrack() const { return m_pictures.decoder || m_sound.decoder; }

    double duration() const override { return m_input->duration > 0 ? toSeconds(m_input->duration) : 0; }

    std::optional<double> nextPictureTime() override { return nextTime(m_pictures, m_sound); }
    std::optional<double> nextSoundTime() override { return nextTime(m_sound, m_pictures); }

    Picture takePicture() override
    {
        return std::exchange(m_pictures.hasFrame, false) ? m_toRgb.convert(*m_pictures.frame) : Picture{};
    }

    void skipPicture() override { m_pictures.hasFrame = false; }

    Samples takeSound() override
    {
        return std::exchange(m_sound.hasFrame, false) ? m_toPcm.convert(*m_sound.frame) : Samples{};
    }

    bool seek(double seconds) override
    {
        const std::int64_t target = startTime() + static_cast<std::int64_t>(seconds * AV_TIME_BASE);
        if (duration() <= 0 || av_seek_frame(m_input.get(), -1, target, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        m_pictures.flush();
        m_sound.flush();
        m_atEnd = false;
        m_skipBefore = seconds; // The file could only go to the key frame before.
        return true;
    }

private:
    static double toSeconds(std::int64_t fileTime) { return static_cast<double>(fileTime) / AV_TIME_BASE; }

    std::int64_t startTime() const { return m_input->start_time == AV_NOPTS_VALUE ? 0 : m_input->start_time; }

    void openTrack(Track& track, AVMediaType type)
    {
        const int index = av_find_best_stream(m_input.get(), type, -1, -1, nullptr, 0);
        // The cover of a song is not a video.
        if (index < 0 || (m_input->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return;
        track.stream = m_input->streams[index];
        track.decoder = openDecoder(*track.stream);
    }

    std::optional<double> nextTime(Track& track, Track& other)
    {
        while (track.decoder && !track.hasFrame && !m_cancelled) {
            if (decodeStep(track))
                continue;
            if (m_atEnd || (other.isFull() && other.hasFrame))
                break;
            if (other.isFull())
                decodeStep(other); // It is still skipping to the place of a seek, or between two frames.
            else
                readPacket();
        }
        return track.hasFrame ? std::optional(track.time) : std::nullopt;
    }

    /// False when the track needs another packet, or has ended.
    bool decodeStep(Track& track)
    {
        const int result = avcodec_receive_frame(track.decoder.get(), track.frame.get());
        if (result == 0) {
            const std::int64_t stamp = track.frame->best_effort_timestamp;
            if (stamp != AV_NOPTS_VALUE)
                track.time =
                    static_cast<double>(stamp) * av_q2d(track.stream->time_base) - toSeconds(startTime());
            track.hasFrame = track.time >= m_skipBefore;
            return true;
        }
        if (!track.packets.empty()) {
            track.decodeOldestPacket();
            return true;
        }
        // The empty packet makes the decoder give up the frames that it holds back; it takes only one.
        return m_atEnd && avcodec_send_packet(track.decoder.get(), nullptr) == 0;
    }

    void readPacket()
    {
        Owned<AVPacket> packet(av_packet_alloc());
        if (av_read_frame(m_input.get(), packet.get()) < 0) {
            m_atEnd = true;
            return;
        }
        for (Track* track : {&m_pictures, &m_sound}) {
            if (track->decoder && track->stream->index == packet->stream_index)
                return track->push(std::move(packet));
        }
    }

    Owned<AVFormatContext> m_input;
    const std::atomic<bool>& m_cancelled;
    Track m_pictures;
    Track m_sound;
    bool m_atEnd = false;
    double m_skipBefore = -1;
    RgbConverter m_toRgb{widthLimit, heightLimit};
    PcmConverter m_toPcm;
};

} // namespace

std::unique_ptr<Clip> openClipReader(const std::string& source, PcmFormat sound,
                                     const std::atomic<bool>& cancelled)
{
    auto input = openSource(source, cancelled);
    if (!input || avformat_find_stream_info(input.get(), nullptr) < 0)
        return nullptr;
    auto reader = std::make_unique<ClipReader>(std::move(input), sound, cancelled);
    return reader->hasTrack() ? std::move(reader) : nullptr;
}

} // namespace media
