/*
 * Holds the FFmpeg steps that the readers share: opening an input that can be cancelled, opening a
 * decoder for one of its streams, and turning decoded frames into RGB pictures. The first two
 * report failure with a null pointer, the last with a picture that has no pixels.
 */
#include "mediacore/backend/Ffmpeg.h"

#include <algorithm>

namespace media {

Owned<AVFormatContext> openInput(const std::string& url, const AVInputFormat* format, Options options,
                                 const std::atomic<bool>& cancelled, int flags)
{
    AVDictionary* dictionary = nullptr;
    for (const auto& [name, value] : options)
        av_dict_set(&dictionary, name, value, 0);

    AVFormatContext* context = avformat_alloc_context();
    context->flags |= flags;
    context->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&cancelled);
    // FFmpeg calls this during blocking work, and a nonzero answer makes it give up. The input
    // keeps the pointer, so later reads can be cancelled as well.
    context->interrupt_callback.callback = [](void* flag) -> int {
        return *static_cast<const std::atomic<bool>*>(flag);
    };
    // On failure this frees the context and leaves null.
    avformat_open_input(&context, url.c_str(), format, &dictionary);
    // Options that the input did not recognise are left in the dictionary and vanish here without
    // an error.
    av_dict_free(&dictionary);
    return Owned<AVFormatContext>(context);
}

Owned<AVCodecContext> openDecoder(const AVStream& stream)
{
    constexpr std::int64_t maxPixels = 8192 * 4352;

    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (!codec || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
        return nullptr;
    decoder->pkt_timebase = stream.time_base;
    // A damaged or huge stream could otherwise claim dimensions that take enormous amounts of
    // memory; larger frames are refused by the decoder.
    decoder->max_pixels = maxPixels;
    decoder->thread_count = 2;
    return avcodec_open2(decoder.get(), codec, nullptr) < 0 ? nullptr : std::move(decoder);
}

RgbConverter::RgbConverter(int maxWidth, int maxHeight) : m_maxWidth(maxWidth), m_maxHeight(maxHeight) {}

Picture RgbConverter::convert(const AVFrame& frame)
{
    if (frame.width <= 0 || frame.height <= 0)
        return {};
    const double pixelAspect = frame.sample_aspect_ratio.num > 0 ? av_q2d(frame.sample_aspect_ratio) : 1.0;
    const double trueWidth = frame.width * pixelAspect;
    // A 720x576 frame with pixels of 16:15 is truly 768 wide. Within 640x480 the scale is 0.833,
    // which gives 640x480. The 1.0 keeps small frames from being enlarged.
    const double scale =
        std::min({1.0, m_maxWidth / trueWidth, static_cast<double>(m_maxHeight) / frame.height});
    // With a width that is a multiple of four, receivers that expect packed rows and receivers that expect
    // aligned rows are both right.
    const int width = std::max(4, static_cast<int>(trueWidth * scale + 2) / 4 * 4);
    const int height = std::max(1, static_cast<int>(frame.height * scale + 0.5));

    // The call either reuses the old scaler or frees it and makes another, so ownership is
    // released to it and the result taken back.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                        static_cast<AVPixelFormat>(frame.format), width, height,
                                        AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return {};

    // The scaler's vector code may write a little beyond the last row.
    const int strides[4] = {width * 3};
    m_pixels.resize(static_cast<std::size_t>(strides[0] * height) + AV_INPUT_BUFFER_PADDING_SIZE);
    std::uint8_t* const planes[4] = {m_pixels.data()};
    sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return {m_pixels.data(), width, height, strides[0]};
}

} // namespace media
