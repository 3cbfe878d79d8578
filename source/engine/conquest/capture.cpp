/*
 * Takes a city from its owner and settles all that follows: treaties, gold, buildings, population,
 * territory, supported units and production. capture_city gathers the facts into one Conquest and
 * passes it through small steps whose order matters, since later ones overwrite what earlier ones
 * read. Plunder is reckoned before the government can spend its gold and before the city shrinks,
 * and the loser's affairs are settled before the owner changes. The city may be deleted on the
 * way, so the steps after reduce_population ask whether it still exists before they touch its
 * record.
 */
#include "engine/conquest/capture.h"

#include "base/random.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_lifecycle.h"
#include "engine/city/production_change.h"
#include "engine/conquest/conquest.h"
#include "engine/events/triggers.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "engine/treaties/aggression.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/buildable.h"
#include "model/nations/goals.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int unforgivable_city_size = 15;
constexpr int settler_goal_reach = 4;

/// A loser offers terms to the world's leading democracy, and to a stronger human after every second city.
bool loser_concedes(const Conquest& conquest)
{
    const int captor = conquest.captor;
    if (!is_human(captor))
        return false;
    if (nations[captor].government == Government::Democracy && game.power_rank[captor] == strongest_rank)
        return true;
    // Runs before the owner changes, so the city now falling is not counted. With two or four
    // earlier prizes still in the captor's hands the loser concedes; with one or three it does
    // not.
    const auto lost = std::count_if(cities.begin(), cities.begin() + game.city_count, [&](const City& city) {
        return city.previous_owner == conquest.loser && city.owner == captor;
    });
    return game.power_rank[captor] > game.power_rank[conquest.loser] && lost >= 2 && lost % 2 == 0;
}

void strain_relations(const Conquest& conquest)
{
    const int captor = conquest.captor;
    const int loser = conquest.loser;
    // Once either side has launched a spaceship, talks are sought only at Easy or below.
    const bool racing = spaceship_launched(captor) || spaceship_launched(loser);
    if ((is_human(captor) || is_human(loser)) && (!racing || game.difficulty <= Difficulty::Easy)) {
        treaty(captor, loser).set(TreatyFlag::TalksWanted);
        treaty(loser, captor).set(TreatyFlag::TalksWanted);
        if (loser_concedes(conquest))
            treaty(loser, captor).set(TreatyFlag::Concedes);
    }
    clear_treaty_flags(captor, loser, TreatyFlag::Aggressor);
    // The size is still the one before the capture costs a citizen, so a city of exactly 15
    // counts.
    if (!is_human(loser) && cities[conquest.city].size >= unforgivable_city_size && !conquest.recapture)
        treaty(loser, captor).set(TreatyFlag::Grievance);
}

/// Returns the gold actually taken. Barbarians squander it.
int take_plunder(const Conquest& conquest, int amount)
{
    // The amount was fixed before the government could flee, and fleeing costs gold, so the
    // treasury may now hold less. An amount of 450 against 300 gold yields 300; a treasury below
    // zero yields nothing.
    const int plunder = std::max(0, std::min(amount, nations[conquest.loser].treasury));
    nations[conquest.loser].treasury -= plunder;
    if (conquest.captor != barbarians)
        nations[conquest.captor].treasury += plunder;
    if (conquest.involves(viewing_nation))
        map_display().draw_nation_status(true);
    return plunder;
}

// Strips the city of what the old owner leaves unfinished. On a recapture the improvements stay as
// they are.
void wreck_city(const Conquest& conquest)
{
    City& city = cities[conquest.city];
    city.shield_box = 0;
    city.flags.clear(
        {CityFlag::Disorder, CityFlag::Celebrating, CityFlag::AdvanceStolen, CityFlag::AutoBuild, CityFlag::Attacked});
    // The loser's tally must drop while the production item is still the loser's. The subtraction
    // is done in int, so a tally of 0 reaches saturate_u8 as -1 and not as 255.
    if (is_unit_item(city.production)) {
        std::uint8_t& ordered = nations[conquest.loser].units_in_production[city.production];
        ordered = saturate_u8(ordered - 1);
    }
    if (conquest.recapture)
        return;
    for (const int lost : {ImprovementId::Palace, ImprovementId::Shrine, ImprovementId::Minster, ImprovementId::Court})
        set_city_improvement(conquest.city, lost, false);
    if (conquest.is_sacked()) {
        constexpr std::uint8_t even_rows = 0x55;
        constexpr std::uint8_t odd_rows = 0xAA;
        // One toss decides for the whole city which alternate bits survive: a byte of 0x0F becomes
        // 0x05 or 0x0A.
        const std::uint8_t spared = rand() % 2 == 1 ? even_rows : odd_rows;
        for (std::uint8_t& bits : city.improvements)
            bits &= spared;
    }
}

bool humans_live_on(int body)
{
    for (int nation = 0; nation < nation_slots; ++nation) {
        if (is_human(nation) && nations[nation].body_cities[body] != 0)
            return true;
    }
    return false;
}

/// Out of the humans' sight, weak computer nations get to keep a city of size 1.
bool village_is_razed(const Conquest& conquest)
{
    const int captor = conquest.captor;
    // With a human on either side the village goes, except when barbarians take it from a human;
    // that case and wars between computer nations fall through to the tests below.
    if (is_human(conquest.loser) ? captor != barbarians : is_human(captor))
        return true;
    if (captor == barbarians && !humans_live_on(tile_body(conquest.square.x, conquest.square.y)))
        return true;
    if (cities[conquest.city].known_by.has_any(game.human_mask) || game.power_rank[captor] == strongest_rank)
        return true;
    // What is left is a coin toss for a captor that outranks the reference human, and survival for
    // the others.
    return game.power_rank[captor] > game.power_rank[game.bottom_human_rank] && rand() % 2 == 1;
}

// A city of size 2 or more loses one citizen. At size 1 it either stays as it is or is deleted,
// after which its index must not be used.
void reduce_population(const Conquest& conquest)
{
    City& city = cities[conquest.city];
    if (city.size > 1) {
        --city.size;
    } else if (conquest.is_sacked() && village_is_razed(conquest)) {
        city.size = 0;
        delete_city(conquest.city);
    }
}

// Writes the owner into the city record but leaves city_count and total_city_size alone, unlike
// transfer_city. That is why find_rebel_slot does not rely on the tally by itself.
void change_owner(const Conquest& conquest)
{
    const int captor = conquest.captor;
    const auto [x, y] = conquest.square;
    nations[captor].last_city_turn = game.turn;
    drop_secondary_ai_goals_near(captor, UnitRole::Settle, x, y, settler_goal_reach);
    for (const NearSquare square : city_radius(x, y)) {
        set_tile_territory(square.x, square.y, captor);
        if (captor == barbarians)
            set_tile_seen(square.x, square.y, barbarians, true);
    }
    cities[conquest.city].owner = wrap_i8(captor);
    set_tile_occupant(x, y, captor);
    reveal_city(conquest.city, conquest.loser);
    // Events may end the loser here, which is why capture_city notes the slot's generation before
    // this call.
    if (events_loaded)
        check_city_taken_events(conquest.name, captor, conquest.loser);
}

// Also runs when the city has been razed, so it works from the stored square and never reads the
// city record.
void occupy_square(const Conquest& conquest)
{
    const auto [x, y] = conquest.square;
    set_tile_occupant(x, y, conquest.captor);
    if (conquest.involves(viewing_nation))
        sounds().play_sound(Sound::Barracks);
    update_tile_memory(x, y, conquest.captor);
    update_tile_memory(x, y, conquest.loser);
}

/// True when the unit is gone.
bool cut_off_unit(int index, int lost_city)
{
    Unit& unit = units[index];
    if (unit.type == UnitTypeId::Partisans) {
        unit.home_city = no_home_city;
        return false;
    }
    // A human's unit never finds shelter and is destroyed wherever it stands. A computer's unit is
    // spared only as the sole defender of another city, which then becomes its home.
    const int shelter = is_human(unit.owner) ? none : city_at(unit.x, unit.y);
    if (shelter != none && shelter != lost_city) {
        if (unit_types[unit.type].role == UnitRole::Defend && count_stack_role(index, UnitRole::Defend) == 1) {
            unit.home_city = wrap_u8(shelter);
            return false;
        }
        cities[shelter].flags.set(CityFlag::Attacked);
    }
    destroy_unit_and_redraw(index);
    return true;
}

void cut_off_supported_units(const Conquest& conquest)
{
    // A unit dealt with is either gone or no longer has the lost city as its home, so starting
    // again from the end of the table comes to a finish.
    for (int unit = game.unit_count - 1; unit >= 0 && conquest.city.exists(); --unit) {
        const bool supported = units[unit].owner == conquest.loser && units[unit].home() == conquest.city;
        if (supported && cut_off_unit(unit, conquest.city))
            unit = game.unit_count; // a ship takes its cargo along, so any part of the table may have moved
    }
}

// Tries the highest type id first. Integer division drops a unit whose cost is more than eight
// times its defence: defence 1 at cost 8 gives 1 and passes, at cost 9 it gives 0. If no defender
// can be built, settlers are returned.
int newest_defender(int nation, int city)
{
    for (int id = unit_type_slots - 1; id >= 0; --id) {
        const UnitType& type = unit_types[id];
        const bool worth_its_cost =
            type.defence * 8 / std::max<int>(type.cost, 1) > 0 || type.has(UnitAbility::DefendsAgainstRiders);
        if (type.role == UnitRole::Defend && worth_its_cost && can_build_unit(nation, city, id))
            return id;
    }
    return UnitTypeId::Settlers;
}

void present_to_human(const Conquest& conquest)
{
    const int captor = conquest.captor;
    const auto [x, y] = conquest.square;
    City& city = cities[conquest.city];
    const bool senate =
        std::max(nations[captor].government, nations[conquest.loser].government) >= Government::Republic;
    // Must come after wreck_city, which clears Disorder. A government of Republic or higher on
    // either side is enough.
    if (senate && game.difficulty > Difficulty::Easiest)
        city.flags.set(CityFlag::Disorder);
    map_display().redraw_map_around(x, y);
    select_city(conquest.city);

    // The loser's order stands if the captor could have given it too; otherwise the city turns to
    // a defender.
    const int item = city.production;
    if (!(is_unit_item(item) ? can_build_unit(captor, conquest.city, item)
                             : can_build_improvement(captor, conquest.city, improvement_of_item(item))))
        city.production = wrap_i8(newest_defender(captor, conquest.city));

    for (const NearSquare square : neighbours(x, y)) {
        if (tile_seen_by(square.x, square.y, captor))
            continue;
        set_tile_seen(square.x, square.y, captor, true);
        map_display().redraw_map_tile(square.x, square.y);
    }
    if (net_game.active)
        return;
    city_calc.city_stats_on = true;
    screens().begin_modal_city_window();
    screens().open_city_window(conquest.city);
    screens().end_modal_city_window();
    city_calc.city_stats_on = false;
}

void put_to_work_for_computer(const Conquest& conquest)
{
    // Barbarians start from the type of the first unit on the square, or swordsmen if it is empty;
    // other computer nations start from settlers.
    int type = UnitTypeId::Settlers;
    if (conquest.captor == barbarians) {
        const int raider = first_unit_at(conquest.square.x, conquest.square.y);
        type = raider == none ? UnitTypeId::Swordsmen : units[raider].type;
    }
    cities[conquest.city].production = wrap_i8(type);
    // Keeps the tally in step with the item just set, before change_production chooses another.
    ++nations[conquest.captor].units_in_production[type];
    change_production(conquest.city, automatic_item);
}

void settle_in(const Conquest& conquest)
{
    // Supported units go first, and the city is looked up again afterwards, so that nobody is
    // shown or given a city that has vanished.
    cut_off_supported_units(conquest);
    if (!conquest.city.exists())
        return;
    if (is_human(conquest.captor))
        present_to_human(conquest);
    else
        put_to_work_for_computer(conquest);
}

void record_capture(const Conquest& conquest)
{
    // Written last, because the recapture test and loser_concedes depend on the previous value.
    // From now on, the loser taking the city back counts as a recapture.
    cities[conquest.city].previous_owner = wrap_i8(conquest.loser);
    cities[conquest.city].captured_turn = wrap_u8(game.turn);
    if (wonder_city(WonderId::UnitUpgrades) == conquest.city)
        upgrade_units(conquest.captor);
}

} // namespace

void release_settlers_of_last_city(int city)
{
    const int owner = cities[city].owner;
    const auto is_owned = [&](const City& other) { return other.owner == owner; };
    // The count includes the city itself, so this has to run while the old owner still holds it.
    if (owner == barbarians || std::count_if(cities.begin(), cities.begin() + game.city_count, is_owned) > 1)
        return;
    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        if (unit.home() == city && unit_types[unit.type].role == UnitRole::Settle)
            unit.home_city = no_home_city;
    }
}

// The city's share of the treasury by population, with one added to the total. With 1000 gold,
// size 10 and a total of 49, it is 1000 * 10 / 50 = 200.
int plunder_amount(int city)
{
    constexpr int richest_haul = 32000;
    const Nation& owner = nations[cities[city].owner];
    const std::int64_t size = std::max<int>(cities[city].size, 1);
    const int shares = std::max(owner.total_city_size + 1, 1);
    // Rich owners are divided first and lose the fraction: 5000 gold at size 10 and total 59 gives
    // 5000 / 60 * 10 = 830, not 833.
    const std::int64_t amount =
        owner.treasury < richest_haul / size ? owner.treasury * size / shares : owner.treasury / shares * size;
    // The cap applies only above 32767, so 32500 passes unchanged while 40000 becomes 32000. Debt
    // gives 0.
    return amount > INT16_MAX ? richest_haul : static_cast<int>(std::max<std::int64_t>(amount, 0));
}

void capture_city(int city, int captor, CaptureKind how)
{
    Conquest conquest{.city = TrackedCity(city),
                      .name = cities[city].name.str(),
                      .square = {cities[city].x, cities[city].y},
                      .captor = captor,
                      .loser = cities[city].owner,
                      .how = how,
                      .recapture = cities[city].previous_owner == captor};
    if (how != CaptureKind::Subverted)
        declare_war_on_attack(captor, conquest.loser);
    strain_relations(conquest);
    const int next_capital = provoke_civil_war(conquest);
    conquest.loser = cities[conquest.city].owner; // the seat of a second palace may have joined the rebels

    // Reckoned after the civil war, which halves the parent's treasury, and before an escape,
    // which costs 1000.
    const int worth = plunder_amount(conquest.city);
    if (city_has_improvement(conquest.city, ImprovementId::Palace))
        evacuate_capital(conquest, next_capital);
    // Needs the city's production and owner as the loser left them, so it precedes wreck_city and
    // change_owner.
    report_wonder_in_progress(conquest);
    hand_over_wonders(conquest);
    const int plunder = take_plunder(conquest, worth);
    wreck_city(conquest);
    release_settlers_of_last_city(conquest.city);
    reduce_population(conquest);

    const unsigned generation = slot_generation(conquest.loser);
    if (conquest.city.exists())
        change_owner(conquest);
    // An event may have ended the loser already. The heir to its slot has no part in this war.
    const bool replaced = slot_generation(conquest.loser) != generation;
    occupy_square(conquest);
    report_capture(conquest, plunder);
    if (!replaced && !scenario_has(ScenarioFlag::NoAdvancesFromConquest))
        steal_advance(captor, conquest.loser);
    settle_in(conquest);

    // Asked before check_nation_destroyed acts on the answer; a nation without cities raises no
    // partisans.
    const bool destroyed = has_lost_last_city(conquest.loser);
    if (!replaced)
        check_nation_destroyed(conquest.loser, captor);
    if (!destroyed && conquest.city.exists() && !conquest.recapture)
        raise_partisans(conquest);
    if (conquest.city.exists())
        record_capture(conquest);
}

} // namespace qor
