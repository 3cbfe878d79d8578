// A unit: its picture, in front of a shield that shows its owner, its health and its orders.
#include "base/resettable.h"
#include "engine/turn/loop_state.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/tile_metrics.h"
#include "shell/popup/popup_content.h"
#include "shell/window/drawing.h"
#include "shell/window/sized_font.h"

namespace qor {
namespace {

constexpr int shield_shadow = Colour::grey(6);
constexpr int stack_shield_shadow = Colour::grey(5);
constexpr int resting_colour = Colour::grey(16);
constexpr int automated_letter_colour = Colour::grey(19);

// Below this zoom the bar is drawn full, whatever the damage.
constexpr int zoom_with_damage = -3;
constexpr int popup_inset = 2;

// The shield from its top down, at normal zoom: a rim, the health bar, a rim, the letter and the point.
constexpr int rim_height = 2;
constexpr int bar_height = 3;
constexpr int point_height = 3;
constexpr int stack_shield_offset = 4;

SizedFont unit_font{FontFamily::Sans};

const OnReset reset_picture_zoom{[] { unit_picture_zoom = normal_zoom; }};

// The map test guards the airbase lookup for units that are not on a square.
bool is_in_airbase(int unit)
{
    const Unit& record = units[unit];
    return unit_domain(unit) == Domain::Air && is_on_map(record.x, record.y) &&
           airbase_occupant_at(record.x, record.y) >= 0;
}

// The highest rank stands for the stack. The airbase test comes first, so even the active unit is
// ranked -1 inside an airbase, which `top_unit_of_stack` never picks.
int stack_priority(int unit)
{
    if (is_in_airbase(unit))
        return -1;
    if (unit == game.active_unit && units[unit].owner == viewing_nation)
        return 4;
    return unit_domain(unit) == Domain::Land ? 1 : 2;
}

// The sprite holds placeholder colours that are replaced in the port afterwards, within `box`.
// Giving the same colour twice makes a shadow.
void draw_shield(GRPort& port, const Rect& box, int main, int second)
{
    art_sprites.shield_sprite.Draw(port, box.left, box.top);
    port.ChangeColor(box, Colour::OwnerMain, main);
    port.ChangeColor(box, Colour::OwnerSecond, second);
}

/// `side` is the way that the shadows fall: outwards from the unit.
void draw_stack_shield(GRPort& port, const Rect& box, int side, int colour, int zoom)
{
    const int offset = zoomed(stack_shield_offset, zoom);
    const Rect behind = box.moved(offset * side, 0);
    // With a smaller offset there is no room for a shadow between the two shields. At an offset of
    // 4 it falls 5 pixels to the side and 1 down.
    if (offset >= 3)
        draw_shield(port, behind.moved(side, 1), stack_shield_shadow, stack_shield_shadow);
    draw_shield(port, behind, colour, colour);
}

// `hit_points` must not be 0, as it divides. With 20 hit points, 7 damage and a band 12 wide, the
// length is 13 * 12 / 20 = 7. The colour is fair, because 7 is not below 20 / 3 = 6 but is below
// 40 / 3 = 13.
void draw_health_bar(GRPort& port, const Rect& band, int hit_points, int damage)
{
    const int length = (hit_points - damage) * band.width() / hit_points;
    const int colour = damage < hit_points / 3       ? Colour::HealthGood
                       : damage < 2 * hit_points / 3 ? Colour::HealthFair
                                                     : Colour::HealthPoor;
    if (length > 0)
        fill_rect(port, band.left, band.top, length, band.height(), colour);
}

char order_letter(const Unit& unit)
{
    const UnitOrder order = basic_order(unit.orders);
    const bool goes_to = order == UnitOrder::GoTo;
    // A computer player's destination order is not given away: its unit shows a dash, or its
    // `ai_tag` while `reveal_all` is set.
    if (goes_to && !is_human(unit.owner))
        return game.reveal_all != 0 ? unit.ai_tag : '-';
    // A named order wins over the automated mark, so an automated unit shows `*` only without one.
    if (order >= UnitOrder::Fortify && order <= UnitOrder::GoTo)
        return order_names[static_cast<int>(order)].key;
    return unit.flags.has(UnitFlag::Automated) ? '*' : '-';
}

void draw_order_letter(GRPort& port, const Unit& unit, Rect box, int zoom)
{
    const char letter = order_letter(unit);
    if (letter == '\0')
        return;
    // The widest letter only fits above the place where the shield narrows.
    if (letter == 'M' || letter == 'm')
        box = box.moved(0, -zoomed(1, zoom));
    QXSetColor(unit.flags.has(UnitFlag::Automated) ? automated_letter_colour : Colour::Black);
    port.DrawStringWithFont(select_unit_font(zoom), {&letter, 1}, box.centre().x, box.centre().y, TextAlign::Center);
}

void draw_shield_face(GRPort& port, const Unit& unit, const Rect& box, bool shows_damage, int zoom)
{
    const int rim = zoomed(rim_height, zoom);
    const Rect band = Rect::from_size(box.left, box.top + rim, box.width(), zoomed(bar_height, zoom));
    // Black goes down first and the bar over it, so lost health stays black. At normal zoom this
    // covers 2 + 3 + 2 = 7 rows, and the letter's box begins right below.
    fill_rect(port, band.inflated(0, rim), Colour::Black);

    const int hit_points = unit_types[unit.type].hit_points;
    shows_damage = shows_damage && game.rule_flags.has(RuleFlag::HitPointCombat) && zoom >= zoom_with_damage;
    draw_health_bar(port, band, hit_points != 0 ? hit_points : hit_point_scale, shows_damage ? unit.damage : 0);
    draw_order_letter(port, unit, {box.left, band.bottom + rim, box.right, box.bottom - zoomed(point_height, zoom)},
                      zoom);
}

void draw_shields(GRPort& port, const Unit& unit, int picture, UnitDrawFlags flags, Point at, int zoom)
{
    const Point anchor = art_sprites.shield_pos[picture];
    const Rect box = Rect::from_size(at.x + zoomed(anchor.x, zoom), at.y + zoomed(anchor.y, zoom),
                                     zoomed(shield_cell_size.width, zoom), zoomed(shield_cell_size.height, zoom));
    // A shield in the left half of the cell throws its shadows to the left, otherwise to the
    // right.
    const int side = anchor.x < unit_cell_size.width / 2 ? -1 : 1;
    const NationColour& colours = colours_of(unit.owner);

    // From back to front: the stack's shield, the shadow, the shield itself, then its face. The
    // recolouring in `draw_shield` changes whatever lies in its box, so the face has to come last.
    if (flags.has(UnitDrawFlag::StackShield) && (unit.prev_in_stack >= 0 || unit.next_in_stack >= 0))
        draw_stack_shield(port, box, side, colours.second, zoom);
    draw_shield(port, box.moved(side, 1), shield_shadow, shield_shadow);
    draw_shield(port, box, colours.main, colours.second);
    draw_shield_face(port, unit, box, flags.has(UnitDrawFlag::HealthBar), zoom);
}

// Sentries are always shown as resting. Aircraft in an airbase are too, except the active one
// while the player is being asked for its orders.
bool is_resting(int unit)
{
    const bool awaits_orders = unit == game.active_unit && view_mode == ViewMode::MovePieces && awaiting_orders;
    return units[unit].orders == UnitOrder::Sentry || (is_in_airbase(unit) && !awaits_orders);
}

} // namespace

const NationColour& colours_of(int nation)
{
    return nation_colours[nation_colour_index(nation)];
}

int unit_domain(int unit)
{
    return units[unit].type < unit_type_slots ? unit_types[units[unit].type].domain : Domain::Land;
}

// The reference is to one shared font, so a call with another zoom changes it for earlier callers
// too. A tile_h of 32 gives 10, which becomes 11.
const Font& select_unit_font(int zoom)
{
    const int size = TileMetrics(zoom).tile_h / 3;
    // Letters are much clearer for that one pixel more.
    return unit_font.set_size(size == 10 ? 11 : size);
}

int top_unit_of_stack(int unit)
{
    int top = none;
    int highest = -1;
    for (const int member : stack_of(unit)) {
        // The first of equals wins, because only a higher rank replaces it. A ship at 2 beats land
        // units at 1; aircraft in an airbase, at -1, never beat the starting value.
        if (const int priority = stack_priority(member); priority > highest) {
            top = member;
            highest = priority;
        }
    }
    return top;
}

void draw_unit(GRPort& port, int unit, UnitDrawFlags flags, int x, int y, int zoom)
{
    const SpriteZoom scale(zoom);
    if (flags.has(UnitDrawFlag::TopOfStack))
        unit = top_unit_of_stack(unit);
    // After the stack lookup, since that may return `none`.
    if (unit < 0 || unit > scratch_unit || units[unit].type >= unit_type_slots)
        return;

    const Unit& record = units[unit];
    const bool leads_barbarians = record.type == UnitTypeId::Diplomat && record.owner == barbarians;
    // The substitute picture also decides where the shield sits.
    const int picture = leads_barbarians ? barbarian_leader_picture : record.type;
    // Before the picture, so that the unit stands in front of its shield.
    draw_shields(port, record, picture, flags, {x, y}, zoom);

    if (is_resting(unit))
        art_sprites.unit_sprites[picture].DrawSilhouette(port, x, y, resting_colour);
    else
        art_sprites.unit_sprites[picture].Draw(port, x, y);
    if (record.orders == UnitOrder::Fortified)
        art_sprites.fortified_sprite.Draw(port, x, y);
    // The map square has its fortress beneath the unit. Drawing it again on top puts the unit
    // inside the walls.
    if (is_on_map(record.x, record.y) && has_fortress(tile_improvements(record.x, record.y)))
        art_sprites.fortress_sprite.Draw(port, x, y);
}

void draw_unit_picture(GRPort& port, const PopupPicture& picture, Point at)
{
    // No stack flags, so the popup shows exactly the unit it names and a single shield.
    draw_unit(port, picture.id, UnitDrawFlag::HealthBar, at.x + popup_inset, at.y, unit_picture_zoom);
}

void draw_city_at_point(GRPort& port, int city, Point at)
{
    draw_city(port, city, {}, at.x + popup_inset, at.y, normal_zoom);
}

} // namespace qor
