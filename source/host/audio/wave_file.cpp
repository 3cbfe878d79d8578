/*
 * Finds the format and the data of a RIFF WAVE file once, on construction, and afterwards reads
 * from the data on demand. The chunk walk records where the data starts and how long it is, and
 * read() keeps each request within that range. If the walk ends without finding data, the size
 * stays 0 and read() answers 0.
 */
#include "host/audio/wave_file.h"

#include "base/bytes.h"
#include "host/system/os_file.h"

#include <algorithm>

namespace qor::host {
namespace {

constexpr std::size_t tag_size = 4;
constexpr std::size_t file_header_size = 12;
constexpr std::size_t chunk_header_size = 8;
constexpr std::size_t format_size = 16;

/// Real files have a handful of chunks; a long run of zeros must not be walked eight bytes at a time.
constexpr int most_chunks = 1024;

} // namespace

WaveFile::WaveFile(std::string_view path) : file_(open_file(path, FileAccess::Read))
{
    if (is_open())
        find_chunks();
}

WaveFile::~WaveFile()
{
    if (is_open())
        close_file(file_);
}

std::size_t WaveFile::read(std::uint32_t offset, std::span<std::uint8_t> into) const
{
    if (offset >= data_size_)
        return 0;
    // The test above keeps the subtraction from wrapping. With 1000 bytes of data, offset 900 and
    // room for 256, 100 bytes are asked for.
    return read_at(data_start_ + offset, into.first(std::min<std::size_t>(into.size(), data_size_ - offset)));
}

std::size_t WaveFile::read_at(std::uint64_t position, std::span<std::uint8_t> into) const
{
    if (!seek_in_file(file_, static_cast<std::int64_t>(position), SeekFrom::Start))
        return 0;
    return read_from_file(file_, into.data(), into.size()).value_or(0);
}

void WaveFile::find_chunks()
{
    std::array<std::uint8_t, file_header_size> header{};
    if (read_at(0, header) != header.size() || !text_of(header).starts_with("RIFF") ||
        !text_of(header).ends_with("WAVE"))
        return;

    const std::uint64_t file_size = size_of_file(file_).value_or(0);
    std::uint64_t position = file_header_size;
    for (int count = 0; count < most_chunks && position + chunk_header_size <= file_size; ++count) {
        // One read fetches the chunk header and the format fields that may follow it. Near the end
        // of the file fewer bytes arrive and the rest stay zero.
        std::array<std::uint8_t, chunk_header_size + format_size> start{};
        read_at(position, start);
        position += chunk_header_size;

        ByteReader reader(start);
        const std::string_view tag = text_of(reader.take(tag_size));
        // The loop condition has made sure that the header fits, so position is at most file_size
        // here. A chunk that claims more than the file holds is cut to what is left.
        const std::uint64_t size = std::min<std::uint64_t>(reader.read<std::uint32_t>(), file_size - position);
        if (tag == "fmt " && !has_format_) {
            if (size < format_size)
                return;
            reader(format_.tag, format_.channels, format_.rate, format_.bytes_per_second, format_.block_align,
                   format_.bits_per_sample);
            has_format_ = true;
        } else if (tag == "data" && has_format_) {
            data_start_ = position;
            data_size_ = static_cast<std::uint32_t>(size);
            has_data_ = true;
            return;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the position by 6.
        position += size + size % 2;
    }
}

} // namespace qor::host
