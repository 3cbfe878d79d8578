/*
 * Encodes a picture as a GIF in memory: header, rotated colour table, then the LZW-compressed
 * pixels cut into blocks. Pixels and table are shifted by the same offset, so each pixel keeps its
 * colour.
 */
#include "picture/gif.h"

#include <algorithm>
#include <unordered_map>

namespace qor::assetgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int load_offset = 10;
constexpr int pixel_bits = 8;
constexpr int clear_code = 1 << pixel_bits;
constexpr int end_code = clear_code + 1;
constexpr int code_limit = 1 << 12;
constexpr std::size_t longest_block = 255;

class LzwEncoder {
public:
    // Needs at least one pixel, and serves for one picture, as the bytes are moved out at the end.
    Bytes encode(std::span<const std::uint8_t> indices)
    {
        start_table();
        int string = stored(indices.front());
        for (const std::uint8_t index : indices.subspan(1)) {
            const int pixel = stored(index);
            // Looks up the string extended by this pixel and enters it if new. put_string may then
            // clear the table, but `longer` is read only when nothing was put.
            const auto [longer, is_new] = codes_.try_emplace(string << pixel_bits | pixel, next_code_);
            if (is_new)
                put_string(string);
            string = is_new ? pixel : longer->second;
        }
        put_string(string);
        put(end_code);
        if (pending_bits_ > 0)
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
        return std::move(bytes_);
    }

private:
    // Wraps around below the offset: index 5 is stored as 251.
    static int stored(std::uint8_t index) { return static_cast<std::uint8_t>(index - load_offset); }

    void start_table()
    {
        // Goes out at the old code width, which the decoder still uses until it has read the code.
        put(clear_code);
        codes_.clear();
        next_code_ = end_code + 1;
        code_bits_ = pixel_bits + 1;
    }

    void put_string(int code)
    {
        put(code);
        // The code just entered may be the next one written, so at 512 the width grows from 9 to
        // 10 bits. The last string enters nothing but counts as well, which keeps the end code at
        // the width the decoder expects.
        if (next_code_ == 1 << code_bits_)
            ++code_bits_;
        // Restarts before a code would need 13 bits. The caller goes on with a single pixel, whose
        // code needs no table entry.
        if (++next_code_ == code_limit)
            start_table();
    }

    void put(int code)
    {
        // Codes are packed from the lowest bit up. At most 7 bits wait here, so 12 more fit
        // easily.
        pending_ |= static_cast<std::uint32_t>(code) << pending_bits_;
        for (pending_bits_ += code_bits_; pending_bits_ >= 8; pending_bits_ -= 8, pending_ >>= 8)
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
    }

    std::unordered_map<int, int> codes_;
    int next_code_ = 0;
    int code_bits_ = pixel_bits + 1;
    Bytes bytes_;
    std::uint32_t pending_ = 0;
    int pending_bits_ = 0;
};

void put_size(Bytes& file, const Picture& picture)
{
    for (const int length : {picture.indices.width(), picture.indices.height()})
        file.insert(file.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8)});
}

} // namespace

Bytes encode_gif(const Picture& picture)
{
    constexpr std::uint8_t global_table_of_256 = 0xF7;
    Bytes file{'G', 'I', 'F', '8', '7', 'a'};
    put_size(file, picture);
    file.insert(file.end(), {global_table_of_256, 0, 0});
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
        // Entry 10 comes first and entry 0 lands at 246, matching the stored pixels.
        const Rgb colour = picture.palette[(i + load_offset) % picture.palette.size()];
        file.insert(file.end(), {colour.r, colour.g, colour.b});
    }

    file.insert(file.end(), {',', 0, 0, 0, 0});
    put_size(file, picture);
    file.insert(file.end(), {0, pixel_bits});
    const Bytes data = LzwEncoder().encode(picture.indices.pixels());
    // Each block starts with its length in one byte, hence the limit of 255. The zero written
    // afterwards is an empty block that ends the data.
    for (std::span rest(data); !rest.empty();) {
        const auto block = rest.first(std::min(rest.size(), longest_block));
        file.push_back(static_cast<std::uint8_t>(block.size()));
        file.insert(file.end(), block.begin(), block.end());
        rest = rest.subspan(block.size());
    }
    file.insert(file.end(), {0, ';'});
    return file;
}

} // namespace qor::assetgen
