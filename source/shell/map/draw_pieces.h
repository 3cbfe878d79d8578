// Units and cities as the map shows them, drawn into any port at any zoom. Both routines leave the sprite scale at 1:1.
#pragma once

#include "base/flags.h"
#include "base/geometry.h"
#include "shell/window/zoom.h"

#include <cstdint>

namespace qor {

class GRPort;
struct Font;
struct NationColour;
struct PopupPicture;

enum class UnitDrawFlag : std::uint16_t {
    StackShield = 0x1, ///< A second shield when the unit shares its square.
    TopOfStack = 0x2,  ///< Draws the unit that stands for the given one's stack, if there is one.
    HealthBar = 0x4,
};
using UnitDrawFlags = Flags<UnitDrawFlag>;

enum class CityDrawFlag : std::uint16_t {
    NoSizeBox = 0x1, ///< Nor the mark of disorder.
    NoFlag = 0x2,
    TrueSize = 0x1000, ///< Not the size that the viewer remembers.
};
using CityDrawFlags = Flags<CityDrawFlag>;

/// (x, y) is the top-left corner of the picture's cell.
void draw_unit(GRPort& port, int unit, UnitDrawFlags flags, int x, int y, int zoom);
void draw_city(GRPort& port, int city, CityDrawFlags flags, int x, int y, int zoom);

/// The barbarians' for a number that names no nation.
const NationColour& colours_of(int nation);

/// `Domain::Land` for a unit whose type does not exist.
int unit_domain(int unit);

/// The unit that stands for this one's stack; `none` when they are all aircraft inside an airbase.
int top_unit_of_stack(int unit);

/// Whether the viewing nation may be shown the city, and its name.
bool viewer_sees_city(int city);
/// Whether it has at least heard of the city.
bool viewer_knows_city(int city);

/// The font of shield letters and city sizes. It is remade when the zoom asks for another size.
const Font& select_unit_font(int zoom);

/// A popup's picture draw callback, for pictures whose ids are units.
void draw_unit_picture(GRPort& port, const PopupPicture& picture, Point at);
inline int unit_picture_zoom = normal_zoom;

/// At normal zoom, inset as `draw_unit_picture` is.
void draw_city_at_point(GRPort& port, int city, Point at);

} // namespace qor
