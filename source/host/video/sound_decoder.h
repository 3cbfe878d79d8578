// Turns the packets of a movie's sound stream into samples for the wave device. Private to host/video.
#pragma once

#include "host/video/ffmpeg.h"
#include "host/video/movie_file.h"

namespace qor::host {

class SoundDecoder {
public:
    explicit SoundDecoder(const AVStream& stream);

    /// A damaged packet is passed over.
    void add(const AVPacket& packet);

    /// Null when nothing could be decoded.
    std::shared_ptr<const MovieSound> finish();

private:
    void collect_frames();
    bool start_resampler();
    void resample(const std::uint8_t** input, int count);

    ffmpeg::Decoder decoder_;
    ffmpeg::Frame frame_{av_frame_alloc()};
    ffmpeg::Resampler resampler_;
    int source_format_ = 0;
    int source_channels_ = 0;
    MovieSound sound_;
};

} // namespace qor::host
