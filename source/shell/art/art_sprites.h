// The game's pictures, cut from the art sheets. A scenario folder may hold sheets of its own.
//
// A sprite that is missing is blank and draws nothing. Check numbers that come from a saved game before indexing.
#pragma once

#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite.h"
#include "shell/window/desktop.h"

#include <array>

namespace qor {

template <std::size_t Count>
using Sprites = std::array<Sprite, Count>;

inline constexpr Size tile_cell_size{64, 32};
inline constexpr Size unit_cell_size{64, 48}; ///< Cities too.
inline constexpr Size shield_cell_size{12, 20};
inline constexpr Size icon_cell_size{36, 20}; ///< Of improvements, wonders and advances.

inline constexpr int terrain_picture_count = 11;
inline constexpr int unit_picture_count = 63;
inline constexpr int barbarian_leader_picture = 62;
inline constexpr int city_picture_styles = 6;
inline constexpr int city_size_class_count = 4;
inline constexpr int city_picture_count = city_picture_styles * city_size_class_count * 2;
inline constexpr int nation_colour_count = 8;
inline constexpr int picture_era_count = 4;
inline constexpr int citizen_picture_count = 11;

constexpr int city_picture_index(int style, int size_class, bool walled)
{
    return (style * city_size_class_count + size_class) * 2 + (walled ? 1 : 0);
}

/// The rows of `blend_quarters` after those of the terrains.
namespace BlendSource {
enum : int { Unseen = terrain_picture_count, Coast, Count };
} // namespace BlendSource

/// Palette indices.
struct NationColour {
    int main = 0;
    int second = 0;
    int border = 0;
};

/// By a tribe's colour; entry 0 is the barbarians'.
inline std::array<NationColour, nation_colour_count> nation_colours;

struct ArtSprites {
    // TERRAIN1
    Sprites<terrain_picture_count> terrain_sprites;
    std::array<Sprites<2>, terrain_picture_count> special_sprites; ///< [terrain][special - 1]
    Sprite irrigation_sprite;
    Sprite farmland_sprite;
    Sprite mine_sprite;
    Sprite pollution_sprite;
    Sprite grassland_special_sprite;
    Sprite hut_sprite;
    Sprites<9> road_sprites; ///< The centre, then the arm towards each direction.
    Sprites<9> railroad_sprites;
    Sprite hit_mask_sprite;
    Sprite unseen_sprite;
    Sprite direction_mask_sprite;
    /// The dithered rim of each terrain, in quarters of 32 x 16: top right, bottom right, bottom left, top left.
    std::array<Sprites<4>, BlendSource::Count> blend_quarters;

    // TERRAIN2. The sets of 16 go by the mask of like neighbours.
    Sprites<16> river_sprites;
    Sprites<16> forest_sprites;
    Sprites<16> mountain_sprites;
    Sprites<16> hill_sprites;
    Sprites<4> river_mouth_sprites;
    std::array<Sprites<4>, 8> ocean_quarters; ///< [group][quarter], each 32 x 16

    // CITIES. The first three go by `city_picture_index`.
    Sprites<city_picture_count> city_sprites;
    std::array<Point, city_picture_count> flag_pos;
    std::array<Point, city_picture_count> size_box_pos;
    Sprites<nation_colour_count * 2> flag_sprites; ///< Two for each colour.
    Sprite fortified_sprite;
    Sprite fortress_sprite;
    Sprite airbase_sprite;
    Sprite airbase_planes_sprite;

    // UNITS
    Sprites<unit_picture_count> unit_sprites;
    std::array<Point, unit_picture_count> shield_pos;
    Sprite shield_sprite;

    // ICONS
    Sprite view_cursor_sprite;
    Sprite outside_radius_sprite;
    Sprite inside_radius_sprite;
    Sprite disorder_sprite;
    Sprites<5> further_marks; ///< One of 64 x 48, then four of 32 x 32.
    /// Three pairs and three single icons of 14 x 14, then two rows of three and one pair of 10 x 10.
    Sprites<17> small_icons;
    Sprites<4> research_sprites;
    Sprites<4> warming_sprites;
    Sprites<8> explosion_sprites;
    Sprites<39> improvement_icons; ///< Entry 0 is blank. See `improvement_icon`.
    Sprites<28> wonder_icons;
    Sprites<20> advance_icons; ///< See `advance_icon`.
    Sprite close_button_sprite;
    Sprite zoom_in_button_sprite;
    Sprite zoom_out_button_sprite;
    Sprite follow_button_sprite;
    Sprites<2> city_window_buttons;
    GRPort frame_tile;
    GRPort status_background_tile;
    Sprites<9> spare_cells; ///< Nothing draws these.

    // EDITORPT
    Sprites<17> editor_icons; ///< Fifteen tools, then the guides of a unit cell and of a terrain cell.

    // PEOPLE
    std::array<Sprites<citizen_picture_count>, picture_era_count> citizen_sprites; ///< [era][kind]
    Sprites<citizen_picture_count> people_small_sprites;

    // The program's own pictures
    Sprites<11> nuclear_blast_frames;
    Sprites<7> popup_icons;    ///< By government.
    Sprites<7> popup_pictures; ///< By `Notice`.
    Sprites<nation_colour_count> nation_coloured_pictures;
};

inline ArtSprites art_sprites;

/// Reads every sheet, puts its colours into `game_palette`, and hands the frame tile to windows and popups.
void load_game_art();

// These answer null for a number that names no picture.

/// Wonders too.
const Sprite* improvement_icon(int improvement);
/// By the advance's category and epoch.
const Sprite* advance_icon(int advance);
const Sprite* unit_sprite(int picture);

/// The entry of `nation_colours` in which a nation is shown; 0 when it has none.
int nation_colour_index(int nation);

/// 0 to 3: the row of `citizen_sprites`, and of other pictures that change with the ages.
int nation_picture_era(int nation);

} // namespace qor
