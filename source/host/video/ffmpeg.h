// Owners for FFmpeg's objects. Private to the host.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace qor::host::ffmpeg {

struct Release {
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};

using Input = std::unique_ptr<AVFormatContext, Release>;
using Decoder = std::unique_ptr<AVCodecContext, Release>;
using Packet = std::unique_ptr<AVPacket, Release>;
using Frame = std::unique_ptr<AVFrame, Release>;
using Resampler = std::unique_ptr<SwrContext, Release>;
using Converter = std::unique_ptr<SwsContext, Release>;

/// Opens a local file, whatever its name looks like, as the named container, or as any when that is null.
Input open_input(const std::string& path, const char* container);

/// Null when there is none for the stream.
Decoder open_decoder(const AVStream& stream);

} // namespace qor::host::ffmpeg
