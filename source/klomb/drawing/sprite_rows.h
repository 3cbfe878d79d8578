// The row records of a sprite, the same in memory and in files. For the sprite code only.
//
// A record is two little-endian 16-bit numbers, skip and count, followed by `count` pixels that begin `skip` columns
// from the cell's left edge. Four zero bytes, which read as an empty row, follow the last record.
#pragma once

#include "base/bytes.h"
#include "base/numbers.h"

namespace qor {

inline constexpr std::size_t sprite_row_head = 4;

struct SpriteRow {
    int skip = 0;
    int count = 0;
    const std::uint8_t* pixels = nullptr;

    /// `record` must point into row data that is known to be well formed.
    static SpriteRow at(const std::uint8_t* record)
    {
        return {wrap_i16(record[0] | record[1] << 8), wrap_i16(record[2] | record[3] << 8), record + sprite_row_head};
    }

    /// Must not be asked of the terminator.
    SpriteRow next() const { return at(pixels + count); }
    int end() const { return skip + count; }
    bool covers(int column) const { return column >= skip && column < end(); }
    ByteSpan run() const { return {pixels, static_cast<std::size_t>(count)}; }
};

inline void append_sprite_row(Bytes& rows, int skip, ByteSpan pixels)
{
    const int count = static_cast<int>(pixels.size());
    rows.insert(rows.end(), {wrap_u8(skip), wrap_u8(skip >> 8), wrap_u8(count), wrap_u8(count >> 8)});
    rows.insert(rows.end(), pixels.begin(), pixels.end());
}

inline void end_sprite_rows(Bytes& rows)
{
    append_sprite_row(rows, 0, {});
}

} // namespace qor
