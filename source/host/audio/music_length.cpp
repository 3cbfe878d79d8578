/*
 * Works out how long a piece lasts from its file alone. The bytes are first read as MIDI: each
 * track is walked for its length in ticks and its tempo changes, which go into one map shared by
 * all tracks, and the longest track is then converted to time. A file that is not MIDI is handed
 * to FFmpeg, which reports the length of a recording.
 */
#include "host/audio/music_length.h"

#include "base/files.h"
#include "host/video/ffmpeg.h"

#include <algorithm>
#include <map>

namespace qor::host {
namespace {

constexpr int status_bit = 0x80;
constexpr int meta_event = 0xFF;
constexpr int first_system_event = 0xF0;
constexpr int tempo_meta = 0x51;
constexpr int end_of_track_meta = 0x2F;
constexpr std::uint32_t default_tempo = 500'000;

/// Microseconds a beat, by the tick from which that holds.
using TempoMap = std::map<std::int64_t, std::uint32_t>;

std::uint32_t big_endian(ByteSpan bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

// Seven bits a byte, highest first, until a byte without the top bit or the fourth byte: 0x81 0x48
// gives 1 * 128 + 72 = 200.
std::uint32_t variable_length(ByteReader& reader)
{
    std::uint32_t value = 0;
    for (int count = 0; count < 4; ++count) {
        const auto byte = reader.read<std::uint8_t>();
        value = value << 7 | (byte & ~status_bit);
        if (!(byte & status_bit))
            break;
    }
    return value;
}

/// Programme changes and channel pressure have one, the other channel events two.
std::size_t data_bytes_of(int status)
{
    return status >= 0xC0 && status < 0xE0 ? 1 : 2;
}

/// Answers the track's length in ticks, and notes its tempo changes.
std::int64_t walk_track(ByteSpan track, TempoMap& tempos)
{
    ByteReader reader(track);
    std::int64_t tick = 0;
    int running_status = 0;
    while (reader.remaining() > 0) {
        tick += variable_length(reader);
        const int first = reader.read<std::uint8_t>();
        if (first == meta_event) {
            const int type = reader.read<std::uint8_t>();
            // The data is taken whatever the type, so that the reader stands at the next event.
            const ByteSpan data = reader.take(variable_length(reader));
            if (type == tempo_meta && data.size() == 3)
                tempos[tick] = big_endian(data);
            else if (type == end_of_track_meta)
                break;
        } else if (first >= first_system_event) {
            reader.skip(variable_length(reader));
        } else if (first & status_bit) {
            running_status = first;
            reader.skip(data_bytes_of(first));
        } else {
            // No status byte was sent, so the last one still holds and `first` is already the
            // first data byte.
            reader.skip(data_bytes_of(running_status) - 1);
        }
    }
    return tick;
}

std::optional<std::int64_t> recording_length_ms(const std::string& path)
{
    const ffmpeg::Input input = ffmpeg::open_input(path, nullptr);
    // An unknown duration is negative in FFmpeg and is refused here too.
    if (!input || avformat_find_stream_info(input.get(), nullptr) < 0 || input->duration <= 0)
        return std::nullopt;
    return input->duration / (AV_TIME_BASE / 1000);
}

} // namespace

std::optional<std::int64_t> midi_length_ms(ByteSpan file)
{
    ByteReader reader(file);
    const bool is_midi = text_of(reader.take(4)) == "MThd";
    const ByteSpan header = reader.take(big_endian(reader.take(4)));
    // The division is the third 16-bit number of the header; 0 marks a header too short to hold
    // it.
    const std::uint32_t division = header.size() < 6 ? 0 : big_endian(header.subspan(4, 2));
    if (!is_midi || division == 0)
        return std::nullopt;

    TempoMap tempos;
    std::int64_t last_tick = 0;
    while (reader.remaining() > 0) {
        const bool is_track = text_of(reader.take(4)) == "MTrk";
        const ByteSpan chunk = reader.take(big_endian(reader.take(4)));
        if (is_track)
            last_tick = std::max(last_tick, walk_track(chunk, tempos));
    }

    // With its top bit set, the division holds minus the frames a second, and the ticks a frame.
    if (division & 0x8000)
        return last_tick * 1000 / std::max<std::uint32_t>((256 - (division >> 8)) * (division & 0xFF), 1);

    // A closing entry makes the loop count the stretch after the last change; a change already at
    // that tick is kept.
    tempos.try_emplace(last_tick, default_tempo);
    double microseconds = 0;
    std::int64_t tick = 0;
    std::uint32_t tempo = default_tempo;
    for (const auto& [change_tick, new_tempo] : tempos) {
        // Each stretch is timed at the tempo before the change. With 480 ticks a beat, 480 ticks
        // at 500,000 and 480 at 250,000 make 750,000 microseconds, or 750 ms.
        microseconds += static_cast<double>(change_tick - tick) * tempo / division;
        tick = change_tick;
        tempo = new_tempo;
    }
    return static_cast<std::int64_t>(std::min(microseconds / 1000, double{INT32_MAX}));
}

std::optional<std::int64_t> music_length_ms(const std::string& path)
{
    const std::optional<Bytes> file = read_file(path);
    if (!file)
        return std::nullopt;
    const std::optional<std::int64_t> length = midi_length_ms(*file);
    return length ? length : recording_length_ms(path);
}

} // namespace qor::host
