// Barbarians land from the sea, or rise up in the wilds near a human nation's city.
#include "base/random.h"
#include "engine/conquest/capture.h"
#include "engine/outside/outside.h"
#include "engine/turn/world_events.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/rules/rule_tables.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

constexpr int mildest_level = 1;
constexpr int wildest_level = 3;
constexpr int leader_type = UnitTypeId::Diplomat;

constexpr int smallest_pirate_sea = 16;
constexpr int polar_rows = 3;
/// Only a map with next to no open sea uses these up.
constexpr int landing_tries = 10000;

constexpr int cities_drawn_from = 128;
constexpr int least_city_distance = 5;

// The higher the level, the shorter the grace: 3 * (3 - level) gives 6, 3 and 0 turns for levels 1
// to 3. At level 2 the hardest difficulty starts on turn 15 + 3 = 18, and the one a step below it
// on turn 1 * (30 + 3) = 33.
int first_barbarian_turn()
{
    const int grace = 3 * (wildest_level - game.barbarian_level);
    return game.difficulty >= Difficulty::Hardest ? 15 + grace : (Difficulty::Hardest - game.difficulty) * (30 + grace);
}

bool has_full_arsenal()
{
    return game.rule_flags.has(RuleFlag::BarbarianActivity);
}

bool age_of_tanks()
{
    return known_by_anyone(unit_types[UnitTypeId::Tanks].prereq);
}

std::optional<Point> find_landing_square()
{
    for (int tries = 0; tries < landing_tries; ++tries) {
        const int column = rand_below_or_zero(world_map.width);
        const int row = polar_rows + rand_below_or_zero(world_map.height - 2 * polar_rows);
        const Point at = snap_to_tile(column, row);
        if (is_on_map(at.x, at.y) && is_ocean(at.x, at.y) && units_owner_at(at.x, at.y) == none &&
            map_bodies[tile_body(at.x, at.y)].water_tiles >= smallest_pirate_sea)
            return at;
    }
    return std::nullopt;
}

int pirate_ship_type()
{
    if (known_by_anyone(AdvanceId::Compass))
        return UnitTypeId::Merchantman;
    return known_by_anyone(AdvanceId::OceanSailing) ? UnitTypeId::Carrack : UnitTypeId::Galley;
}

// The first test that holds wins, so their order matters. `x` is the landing column, whose parity
// settles between paladins and knights; it is asked once per landing, so the whole party shares
// one type.
int pirate_type(int x)
{
    if (has_full_arsenal() && known_by_a_human(AdvanceId::FieldManoeuvres))
        return UnitTypeId::Cuirassiers;
    if (known_by_anyone(AdvanceId::GunFounding) ||
        (game.barbarian_level == wildest_level && known_by_anyone(AdvanceId::Knighthood)))
        return has_full_arsenal() && x % 2 != 0 ? UnitTypeId::Paladins : UnitTypeId::Knights;
    if (known_by_a_human(AdvanceId::Iron))
        return UnitTypeId::Swordsmen;
    return has_full_arsenal() ? UnitTypeId::Bowmen : UnitTypeId::Militia;
}

void launch_pirates()
{
    const std::optional<Point> at = find_landing_square();
    if (!at)
        return;
    const int level = game.barbarian_level;
    // The party includes the leader and grows with the turn. At level 2, turn 200 gives 200 / 150
    // + 1 = 2, plus 1, so three units; at level 3, turn 450 gives 450 / 100 + 1 = 5, plus 2, so
    // seven, which is the ceiling.
    const int party = clamp(game.turn / (250 - 50 * level) + 1, 1, 5) + (level == wildest_level ? 2 : 1);
    const int type = pirate_type(at->x);
    for (int member = 0; member < party; ++member) {
        if (const int unit = create_unit(member == 0 ? leader_type : type, barbarians, at->x, at->y); unit != none)
            set_unit_sentry(unit);
    }

    // The ship comes last, on the same ocean square as the party. If it is refused, the units
    // already there are deleted, or they would be left at sea without a ship; `first_unit_at`
    // finds nothing when every member was refused too.
    const int ship = create_unit(pirate_ship_type(), barbarians, at->x, at->y);
    if (ship == none) {
        if (const int stranded = first_unit_at(at->x, at->y); stranded != none)
            delete_stack(stranded);
        return;
    }
    if (one_in(2))
        units[ship].flags.set(UnitFlag::Veteran);
    move_unit_to_stack_top(ship);
}

struct UprisingSite {
    Point at;
    int city; ///< the nearest, which need not be the one that the search began from
};

// Relies on `nearest_city_distance`, a shared value that is not set here: it must describe `at`,
// so call this straight after `nearest_city` for that square, as `find_uprising_site` does. The
// square must also lie on the same body as the city.
bool is_wilderness_of(Point at, const City& city)
{
    return nearest_city_distance >= least_city_distance && !foreign_units_adjacent_same_kind(at.x, at.y, barbarians) &&
           !is_ocean(at.x, at.y) && units_owner_at(at.x, at.y) == none && tile_body(at.x, at.y) == body_of(city);
}

/// Each try starts from the city nearest to the last one, so the search wanders.
std::optional<UprisingSite> find_uprising_site(int city)
{
    for (int tries = 1;; ++tries) {
        const int column = wrap_x(cities[city].x + 2 * (rand() % 13) - 6);
        const int row = cities[city].y + rand() % 13 - 6;
        if (tries >= 50 * game.barbarian_level)
            return std::nullopt;
        const Point at = snap_to_tile(column, row);
        if (!is_on_map(at.x, at.y))
            continue;
        city = nearest_city(at.x, at.y);
        if (is_wilderness_of(at, cities[city]))
            return UprisingSite{at, city};
    }
}

/// Not counting the leader.
int draw_uprising_size(int city_size)
{
    // A city of size 12 gives a base of 4, 6 or 12 at levels 1 to 3, and the roll stays below it.
    // At the wildest level from turn 150 on, a lucky draw at base 12 adds 6 plus 0 to 5. Results
    // below 2 are raised to 2.
    const int base = city_size / (wildest_level + 1 - game.barbarian_level);
    int size = rand_below_or_zero(base);
    if (game.barbarian_level == wildest_level && game.turn >= 150 && one_in(10 - game.difficulty))
        size += base / 2 + rand_below_or_zero(base / 2);
    return clamp(size, 2, 99);
}

struct Rebels {
    int heavy; ///< only a force of five or more has any
    int common;
    Label description;
};

Rebels modern_rebels(const City& city)
{
    if (!has_full_arsenal())
        return {UnitTypeId::Cannon, UnitTypeId::Riflemen, Label::UprisingGuerrillas};
    if (!known_by_anyone(AdvanceId::IrregularWarfare))
        return {UnitTypeId::FieldGun, UnitTypeId::Riflemen, Label::UprisingGuerrillas};
    if (has_senate(game.top_human_rank) && city.previous_owner == city.owner)
        return {UnitTypeId::FieldGun, UnitTypeId::Zealots, Label::UprisingZealots};
    return {UnitTypeId::Hussars, UnitTypeId::Partisans, Label::UprisingGuerrillas};
}

Rebels draw_rebels(const City& city, int size)
{
    // The swap matters only where `rebels` itself is returned: for the horde, the peasants and the
    // bandits without the full arsenal. The other branches build their own pair and ignore it.
    Rebels rebels{UnitTypeId::Chariots, UnitTypeId::Riders, Label::UprisingHorde};
    if (one_in(3))
        std::swap(rebels.heavy, rebels.common);

    if (known_by_anyone(AdvanceId::Industry))
        return age_of_tanks() ? modern_rebels(city)
                              : Rebels{UnitTypeId::Cannon, UnitTypeId::Musketeers, Label::UprisingRebels};
    if (known_by_anyone(AdvanceId::BlackPowder)) {
        if (has_full_arsenal())
            return {UnitTypeId::Bowmen, UnitTypeId::Elephants, Label::UprisingBandits};
        rebels.description = Label::UprisingBandits;
    } else if (size > 10 && city.size / 2 < size) {
        rebels.description = Label::UprisingPeasants;
    }
    return rebels;
}

/// Returns the last unit, or `none` when it was refused.
int create_rebels(const Rebels& rebels, int size, Point at)
{
    int unit = none;
    // Counts down to 0 inclusive, so `size + 1` units are tried, the leader first. The bit worth 4
    // picks the heavy type: with size 6 the leader takes place 6, places 5 and 4 are heavy, and 3
    // to 0 are common.
    for (int place = size; place >= 0; --place) {
        const int follower = (place & 4) != 0 ? rebels.heavy : rebels.common;
        const int type = place == size ? leader_type : follower;
        unit = create_unit(type, barbarians, at.x, at.y);
        if (unit == none)
            continue;
        if (type == UnitTypeId::Zealots)
            units[unit].flags.set(UnitFlag::Veteran);
        units[unit].seen_by |= NationSet::from_bits(tile_at(at.x, at.y).seen_by).without(barbarians);
    }
    return unit;
}

void try_uprising()
{
    const int tempting_city = rand() % cities_drawn_from;
    if (!is_valid_city(tempting_city) || !is_human(cities[tempting_city].owner))
        return;
    // `plunder_amount` acts as a percentage: 30 lets the rolls 0 to 29 through, and 100 or more
    // lets every roll through.
    if (const int roll = rand() % 100; roll >= plunder_amount(tempting_city))
        return;
    const std::optional<UprisingSite> site = find_uprising_site(tempting_city);
    if (!site)
        return;

    const Point at = site->at;
    // From here on the city nearest to the site counts, not the one drawn above. It may belong to
    // another nation, hence the fresh tests of its owner below.
    const City city = cities[site->city];
    const int size = draw_uprising_size(city.size);
    const Rebels rebels = draw_rebels(city, size);
    const int last = create_rebels(rebels, size, at);

    if (city.owner == viewing_nation && tile_seen_by(at.x, at.y, viewing_nation) && last != none) {
        set_string_slot_label(0, rebels.description);
        set_string_slot(1, city.name.view());
        tell("BARBARIANS", Picture::unit(last));
    }
    if (is_human(city.owner))
        map_display().redraw_map_tile(at.x, at.y);
}

} // namespace

void activate_barbarians()
{
    if (game.barbarian_level == 0 || net_game.active || game.turn < first_barbarian_turn())
        return;
    const int landing_interval = game.barbarian_level == mildest_level ? 16 : 8;
    // Landings fall on turns 15, 31, 47 and so on at the mildest level and on 7, 15, 23 at the
    // others, as far as the first barbarian turn allows. Uprisings are tried on every turn, even
    // after the landings have ended.
    if ((game.turn + 1) % landing_interval == 0 && !age_of_tanks())
        launch_pirates();
    try_uprising();
}

} // namespace qor
