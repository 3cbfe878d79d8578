// Buying another nation's cities and units.
#include "engine/outside/outside.h"
#include "engine/spies/city_acts.h"
#include "engine/spies/spies.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int desertion_pause_ticks = 30;

/// The choices are also what the price is multiplied by.
namespace Revolt {
constexpr int Declined = 0;
constexpr int Open = 1;
constexpr int Secret = 2;
} // namespace Revolt

// Does not check that the gold is there, so callers must compare the price with the treasury
// first.
void pay(int nation, int gold)
{
    nations[nation].treasury -= gold;
    if (nation == viewing_nation)
        map_display().draw_nation_status(true);
}

// The discounts multiply, each rounding as it goes. From a base of 1200, disorder gives 600, no
// units on the square 300 and former ownership 150; a veteran spy then pays 100, another spy 125
// and any other agent the full 150.
int revolt_price(const Mission& mission, int distance)
{
    const City& city = cities[mission.city];
    // The cap comes before the court's halving, so under this government a court can bring the
    // distance below half of the cap at most, never above it.
    if (nations[mission.victim].government == Government::Collective)
        distance = std::min(distance, collective_distance);
    if (city_has_improvement(mission.city, ImprovementId::Court))
        distance /= 2;

    int price = price_of_defection(mission.victim, 1000, distance + 3, city.size);
    if (city.flags.has(CityFlag::Disorder))
        price /= 2;
    if (units_owner_at(city.x, city.y) == none)
        price /= 2;
    if (city.previous_owner == mission.nation)
        price /= 2;
    if (mission.is_spy)
        price -= price / (mission.is_veteran ? 3 : 6);
    return price;
}

// Returns the multiplier for the price, which is also the kind of revolt. `Declined` is zero, so
// `buy_city` needs only one comparison to see whether to go on.
int ask_about_revolt(const Mission& mission, int price)
{
    enum Line { Decline, Incite, InciteDespiteTreaty, Subvert, LineCount };
    const int treasury = nations[mission.nation].treasury;
    set_string_slot(0, cities[mission.city].name);
    number_slots[0] = price;
    Question question("DISSIDENTS");
    // Too little gold still brings up the question with the price, but without options, and
    // whatever comes back counts as declined.
    if (treasury < price) {
        question.ask();
        return Revolt::Declined;
    }
    const std::vector<std::string> lines = read_option_lines("DISSIDENTOPTIONS", LineCount);
    if (lines.empty())
        return Revolt::Declined;
    question.add_option(lines[Decline], Revolt::Declined);
    question.add_option(lines[mission.has_treaty() ? InciteDespiteTreaty : Incite], Revolt::Open);
    // The secret way costs double and is offered only where a treaty would be broken by the open
    // one. At a price of 400 and under a treaty, 700 gold allows only the open revolt, while 800
    // allows both, as long as 800 is within `max_treasury`.
    if (mission.has_treaty() && treasury >= 2 * price && 2 * price <= max_treasury)
        question.add_option(lines[Subvert], Revolt::Secret);
    return question.ask().option;
}

// Gold is taken and the agent's fate rolled before the city changes hands. Only an open revolt
// causes a diplomatic incident; a secret one leaves the victim with a grievance toward the buyer
// instead.
void fund_revolt(const Mission& mission, int price, int choice)
{
    pay(mission.nation, price * choice);
    nations[mission.nation].spy_pressure = saturate_i16(nations[mission.nation].spy_pressure + 2);
    spy_survival_roll(mission.agent, SpyRisk::Ordinary, none);
    if (choice == Revolt::Open) {
        diplomatic_incident(mission.nation, mission.victim);
    } else {
        treaty(mission.victim, mission.nation).set(TreatyFlag::Grievance);
        cities[mission.city].previous_owner = wrap_i8(mission.nation);
    }
    if (mission.involves_viewer())
        sounds().play_sound(Sound::Spy);
    // Checked this late because the steps above run first. If the city is gone by now, the gold
    // stays spent and no revolt follows.
    if (mission.city.exists())
        incite_revolt(mission.city, mission.nation,
                      choice == Revolt::Open ? CaptureKind::Incited : CaptureKind::Subverted);
}

// Must run while the city still has its old owner, whose name is the one announced as losing it.
void announce_revolt(const City& city, int nation)
{
    if (!is_human(nation) && !is_human(city.owner) && !news_is_visible(nation, city.owner))
        return;
    if (game.reveal_all != 0 || city.known_by.has(viewing_nation) || city.owner == viewing_nation)
        map_display().bring_tile_into_view(city.x, city.y, city.owner);
    set_string_slot(0, nation_plural(city.owner));
    set_string_slot(1, city.name);
    set_string_slot(2, nation_adjective(nation));
    tell("CIVILWAR");
}

// Compares units with the city's owner, so it has to run before `capture_city` changes that owner.
void win_over_garrison(int city, int nation)
{
    const City& rebel = cities[city];
    for (int index = game.unit_count - 1; index >= 0; --index) {
        Unit& unit = units[index];
        if (unit.owner != rebel.owner || !is_on_map(unit.x, unit.y))
            continue;
        const bool inside = unit.x == rebel.x && unit.y == rebel.y;
        // Units on the eight neighbouring squares join as well, unless they stand in another city.
        if (!inside && (real_distance(unit.x, unit.y, rebel.x, rebel.y) != 1 || city_at(unit.x, unit.y) != none))
            continue;
        transfer_unit(index, nation);
        unit.home_city = wrap_u8(city);
        unit.moves_spent = 0;
        // Fortified units, and those about to be, keep their orders; all other orders came from
        // the old owner and are dropped.
        if (unit.orders != UnitOrder::Fortify && unit.orders != UnitOrder::Fortified)
            unit.orders = UnitOrder::None;
        set_tile_occupant(unit.x, unit.y, nation);
        if (!inside)
            map_display().redraw_map_tile(unit.x, unit.y);
    }
}

int bribe_price(const Unit& unit, int briber)
{
    const UnitType& type = unit_types[unit.type];
    int distance = distance_to_palace(unit.owner, unit.x, unit.y);
    if (nations[briber].government == Government::Collective)
        distance = std::min(distance, collective_distance);
    const int price = price_of_defection(unit.owner, 750, distance + 2, type.cost);
    // Settlers cost the full price and all other roles half: a base of 300 makes 300 or 150.
    return type.role == UnitRole::Settle ? price : price / 2;
}

// Also fills string slots 0 and 1 with the owner's adjective and the unit type's name, for the
// texts here and later in `desert`.
bool agrees_to_bribe(int unit, int briber, int price)
{
    const UnitType& type = type_of(unit);
    const int treasury = nations[briber].treasury;
    set_string_slot(0, nation_adjective(units[unit].owner));
    set_string_slot(1, type.name);
    // A computer briber must know the advance that Diplomats need, does not want trade units, and
    // spends no more than half its gold: a price of 200 takes a treasury of at least 400.
    if (!is_human(briber))
        return knows_advance(briber, unit_types[UnitTypeId::Diplomat].prereq) && type.role != UnitRole::Trade &&
               treasury / 2 >= price;

    number_slots[0] = price;
    if (treasury >= price)
        return ask("DESERT2", Picture::unit(unit)) == go_ahead;
    tell("DESERT", Picture::unit(unit));
    return false;
}

void desert(int index, int briber)
{
    Unit& unit = units[index];
    // Kept from before the transfer, because the old owner is still needed afterwards for the
    // sighting and the pause.
    const int betrayed = unit.owner;
    if (viewing_nation == betrayed || viewing_nation == briber)
        sounds().play_sound(Sound::Spy);
    if (is_human(betrayed)) {
        map_display().bring_tile_into_view(unit.x, unit.y, betrayed);
        // Only slot 2 is set here; `agrees_to_bribe`, which `bribe_unit` calls first, has filled
        // the other two.
        set_string_slot(2, nation_plural(briber));
        tell("DESERTED", Picture::unit(index));
    }

    transfer_unit(index, briber);
    nations[briber].spy_pressure = saturate_i16(nations[briber].spy_pressure + 1);
    unit.moves_spent = 0;
    unit.orders = UnitOrder::None;
    const int nearest = nearest_city(unit.x, unit.y);
    // The nearest city becomes the unit's home only if the briber owns it. Otherwise the unit has
    // no home, rather than one that belongs to somebody else.
    unit.home_city = wrap_u8(nearest != none && cities[nearest].owner == briber ? nearest : no_home_city);

    mark_unit_seen(index, betrayed);
    set_tile_occupant(unit.x, unit.y, briber);
    map_display().redraw_map_tile(unit.x, unit.y);
    if (is_human(betrayed))
        message_loop().wait_ticks(desertion_pause_ticks);
}

} // namespace

// An empty result ends the mission's attempts. A computer agent that finds the purchase impossible
// or too dear is sent on to steal, except against a democracy, where it stops.
NextAct buy_city(const Mission& mission)
{
    const bool human = is_human(mission.nation);
    if (nations[mission.victim].government == Government::Democracy) {
        if (human)
            tell("NOREVOLT", Picture::government(Government::Democracy));
        return std::nullopt;
    }
    const int distance = distance_to_palace(mission.victim, units[mission.agent].x, units[mission.agent].y);
    if (distance == 0)
        return human ? std::nullopt : NextAct(SpyAct::Steal);

    const int price = revolt_price(mission, distance);
    // A computer nation must hold twice the price although it pays it only once, since it always
    // takes the open revolt. At 400 it needs 800. It also never buys under a treaty.
    if (!human && (nations[mission.nation].treasury < 2 * price || 2 * price > INT16_MAX || mission.has_treaty()))
        return SpyAct::Steal;
    if (const int choice = human ? ask_about_revolt(mission, price) : Revolt::Open; choice > Revolt::Declined)
        fund_revolt(mission, price, choice);
    return std::nullopt;
}

void incite_revolt(int city, int nation, CaptureKind how)
{
    if (nation < 0)
        return;
    // The new owner gets to see the whole city radius, with its tile memory brought up to date,
    // before anything changes hands.
    for (const NearSquare square : city_radius(cities[city].x, cities[city].y)) {
        set_tile_seen(square.x, square.y, nation, true);
        update_tile_memory(square.x, square.y, nation);
    }
    announce_revolt(cities[city], nation);
    // The announcement and the garrison both rely on the old owner, so the capture comes last.
    win_over_garrison(city, nation);
    capture_city(city, nation, how);
}

// Works only on a unit that stands alone; a larger stack is left without a message. Payment
// follows agreement, which has already checked the treasury.
void bribe_unit(int unit, int briber)
{
    if (stack_size(unit) > 1)
        return;
    if (nations[units[unit].owner].government == Government::Democracy) {
        if (is_human(briber))
            tell("INCORRUPTIBLE", Picture::government(Government::Democracy));
        return;
    }
    const int price = bribe_price(units[unit], briber);
    if (!agrees_to_bribe(unit, briber, price))
        return;
    pay(briber, price);
    desert(unit, briber);
}

} // namespace qor
