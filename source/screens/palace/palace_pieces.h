// The pieces of a palace: eight parts that rise through four levels, and then seven extras. What a nation has of them,
// what a click adds, and which pictures of pv.dll show them.
#pragma once

#include "base/geometry.h"
#include "shell/window/spot.h"

#include <optional>
#include <vector>

namespace qor {

struct Nation;

namespace PalacePiece {
/// These are also the kinds of the hot spots.
enum : int {
    Alcove,
    Floor,
    Carpet,
    Walls,
    Canopy,
    Columns,
    Throne,
    Curtains,
    Rugs = 10,
    Paintings,
    Flowers,
    Torches,
    Treasure,
    Lions,
    Braziers,
};
} // namespace PalacePiece

inline constexpr int top_palace_level = 4;

/// An area of a picture; it is shown one pixel further up and left.
struct PalaceLayer {
    int picture = 0;
    Rect area;
};

/// All eight parts stand at the top level.
bool is_palace_complete(const Nation& nation);
bool can_improve_palace(const Nation& nation);
/// What a click on the spot of `piece` adds, if anything.
std::optional<int> palace_choice(const Nation& nation, int piece);
void add_palace_piece(Nation& nation, int piece);

/// Both from the back to the front.
std::vector<PalaceLayer> palace_layers(const Nation& nation);
std::vector<PalaceLayer> palace_choice_layers(const Nation& nation);
Spot palace_spots();

} // namespace qor
