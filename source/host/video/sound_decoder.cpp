/*
 * Turns the packets of one sound stream into 8-bit samples at `wave_rate`, gathered in a single
 * buffer. Packets go in through `add`; `finish` then empties the decoder and the resampler and
 * gives the buffer away, so it must come last and only once. The first usable frame fixes the
 * format and channel count.
 */
#include "host/video/sound_decoder.h"

#include "host/audio/wave_device.h"

#include <algorithm>

namespace qor::host {
namespace {

/// Limits on what a damaged header can make us produce.
constexpr int lowest_rate = 4000;
constexpr int highest_rate = 384000;
// Two hours of mono or one of stereo, at a byte for each sample. Checked before a packet is added,
// so the last one may go beyond it.
constexpr std::size_t most_bytes = std::size_t{wave_rate} * 2 * 60 * 60;

} // namespace

SoundDecoder::SoundDecoder(const AVStream& stream) : decoder_(ffmpeg::open_decoder(stream)) {}

void SoundDecoder::add(const AVPacket& packet)
{
    if (decoder_ && sound_.samples.size() < most_bytes && avcodec_send_packet(decoder_.get(), &packet) >= 0)
        collect_frames();
}

std::shared_ptr<const MovieSound> SoundDecoder::finish()
{
    // The decoder is drained before the resampler, because its last frames still have to pass
    // through that.
    if (decoder_ && avcodec_send_packet(decoder_.get(), nullptr) >= 0)
        collect_frames();
    if (resampler_)
        resample(nullptr, 0);
    return sound_.samples.empty() ? nullptr : std::make_shared<const MovieSound>(std::move(sound_));
}

void SoundDecoder::collect_frames()
{
    // Takes frames until none is ready, which also makes room for the next packet.
    while (avcodec_receive_frame(decoder_.get(), frame_.get()) >= 0) {
        if (!resampler_ && !start_resampler())
            continue;
        // The resampler reads its input by the format and channel count it was set up with, so
        // frames that differ in either are skipped.
        if (frame_->format == source_format_ && frame_->ch_layout.nb_channels == source_channels_)
            resample(const_cast<const std::uint8_t**>(frame_->extended_data), frame_->nb_samples);
    }
}

bool SoundDecoder::start_resampler()
{
    source_format_ = frame_->format;
    source_channels_ = frame_->ch_layout.nb_channels;
    if (source_channels_ < 1 || frame_->sample_rate < lowest_rate || frame_->sample_rate > highest_rate)
        return false;
    sound_.channels = std::min(source_channels_, 2);

    AVChannelLayout from{};
    AVChannelLayout to{};
    // Layouts are derived from the channel counts alone; more than two channels are mixed down to
    // stereo.
    av_channel_layout_default(&from, source_channels_);
    av_channel_layout_default(&to, sound_.channels);
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_U8, wave_rate, &from, static_cast<AVSampleFormat>(source_format_),
                        frame_->sample_rate, 0, nullptr);
    resampler_.reset(made);
    if (resampler_ && swr_init(resampler_.get()) < 0)
        resampler_.reset();
    return resampler_ != nullptr;
}

void SoundDecoder::resample(const std::uint8_t** input, int count)
{
    // An upper estimate for each channel, including what the resampler holds back. The buffer
    // grows by that much and is then cut to what was really made, or to its old size on failure.
    const int room = swr_get_out_samples(resampler_.get(), count);
    if (room <= 0)
        return;
    const std::size_t start = sound_.samples.size();
    sound_.samples.resize(start + static_cast<std::size_t>(room * sound_.channels));
    std::uint8_t* output = sound_.samples.data() + start;
    const int made = std::max(swr_convert(resampler_.get(), &output, room, input, count), 0);
    sound_.samples.resize(start + static_cast<std::size_t>(made * sound_.channels));
}

} // namespace qor::host
