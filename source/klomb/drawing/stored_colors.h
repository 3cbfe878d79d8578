// A range of palette colours as files and resources hold it: first entry and count in 16 bits, then the triplets.
#pragma once

#include "base/bytes.h"
#include "qx/pc/palette.h"

#include <optional>

namespace qor {

struct StoredColors {
    int first = 0;
    int count = 0;           ///< As claimed.
    std::vector<Rgb> colors; ///< All that the data holds, which may be more or fewer.

    /// None when the data is too short even for the range.
    static std::optional<StoredColors> decode(ByteSpan data)
    {
        ByteReader reader(data);
        const int first = reader.read<std::int16_t>();
        const int count = reader.read<std::int16_t>();
        if (!reader.ok())
            return std::nullopt;
        return StoredColors{first, count, colors_from_triplets(reader.take(reader.remaining()))};
    }

    static Bytes encode(const LogPalette& palette, int first, int count)
    {
        const std::vector<Rgb> colors = QXGetPaletteRGB(palette, first, count);
        ByteWriter writer;
        writer(static_cast<std::int16_t>(first), static_cast<std::int16_t>(colors.size()));
        writer.append(triplets_from_colors(colors));
        return writer.bytes();
    }
};

} // namespace qor
