// Zoom levels: at zoom z a picture is drawn at (z + 8) / 8 of its size.
#pragma once

namespace qor {

inline constexpr int zoom_unit = 8;
inline constexpr int normal_zoom = 0;
inline constexpr int double_zoom = 8;

constexpr int zoomed(int length, int zoom)
{
    return length * (zoom + zoom_unit) / zoom_unit;
}

} // namespace qor
