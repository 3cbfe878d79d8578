// The leaders' picture library, and how its pictures share one palette.
#pragma once

#include "base/geometry.h"

namespace qor {

class CTable;
class ResourceFile;
class Sprite;

struct LeaderPicture {
    enum : int {
        FirstThroneRoom = 200, ///< By government.
        MenSheet = 210,
        WomenSheet = 211,
        Plaques = 215,
        FirstPortrait = 220, ///< By `Nation::leader_portrait`.
        BackdropTile = 299,
    };
};

/// A run of palette entries.
struct ColourRange {
    int first = 0;
    int count = 0;
};

inline constexpr ColourRange interface_colours{10, 32};
inline constexpr ColourRange portrait_colours{42, 64};
inline constexpr ColourRange throne_room_colours{106, 40};
inline constexpr ColourRange herald_colours{146, 100};
inline constexpr ColourRange all_picture_colours{10, 236};

/// Where a portrait hangs in a picture of 640 x 480.
inline constexpr Rect portrait_rect = Rect::from_size({208, 57}, {225, 275});

bool open_leader_library(ResourceFile& library);

void copy_colours(const CTable& from, CTable& to, ColourRange range);

/// Cuts a portrait from the open library, and puts its colours into `palette`.
bool load_leader_portrait(int portrait, Sprite& sprite, CTable& palette);

} // namespace qor
