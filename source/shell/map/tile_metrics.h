// The size of a map square, and of what stands on it, at each zoom.
#pragma once

#include "base/numbers.h"
#include "klomb/drawing/scale.h"
#include "shell/window/zoom.h"

namespace qor {

inline constexpr int min_map_zoom = -7;
inline constexpr int max_map_zoom = 8;

/// In pixels.
struct TileMetrics {
    constexpr explicit TileMetrics(int zoom = normal_zoom) : tile_w(zoomed(64, zoom)), tile_h(zoomed(32, zoom)) {}

    int tile_w;
    int tile_h;
    int half_w = tile_w / 2;
    int half_h = tile_h / 2;
    int quarter_w = tile_w / 4;
    int quarter_h = tile_h / 4;
    int unit_w = tile_w; ///< Of a unit's or city's picture, which starts half a tile above its square.
    int unit_h = tile_h + half_h;
};

/// Sprites are drawn at this zoom for the length of a scope, and at 1:1 after it.
class SpriteZoom {
public:
    explicit SpriteZoom(int zoom) { QXSetScale(zoom + zoom_unit, zoom_unit); }
    SpriteZoom(const SpriteZoom&) = delete;
    SpriteZoom& operator=(const SpriteZoom&) = delete;
    ~SpriteZoom() { QXSetScale(1, 1); }
};

} // namespace qor
