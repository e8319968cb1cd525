/*
 * Writes a movie file from RGB pictures and interleaved 16-bit sound. `open` sets up the encoders
 * and writes the header, the add methods encode and write as data comes in, and `finish` drains
 * the encoders and completes the file. Both tracks go through `encode`, which gives the packets to
 * the muxer. An error on the way does not stop the calls but is kept in `m_failed`, and `finish`
 * reports it.
 */
#include "mediacore/backend/MovieEncoder.h"

#include "mediacore/backend/Ffmpeg.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>

namespace media {
namespace {

constexpr int soundBitsPerChannel = 64000;
constexpr int keyFrameSeconds = 5;

struct OutputDeleter {
    void operator()(AVFormatContext* output) const
    {
        // After `finish` has closed the file the pointer is null and this does nothing; it matters
        // for a movie that is abandoned early.
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};

struct Encoder {
    Owned<AVCodecContext> codec;
    AVStream* stream = nullptr;
    Owned<AVFrame> frame{av_frame_alloc()};
    // Counted in the codec's time base: pictures for video, samples per channel for sound.
    std::int64_t nextStamp = 0;
};

class MovieEncoder final : public MovieWriter
{
public:
    explicit MovieEncoder(const MovieFormat& format) : m_format(format) {}

    bool open(const std::string& path)
    {
        const std::string url = "file:" + path;
        AVFormatContext* output = nullptr;
        // The container is guessed from the ending of the file name, and with it the codecs that
        // are looked up below.
        avformat_alloc_output_context2(&output, nullptr, nullptr, url.c_str());
        m_output.reset(output);
        // A width of 0 makes a movie with sound alone. The streams must exist before the header is
        // written, as it describes them.
        if (!m_output || (m_format.width > 0 && !openVideo()) || !openSound())
            return false;
        // With its index in front, an MP4 file plays while it is being downloaded.
        av_opt_set(output->priv_data, "movflags", "faststart", 0);
        return avio_open(&output->pb, url.c_str(), AVIO_FLAG_WRITE) >= 0 &&
               avformat_write_header(output, nullptr) >= 0;
    }

    void addPicture(const Picture& picture) override
    {
        AVFrame* frame = m_video.frame.get();
        // Without a video track there is no scaler, so a picture counts as a failure there. The
        // encoder may still refer to the frame's last buffer, and making it writable then gives
        // the frame a copy of its own.
        if (!m_scaler || picture.width != m_format.width || picture.height != m_format.height ||
            av_frame_make_writable(frame) < 0) {
            m_failed = true;
            return;
        }
        const std::uint8_t* const planes[4] = {picture.rgb};
        const int strides[4] = {picture.bytesPerLine};
        sws_scale(m_scaler.get(), planes, strides, 0, picture.height, frame->data, frame->linesize);
        // Time is counted in pictures, not measured: at 15 frames per second, picture 30 is shown
        // at 2 s, whenever it was added.
        frame->pts = m_video.nextStamp++;
        encode(m_video, frame);
    }

    void addSound(const Samples& samples) override
    {
        m_waitingSound.insert(m_waitingSound.end(), samples.begin(), samples.end());
        auto next = m_waitingSound.cbegin();
        // Encoders take frames of a fixed size. With 1024 samples in stereo a frame is 2048
        // values, so 5000 waiting values give two frames and leave 904 for the next call.
        for (; m_waitingSound.cend() - next >= samplesPerFrame(); next += samplesPerFrame())
            encodeSoundFrame(&*next);
        m_waitingSound.erase(m_waitingSound.cbegin(), next);
    }

    bool finish() override
    {
        // Fills the last frame up with silence: 904 waiting values get 1144 zeros. Less than one
        // frame ever waits between calls, so the difference stays positive.
        if (!m_waitingSound.empty())
            addSound(Samples(static_cast<std::size_t>(samplesPerFrame()) - m_waitingSound.size()));
        if (m_video.codec)
            encode(m_video, nullptr);
        encode(m_sound, nullptr);
        // The trailer needs the file open and all packets written. Closing is checked as well,
        // since buffered data may fail to reach the disk only then.
        return av_write_trailer(m_output.get()) >= 0 && avio_closep(&m_output->pb) >= 0 && !m_failed;
    }

private:
    int samplesPerFrame() const { return m_sound.codec->frame_size * m_format.sound.channels; }

    bool openVideo()
    {
        // H.264 where FFmpeg was built with it, else MPEG-4.
        const AVCodec* codec = avcodec_find_encoder(m_output->oformat->video_codec);
        if (!codec)
            return false;
        m_video.codec.reset(avcodec_alloc_context3(codec));
        AVCodecContext& context = *m_video.codec;
        AVFrame& frame = *m_video.frame;
        context.width = frame.width = m_format.width;
        context.height = frame.height = m_format.height;
        frame.format = context.pix_fmt = AV_PIX_FMT_YUV420P;
        context.time_base = {1, m_format.framesPerSecond};
        // At 15 frames per second this is a key frame at least every 75 pictures, which bounds how
        // far a player has to decode after a seek.
        context.gop_size = keyFrameSeconds * m_format.framesPerSecond;
        // An encoder that lacks these options merely returns an error, which is ignored.
        av_opt_set(context.priv_data, "preset", "veryfast", 0);
        av_opt_set(context.priv_data, "tune", "zerolatency", 0);

        m_scaler.reset(sws_getContext(frame.width, frame.height, AV_PIX_FMT_RGB24, frame.width, frame.height,
                                      context.pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
        return m_scaler && addStream(m_video) && av_frame_get_buffer(&frame, 0) >= 0;
    }

    bool openSound()
    {
        const AVCodec* codec = avcodec_find_encoder(m_output->oformat->audio_codec);
        if (!codec)
            return false;
        m_sound.codec.reset(avcodec_alloc_context3(codec));
        AVCodecContext& context = *m_sound.codec;
        AVFrame& frame = *m_sound.frame;
        context.sample_rate = frame.sample_rate = m_format.sound.rate;
        frame.format = context.sample_fmt = AV_SAMPLE_FMT_FLTP; // What both AAC and MP3 take.
        av_channel_layout_default(&context.ch_layout, m_format.sound.channels);
        av_channel_layout_default(&frame.ch_layout, m_format.sound.channels);
        context.time_base = {1, m_format.sound.rate};
        context.bit_rate = soundBitsPerChannel * m_format.sound.channels;
        if (!addStream(m_sound))
            return false;
        // The encoder sets its frame size when it is opened in `addStream`, so the buffer can be
        // allocated only afterwards.
        frame.nb_samples = context.frame_size;
        return av_frame_get_buffer(&frame, 0) >= 0;
    }

    bool addStream(Encoder& encoder)
    {
        // The flag has to be set before the codec is opened, for it to put its headers in the
        // stream's parameters instead of in the packets.
        if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
            encoder.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        encoder.stream = avformat_new_stream(m_output.get(), nullptr);
        if (!encoder.stream || avcodec_open2(encoder.codec.get(), nullptr, nullptr) < 0)
            return false;
        encoder.stream->time_base = encoder.codec->time_base;
        return avcodec_parameters_from_context(encoder.stream->codecpar, encoder.codec.get()) >= 0;
    }

    void encodeSoundFrame(const std::int16_t* samples)
    {
        AVFrame* frame = m_sound.frame.get();
        if (av_frame_make_writable(frame) < 0) {
            m_failed = true;
            return;
        }
        const int channels = m_format.sound.channels;
        for (int channel = 0; channel < channels; ++channel) {
            auto* plane = reinterpret_cast<float*>(frame->data[channel]);
            // Splits interleaved samples into one plane per channel, scaled to -1.0 up to just
            // below 1.0. In stereo, value 3 of channel 1 comes from `samples[7]`.
            for (int i = 0; i < frame->nb_samples; ++i)
                plane[i] = samples[i * channels + channel] / 32768.0F;
        }
        frame->pts = m_sound.nextStamp;
        m_sound.nextStamp += frame->nb_samples;
        encode(m_sound, frame);
    }

    /// A null frame ends the stream.
    void encode(Encoder& encoder, const AVFrame* frame)
    {
        m_failed |= avcodec_send_frame(encoder.codec.get(), frame) < 0;
        // One frame may yield no packet or several. Taking all of them each time leaves the
        // encoder ready for the next frame.
        while (avcodec_receive_packet(encoder.codec.get(), m_packet.get()) == 0) {
            if (&encoder == &m_video)
                m_packet->duration = 1; // Else the last frame would not count.
            // Writing the header may have changed the stream's time base. With 1/15 for the codec
            // and 1/15360 for the stream, stamp 3 becomes 3072. The duration is scaled along, so
            // it must be set before.
            av_packet_rescale_ts(m_packet.get(), encoder.codec->time_base, encoder.stream->time_base);
            m_packet->stream_index = encoder.stream->index;
            // The muxer takes over the packet's data and leaves it blank, ready for the next
            // round. It also orders the packets of both tracks by time.
            m_failed |= av_interleaved_write_frame(m_output.get(), m_packet.get()) < 0;
        }
    }

    const MovieFormat m_format;
    std::unique_ptr<AVFormatContext, OutputDeleter> m_output;
    Encoder m_video;
    Encoder m_sound;
    Owned<SwsContext> m_scaler;
    Owned<AVPacket> m_packet{av_packet_alloc()};
    Samples m_waitingSound;
    bool m_failed = false;
};

} // namespace

std::unique_ptr<MovieWriter> createMovieEncoder(const std::string& path, const MovieFormat& format)
{
    auto encoder = std::make_unique<MovieEncoder>(format);
    return encoder->open(path) ? std::move(encoder) : nullptr;
}

} // namespace media
