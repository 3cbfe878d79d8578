// Which city, unit and names a view shows on its squares.
#include "base/resettable.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/draw_tile.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

/// A name reaches this many steps from its city.
constexpr int name_reach = 3;

/// The defender of a battle in progress. The index may have gone stale, so check it before each use.
int shown_unit = none;
// Kept apart from the unit's index, so the square is still recognised once the unit has died or
// moved. `draw_tile_units` then falls back to the first unit there.
Point shown_square{-1, -1};

const OnReset reset_shown_unit{[] { set_shown_unit(none, -1, -1); }};

bool stands_at(int unit, int x, int y)
{
    // The validity test comes first, because it guards the array access.
    return is_valid_unit(unit) && units[unit].x == x && units[unit].y == y;
}

bool moving_pieces()
{
    return view_mode == ViewMode::MovePieces && awaiting_orders;
}

/// A city hides its units, except the one that is waiting for orders.
int unit_shown_on_city(int x, int y)
{
    // The active unit shows only while the player is moving pieces and it can still act. One that
    // is fortified or fortifying stays hidden even then.
    const int active = game.active_unit;
    if (!moving_pieces() || !stands_at(active, x, y) || !can_activate_unit(active))
        return none;
    const UnitOrder orders = units[active].orders;
    return orders == UnitOrder::Fortify || orders == UnitOrder::Fortified ? none : active;
}

bool viewer_sees_unit(const Unit& unit)
{
    // A foreign unit needs both conditions: the nation sees its square, and has spotted that very
    // unit.
    return unit.owner == viewing_nation || game.reveal_all != 0 ||
           (tile_seen_by(unit.x, unit.y, viewing_nation) && unit.seen_by.has(viewing_nation));
}

} // namespace

void set_shown_unit(int unit, int x, int y)
{
    // Nothing is repainted here. The override lasts until a later call passes `none`.
    shown_unit = unit;
    shown_square = {x, y};
}

void MapWin::draw_city_at(Point at, int x, int y)
{
    // The picture starts half a tile above its square, within the extra room that `area_rect`
    // leaves.
    if (const int city = city_at(x, y); city != none && viewer_sees_city(city))
        draw_city(*this, city, {}, at.x, at.y - half_h, zoom());
}

void MapWin::draw_tile_units(Point at, int x, int y)
{
    if (!is_on_map(x, y))
        return;
    int unit = first_unit_at(x, y);
    if (unit == none)
        return;
    at.y -= half_h;

    // The battle square skips both the city rule and the visibility check, so the defender shows
    // even inside a city.
    if (shown_unit >= 0 && shown_square == Point{x, y})
        return draw_stack_top(at, stands_at(shown_unit, x, y) ? shown_unit : unit);
    // From here `unit` may become `none`, hence the test before it is used as an index.
    if (has_city(tile_improvements(x, y)))
        unit = unit_shown_on_city(x, y);
    if (unit != none && viewer_sees_unit(units[unit]))
        draw_stack_top(at, unit);
}

void MapWin::draw_stack_top(Point at, int unit)
{
    // The shown defender comes first, then a human player's active unit on the same square, which
    // replaces the one passed in. Only the last case draws the top-of-stack mark.
    const int active = game.active_unit;
    if (unit == shown_unit)
        draw_blinking_unit(at, unit);
    else if (stands_at(active, units[unit].x, units[unit].y) && is_human(units[active].owner) &&
             can_activate_unit(active))
        draw_blinking_unit(at, active);
    else
        qor::draw_unit(*this, unit, {UnitDrawFlag::StackShield, UnitDrawFlag::TopOfStack, UnitDrawFlag::HealthBar},
                       at.x, at.y, zoom());
}

void MapWin::draw_blinking_unit(Point at, int unit)
{
    // In the dark phase nothing is drawn, so the unit disappears only if its square was repainted
    // before.
    if (!(moving_pieces() && blink_phase))
        qor::draw_unit(*this, unit, {UnitDrawFlag::StackShield, UnitDrawFlag::HealthBar}, at.x, at.y, zoom());
}

void MapWin::draw_unit(int unit)
{
    // Draws over whatever is there; a caller that wants the unit to blink off has to repaint the
    // square.
    draw_blinking_unit(picture_position(units[unit].x, units[unit].y), unit);
}

void MapWin::draw_city_names(int x, int y, int radius)
{
    if (terrain_only)
        return;
    set_text_font(name_font);
    const int shadow = std::min(2, zoomed(2, zoom()));
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // With radius 1, cities up to 4 steps away are included, since their names may extend into
        // the repainted area.
        if (radius >= 0 && step_distance(city.x, city.y, x, y) > radius + name_reach)
            continue;
        if (!is_tile_visible(city.x, city.y) || !viewer_sees_city(index))
            continue;

        // Centres the name: on a tile 64 wide, a text of 50 pixels starts at 32 - 25 = 7. It sits
        // three quarters of the way down.
        const Point at = tile_to_pixel(city.x, city.y) + Point{half_w - text_width(city.name) / 2, tile_h * 3 / 4};
        // Two passes: a black copy `shadow` pixels lower, then the name in its owner's colour on
        // top.
        set_text_colours(Colour::Black);
        draw_text(*this, city.name, at.x, at.y + shadow);
        set_text_colours(colours_of(city.owner).border, Colour::Black, shadow, 0);
        draw_text(*this, city.name, at.x, at.y);
    }
}

} // namespace qor
