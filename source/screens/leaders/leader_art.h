// The leaders' picture library, and how its pictures share one palette.
#pragma once

#include "screens/picture_library.h"

namespace qor {

inline constexpr std::string_view leader_library = "qor2\\mk.dll";

namespace LeaderPicture {
inline constexpr int FirstThroneRoom = 200; ///< By government.
inline constexpr int MenSheet = 210;
inline constexpr int WomenSheet = 211;
inline constexpr int Plaques = 215;
inline constexpr int FirstPortrait = 220; ///< By `Nation::leader_portrait`.
inline constexpr int BackdropTile = 299;
} // namespace LeaderPicture

inline constexpr ColourRange portrait_colours{42, 64};
inline constexpr ColourRange throne_room_colours{106, 40};
inline constexpr ColourRange herald_colours{146, 100};

/// Where a portrait hangs in a picture of 640 x 480.
inline constexpr Rect portrait_rect = Rect::from_size({208, 57}, {225, 275});

/// Cuts a portrait from the open library, and puts its colours into `palette`.
bool load_leader_portrait(int portrait, Sprite& sprite, CTable& palette);

} // namespace qor
