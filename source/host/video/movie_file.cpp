/*
 * Opening a movie reads its packets into a `State`: video packets are numbered and stored, while
 * sound is decoded on the way. `decode` then finds the packet for a frame number, restarts the
 * decoder at a key frame if it must, and runs it forward to that packet. `picture` turns the
 * result into something drawable. The `sent` and `received` counters tie the decoder's progress to
 * places in the stored list, so whatever moves the decoder must keep them in step.
 */
#include "host/video/movie_file.h"

#include "base/files.h"
#include "base/paths.h"
#include "host/system/os_file.h"
#include "host/video/ffmpeg.h"
#include "host/video/sound_decoder.h"

#include <algorithm>
#include <cstring>

namespace qor::host {
namespace {

/// Hours of film; more can only come from a damaged file.
constexpr std::int64_t most_frames = 1'000'000;

struct StoredFrame {
    int number = 0;
    ffmpeg::Packet packet;
};

AVStream* first_stream(const AVFormatContext& input, AVMediaType type)
{
    const std::span streams(input.streams, input.nb_streams);
    const auto found = std::ranges::find(streams, type, [](AVStream* stream) { return stream->codecpar->codec_type; });
    return found == streams.end() ? nullptr : *found;
}

/// FFmpeg quietly makes up a frame rate for a stream that states none, so the stream's header is looked at here.
bool states_zero_rate(std::string_view path)
{
    constexpr std::size_t header_room = 64 * 1024;
    constexpr std::size_t scale_offset = 28;

    Bytes header(header_room);
    const int file = open_file(path, FileAccess::Read);
    header.resize(read_from_file(file, header.data(), header.size()).value_or(0));
    close_file(file);

    const std::string_view text = text_of(header);
    // Looks at the stream headers in turn until one is for video. The type follows the tag and a
    // 4-byte size, hence the 8. If none turns up within the room read, the rate is not held to be
    // zero.
    for (std::size_t at = text.find("strh"); at != std::string_view::npos; at = text.find("strh", at + 1)) {
        if (at + scale_offset > text.size() || text.substr(at + 8, 4) != "vids")
            continue;
        ByteReader reader(ByteSpan(header).subspan(at + scale_offset));
        const auto scale = reader.read<std::uint32_t>();
        const auto rate = reader.read<std::uint32_t>();
        return scale == 0 || rate == 0;
    }
    return false;
}

ColorTable colors_of(const AVFrame& frame)
{
    std::array<std::uint32_t, palette_size> packed{};
    // The second plane holds the palette as 32-bit values in the machine's byte order, so the
    // shifts below work on either order; the top byte, alpha, is dropped.
    std::memcpy(packed.data(), frame.data[1], sizeof packed);
    ColorTable colors;
    std::ranges::transform(packed, colors.begin(), [](std::uint32_t argb) {
        return Rgb{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                   static_cast<std::uint8_t>(argb)};
    });
    return colors;
}

} // namespace

struct MovieFile::State {
    void read_packets(AVFormatContext& input, const AVStream& video, const AVStream* audio);
    void store(ffmpeg::Packet packet);
    bool decode_next();

    ffmpeg::Decoder decoder;
    Size size;
    AVRational frame_time{1, 1}; ///< In seconds.
    std::shared_ptr<const MovieSound> sound;

    /// In order. A frame that repeats the one before has no packet, so numbers may be missing.
    std::vector<StoredFrame> frames;
    // One more than the last frame's number, which exceeds the size of `frames` when numbers are
    // missing.
    int frame_count = 0;
    // Frame numbers, not places in `frames`, in rising order as the binary searches need.
    std::vector<int> key_frames;
    Bytes latest_palette;

    // Places in `frames`. Some decoders answer a few packets late.
    std::size_t sent = 0;
    // How many answers have been taken from the decoder, failures included. The frame at place n
    // has been reached once this is n + 1.
    std::size_t received = 0;
    ffmpeg::Frame frame{av_frame_alloc()};
    bool frame_good = false;

    ffmpeg::Converter converter;
    // Holds the pixels of a converted picture, so the next conversion overwrites them.
    Bytes converted;
};

void MovieFile::State::read_packets(AVFormatContext& input, const AVStream& video, const AVStream* audio)
{
    std::optional<SoundDecoder> sound_decoder;
    if (audio)
        sound_decoder.emplace(*audio);
    for (;;) {
        ffmpeg::Packet packet(av_packet_alloc());
        if (!packet || av_read_frame(&input, packet.get()) < 0)
            break;
        // The packet is moved away only in this branch, so the other may still read it. Packets of
        // further streams are dropped.
        if (packet->stream_index == video.index)
            store(std::move(packet));
        else if (audio && packet->stream_index == audio->index)
            sound_decoder->add(*packet);
    }
    if (audio)
        sound = sound_decoder->finish();
}

void MovieFile::State::store(ffmpeg::Packet packet)
{
    // The first stored packet becomes frame 0. Later ones take their own time stamp, but at least
    // the next free number, so that numbers strictly rise: stamps 0, 1, 4, 4 give 0, 1, 4, 5. A
    // missing stamp is a huge negative value and also gives the next free number.
    const std::int64_t number = frames.empty() ? 0 : std::max<std::int64_t>(packet->dts, frame_count);
    if (packet->size == 0 || number >= most_frames)
        return;

    // A palette kept outside the frames comes only when it changes, but decoding may begin at any key frame.
    std::size_t palette_bytes = 0;
    const std::uint8_t* const palette = av_packet_get_side_data(packet.get(), AV_PKT_DATA_PALETTE, &palette_bytes);
    if (palette)
        latest_palette.assign(palette, palette + palette_bytes);
    // Each key frame without a palette of its own gets a copy of the latest one, so that decoding
    // from there has the right colours.
    if (packet->flags & AV_PKT_FLAG_KEY) {
        key_frames.push_back(static_cast<int>(number));
        if (!palette && !latest_palette.empty())
            if (std::uint8_t* copy = av_packet_new_side_data(packet.get(), AV_PKT_DATA_PALETTE, latest_palette.size()))
                std::ranges::copy(latest_palette, copy);
    }
    frames.push_back({static_cast<int>(number), std::move(packet)});
    frame_count = static_cast<int>(number) + 1;
}

/// Always moves `received` on by one.
bool MovieFile::State::decode_next()
{
    // Counted before the outcome is known, so that a packet that fails still uses up its place and
    // later frames keep their numbers.
    ++received;
    for (;;) {
        const int result = avcodec_receive_frame(decoder.get(), frame.get());
        if (result != AVERROR(EAGAIN))
            return result >= 0;
        // After the last packet, null tells the decoder to hand out the frames it still holds.
        const AVPacket* const packet = sent < frames.size() ? frames[sent++].packet.get() : nullptr;
        if (avcodec_send_packet(decoder.get(), packet) < 0)
            return false;
    }
}

MovieFile::MovieFile() : state_(std::make_unique<State>()) {}

MovieFile::~MovieFile() = default;

MovieError MovieFile::open(std::string_view path, bool want_sound)
{
    close();
    if (!is_file(path))
        return MovieError::CannotOpen;
    const ffmpeg::Input input = ffmpeg::open_input(native_path(path), "avi");
    if (!input)
        return MovieError::BadFormat;
    const AVStream* const video = first_stream(*input, AVMEDIA_TYPE_VIDEO);
    if (!video)
        return MovieError::NoVideo;

    // Filled on the side and installed only on success. After a failure the movie stays as empty
    // as `close` left it.
    auto state = std::make_unique<State>();
    state->size = {video->codecpar->width, video->codecpar->height};
    state->frame_time = video->time_base;
    if (state->size.empty() || state->frame_time.num <= 0 || state->frame_time.den <= 0 || states_zero_rate(path))
        return MovieError::BadFormat;
    state->decoder = ffmpeg::open_decoder(*video);
    if (!state->decoder)
        return MovieError::NoDecoder;

    // Reading may add streams and so move their list, but never the streams themselves.
    state->read_packets(*input, *video, want_sound ? first_stream(*input, AVMEDIA_TYPE_AUDIO) : nullptr);
    if (state->frames.empty())
        return MovieError::BadFormat;
    state_ = std::move(state);
    return MovieError::None;
}

void MovieFile::close()
{
    // A fresh state instead of null, so that the other methods need no check.
    state_ = std::make_unique<State>();
}

Size MovieFile::frame_size() const
{
    return state_->size;
}

int MovieFile::frame_count() const
{
    return state_->frame_count;
}

std::int64_t MovieFile::time_of(int frame) const
{
    // At 15 frames a second, frame 1 is due at 66.7 ms and gives 67, which `frame_at` turns back
    // into 1; 66 would give 0.
    return av_rescale_q_rnd(frame, state_->frame_time, {1, 1000}, AV_ROUND_UP);
}

int MovieFile::frame_at(std::int64_t milliseconds) const
{
    const std::int64_t frame = av_rescale_q_rnd(milliseconds, {1, 1000}, state_->frame_time, AV_ROUND_DOWN);
    // The limit is not this movie's length, so the answer may lie past the last frame, which
    // `decode` refuses.
    return static_cast<int>(std::clamp<std::int64_t>(frame, 0, most_frames));
}

int MovieFile::previous_key_frame(int frame) const
{
    // Finds the first key frame after `frame` and steps back one: with keys 0, 10 and 20, frame 10
    // gives 10.
    const auto after = std::ranges::upper_bound(state_->key_frames, frame);
    return after == state_->key_frames.begin() ? 0 : *std::prev(after);
}

std::optional<int> MovieFile::next_key_frame(int frame) const
{
    const auto found = std::ranges::lower_bound(state_->key_frames, frame);
    return found == state_->key_frames.end() ? std::nullopt : std::optional(*found);
}

bool MovieFile::decode(int frame)
{
    State& state = *state_;
    if (frame < 0 || frame >= state.frame_count)
        return false;
    // The last packet numbered at or below `number`, so a missing frame leads to the one it
    // repeats: with packets 0, 1 and 4, frame 3 gives place 1. Frame 0 is present once a movie is
    // open, so the subtraction cannot go below zero.
    const auto place_of = [&state](int number) {
        const auto after = std::ranges::upper_bound(state.frames, number, {}, &StoredFrame::number);
        return static_cast<std::size_t>(after - state.frames.begin()) - 1;
    };
    const std::size_t wanted = place_of(frame);
    // A codec that reorders its frames may drop some after a key frame, so it keeps count only from the very start.
    const std::size_t key = state.decoder->has_b_frames ? 0 : place_of(previous_key_frame(frame));
    // Restarts when the decoder is past the wanted frame or has not yet reached the key frame.
    // With the key at place 5 and 7 wanted, a count of 8 means the frame is already there, 6
    // decodes two more, and 3 or 9 starts again from 5.
    if (state.received > wanted + 1 || state.received < key) {
        avcodec_flush_buffers(state.decoder.get());
        // Flushing discards the packets the decoder still held, so both counters must return to
        // the same place.
        state.sent = state.received = key;
    }
    // Only the last result counts; a failure on the way does not stop the run.
    while (state.received <= wanted)
        state.frame_good = state.decode_next();
    return state.frame_good;
}

std::optional<MoviePicture> MovieFile::picture()
{
    State& state = *state_;
    const AVFrame& frame = *state.frame;
    const auto [width, height] = state.size;
    if (!state.frame_good)
        return std::nullopt;
    // Handed out without a copy, as views into the decoder's frame, which the next decoding
    // replaces.
    if (frame.format == AV_PIX_FMT_PAL8 && frame.width == width && frame.height == height)
        return MoviePicture{{frame.data[0], width, height, frame.linesize[0]}, colors_of(frame)};

    // The call either returns the old converter or frees it and makes a new one, so ownership is
    // released to it first and the result taken back.
    state.converter.reset(sws_getCachedContext(state.converter.release(), frame.width, frame.height,
                                               static_cast<AVPixelFormat>(frame.format), width, height,
                                               AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr));
    if (!state.converter)
        return std::nullopt;
    // The converter works in wide steps and may write past the end of a row.
    constexpr int widest_step = 64;
    // Rounds the row up to a multiple of 64 pixels: a width of 100 gives 128, or 384 bytes. The
    // extra row allocated below leaves room after the last one.
    const std::array<int, 4> strides{FFALIGN(width, widest_step) * 3};
    state.converted.resize(static_cast<std::size_t>(strides[0]) * static_cast<std::size_t>(height + 1));
    const std::array<std::uint8_t*, 4> planes{state.converted.data()};
    sws_scale(state.converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    return MoviePicture{{planes[0], width, height, strides[0]}, std::nullopt};
}

std::shared_ptr<const MovieSound> MovieFile::sound() const
{
    return state_->sound;
}

} // namespace qor::host
