#pragma once

// Owning pointers for FFmpeg's objects, and the steps that cameras, clips and movies share.

#include "mediacore/Backend.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <initializer_list>
#include <utility>

namespace media {

struct FfmpegDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <typename T>
using Owned = std::unique_ptr<T, FfmpegDeleter>;

using Options = std::initializer_list<std::pair<const char*, const char*>>;

/// `format` may be null, to tell it from the content. `cancelled` must outlive the input.
Owned<AVFormatContext> openInput(const std::string& url, const AVInputFormat* format, Options options,
                                 const std::atomic<bool>& cancelled, int flags = 0);

Owned<AVCodecContext> openDecoder(const AVStream& stream);

/// Turns decoded frames into RGB pictures in their true proportions, no larger than a limit.
class RgbConverter
{
public:
    RgbConverter(int maxWidth, int maxHeight);

    /// Valid until the next call; without pixels when the frame cannot be converted.
    Picture convert(const AVFrame& frame);

private:
    int m_maxWidth;
    int m_maxHeight;
    Owned<SwsContext> m_scaler;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace media
