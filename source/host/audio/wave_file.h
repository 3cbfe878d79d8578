// Reads the samples of a RIFF WAVE file a piece at a time. Nothing in the file is trusted beyond its real size.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qor::host {

/// The first 16 bytes of the format chunk.
struct WaveFormat {
    static constexpr std::uint16_t pcm = 1;
    static constexpr std::uint16_t extensible = 0xFFFE;

    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytes_per_second = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits_per_sample = 0;
};

class WaveFile {
public:
    explicit WaveFile(std::string_view path);
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;
    ~WaveFile();

    bool is_open() const { return file_ != 0; }
    /// Whether it is a WAVE file with a readable format chunk.
    bool has_format() const { return has_format_; }
    /// Whether a data chunk follows that.
    bool has_data() const { return has_data_; }

    const WaveFormat& format() const { return format_; }
    std::uint32_t data_size() const { return data_size_; }

    /// Reads from `offset` in the data chunk and answers the count, which is short at its end or after an error.
    std::size_t read(std::uint32_t offset, std::span<std::uint8_t> into) const;

private:
    std::size_t read_at(std::uint64_t position, std::span<std::uint8_t> into) const;
    void find_chunks();

    int file_ = 0;
    bool has_format_ = false;
    bool has_data_ = false;
    WaveFormat format_;
    std::uint64_t data_start_ = 0;
    std::uint32_t data_size_ = 0;
};

} // namespace qor::host
