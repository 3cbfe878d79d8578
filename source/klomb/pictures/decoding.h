// The steps that all picture decoders share.
#pragma once

#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "klomb/pictures/pictures.h"

namespace qor {

template <typename Number>
Number read_big_endian(ByteReader& reader)
{
    Number value = 0;
    for (const std::uint8_t byte : reader.take(sizeof(Number)))
        value = static_cast<Number>(value << 8 | byte);
    return value;
}

/// The next `count` bytes, or as many as are left.
inline ByteSpan take_up_to(ByteReader& reader, std::size_t count)
{
    return reader.take(count < reader.remaining() ? count : reader.remaining());
}

inline void load_picture_colors(const PictureColors& colors, ByteSpan triplets)
{
    if (colors.palette)
        colors.palette->SetRGB(colors.first, colors.count, colors_from_triplets(triplets));
}

/// False when the port is left without a bitmap. A window's port may end up with another size than it was asked for.
inline bool size_for_picture(GRPort& port, Size size)
{
    return port.Resize(Rect::from_size(size)) && port.has_bitmap();
}

inline PictureResult finish_picture(GRPort& port, const PictureColors& colors)
{
    if (colors.palette)
        port.SyncPalette(*colors.palette);
    return PictureResult::Loaded;
}

} // namespace qor
