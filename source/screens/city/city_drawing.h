// The regions of the city window, and the colours, icons and lettering that they share.
//
// A region shows the current city as `city_calc` describes it. With `show` it is also copied to the screen.
#pragma once

#include "model/text/label_ids.h"
#include "screens/city/city_win.h"
#include "shell/window/colours.h"

#include <string>
#include <string_view>

namespace qor {

void draw_city_citizens(CityWin& win, bool show);
void draw_city_resource_map(CityWin& win, bool show);
void draw_city_food_box(CityWin& win, bool show);
void draw_city_production_box(CityWin& win, bool show);
void draw_city_supported_units(CityWin& win, bool show);
void draw_city_improvements(CityWin& win, bool show);
void draw_city_info_panel(CityWin& win, bool show);

// Parts of regions
void draw_city_resource_rows(CityWin& win);
void draw_city_happiness_panel(CityWin& win);
void draw_panel_title(CityWin& win, Label title);

struct CitizenMoods {
    int happy = 0;
    int unhappy = 0;
    int angry = 0; ///< They are among the unhappy.
};
/// The current city's citizens, within `width`. Answers the step from one face to the next.
int draw_small_citizen_faces(CityWin& win, Point at, int width, const CitizenMoods& moods);

/// The current city's buildings and then its wonders, as rows of `improvements`.
std::vector<int> listed_improvements();
/// The unhappy citizens that each unit in the field makes there, under a republic or a democracy.
int unrest_per_unit_abroad();

namespace CityColour {
inline constexpr int Heading = 124;
inline constexpr int HeadingShadow = Colour::grey(8);
inline constexpr int Food = 42;
inline constexpr int FoodBox = 44;
inline constexpr int FoodEaten = 45;
inline constexpr int FoodSurplusText = 46;
inline constexpr int FoodSurplus = 48;
inline constexpr int FoodShadow = 57;
inline constexpr int ShieldBox = 81;
inline constexpr int Shields = 84;
inline constexpr int ShieldSurplus = 92;
inline constexpr int ShieldShadow = 93;
inline constexpr int Science = 94;
inline constexpr int Trade = 118;
inline constexpr int Tax = 121;
inline constexpr int Loss = Colour::grey(1);
inline constexpr int LossShadow = Colour::grey(19);
inline constexpr int HomeCityShadow = Colour::grey(16);
inline constexpr int UnitDot = Colour::grey(19);
} // namespace CityColour

/// Entries of `ArtSprites::small_icons`.
enum class CityIcon {
    Hunger,
    Food,
    Shortage,
    Shield,
    Corruption,
    Trade,
    Luxury,
    Gold,
    Science,
    FoodMark,
    ShieldMark,
    TradeMark,
    FoodUpkeep,
    ShieldUpkeep,
    Unrest,
    NothingMark,
    NoUnrest,
};

// In design units.
inline constexpr int city_icon_size = 14;
inline constexpr int city_mark_size = 10;
inline constexpr int city_face_height = 30;
inline constexpr int improvement_row_height = 12;

const Sprite& city_icon(CityIcon icon);

/// Restores the region's background and has `paint`, if any, draw on it. Does nothing unless the window can draw.
void draw_region(CityWin& win, const Rect& region, bool show, void (*paint)(CityWin&));

// Pictures at the window's zoom
void draw_zoomed(CityWin& win, const Sprite& sprite, Point at);
/// `count` icons, `step` apart. Answers the place of the next.
Point draw_icons(CityWin& win, CityIcon icon, Point at, int count, int step);
/// The first `n` of a row in which `count` items share `width`.
void draw_zoomed_row(CityWin& win, const Sprite& sprite, Point at, int n, int count, int item_width, int width);

/// Text colours, with the shadow one pixel to the right and down.
void set_ink(int colour, int shadow = Colour::Black);
/// White, with the shadow to the right only.
void set_list_ink();
/// Centred in `width`.
void draw_heading(CityWin& win, Label label, Point at, int width);
/// Such as "Food:12".
std::string labelled_amount(Label label, int amount);

} // namespace qor
