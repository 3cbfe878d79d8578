// The sprite editor: paints one of the game's pictures, pixel by pixel, over the running editor.
#pragma once

#include <string_view>

namespace qor {

class Sprite;

/// Which cells of which sheet a picture belongs to.
enum class SheetKind {
    AdvanceIcons,
    Cities,
    CityExtras,
    Flags,
    ImprovementIcons,
    ViewCursor,
    Explosions,
    Terrain,
    TerrainOverlays,
    Coast,
    TerrainExtras,
    Units,
};

using SaveBack = void (*)();

/// OK changes `sprite` and calls `save_back`. For a unit, the running editor's `current` says whose shield is placed.
void edit_sprite(Sprite& sprite, std::string_view title, SheetKind kind, SaveBack save_back);

} // namespace qor
