// Draws a movie's frames onto an 8-bit surface, in the entries of a given palette that lie between the static colours.
// A colour that the palette holds there is kept exactly; any other becomes the nearest.
#pragma once

#include "host/video/movie_file.h"

#include <vector>

namespace qor::host {

inline constexpr int first_movie_color = static_colors_per_end;
inline constexpr int movie_color_count = palette_size - 2 * static_colors_per_end;

/// In a transparent movie, this colour lets the background through.
inline constexpr Rgb movie_key_color{255, 0, 255};

/// A palette that suits the picture: its own colours when it has a table, else an even spread.
ColorTable default_movie_colors(const std::optional<MoviePicture>& picture);

class MoviePainter {
public:
    void set_colors(const ColorTable& colors);

    /// Draws at the target's corner, cut to its size, each pixel `zoom` times as wide and high. With `keyed`, the
    /// target stays as it is under the key colour. Answers the area covered.
    Rect paint(const MoviePicture& picture, PixelView target, int zoom, bool keyed);

private:
    /// A palette index, or `see_through`.
    using Ink = std::int16_t;
    static constexpr Ink see_through = -1;

    struct Match {
        Rgb color;
        Pixel index = 0; ///< 0, which is never a match, while unused.
    };

    Pixel nearest(Rgb color);
    std::array<Ink, palette_size> inks_for(const ColorTable& colors, bool keyed);
    void match_row(const std::uint8_t* rgb, std::span<Ink> inks, bool keyed);

    ColorTable colors_{};
    std::vector<Match> recent_matches_; ///< By the colour's top five bits of red, green and blue.
};

} // namespace qor::host
