/*
 * Opens FFmpeg inputs and decoders straight into their owners, so that early returns release them;
 * a null owner means failure.
 */
#include "host/video/ffmpeg.h"

namespace qor::host::ffmpeg {

Input open_input(const std::string& path, const char* container)
{
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* input = nullptr;
    // The "file:" prefix keeps a colon in the name from being read as a protocol.
    avformat_open_input(&input, ("file:" + path).c_str(), container ? av_find_input_format(container) : nullptr,
                        nullptr);
    return Input(input);
}

Decoder open_decoder(const AVStream& stream)
{
    constexpr std::int64_t most_pixels = 4096 * 4096;

    const AVCodec* const codec = avcodec_find_decoder(stream.codecpar->codec_id);
    Decoder decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
        return nullptr;
    // Set before opening, so that it already holds when the codec starts.
    decoder->max_pixels = most_pixels;
    return avcodec_open2(decoder.get(), codec, nullptr) < 0 ? nullptr : std::move(decoder);
}

} // namespace qor::host::ffmpeg
