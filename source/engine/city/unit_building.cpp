// Completing a unit: veterans, the citizen that a settler takes, a caravan's cargo, a computer diplomat's posting.
#include "base/random.h"
#include "engine/city/city_turn.h"
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/outside/outside.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/tiles.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

/// A transport keeps its port as 255 less the city's number, of which it keeps this many apart.
constexpr int port_numbers = 64;

/// A computer diplomat would best appear this far from a foreign city.
constexpr int ideal_posting_distance = 3;
// Ratings count away from the ideal, with 0 the best. A city already robbed rates no better than
// this, which is still just inside the usable range.
constexpr int robbed_city_rating = 3;
constexpr int hopeless_posting_rating = 4;

/// The choice after the city's three supplies.
constexpr int food_choice = 3;

// The successor is the first type with the same role whose prerequisite is the very advance that
// made the old one obsolete.
int successor_of(int type)
{
    const UnitType& old = unit_types[type];
    if (old.obsolete_by < 0 || !this_city::owner_knows(old.obsolete_by))
        return none;
    for (int other = 0; other < unit_type_slots; ++other) {
        if (unit_types[other].prereq == old.obsolete_by && unit_types[other].role == old.role)
            return other;
    }
    return none;
}

void upgrade_production()
{
    const int type = this_city::record().production;
    const int successor = successor_of(type);
    // A type can match itself when the advance that enables it is also the one that retires it.
    if (successor == none || successor == type)
        return;
    // The item is written without `change_production`, so the tally has to be moved by hand here.
    UnitTypeTally& tally = this_city::nation().units_in_production;
    tally[type] = saturate_u8(tally[type] - 1);
    tally[successor] = saturate_u8(tally[successor] + 1);
    this_city::record().production = wrap_i8(successor);
    set_string_slot(1, unit_types[type].name);
    set_string_slot(2, unit_types[successor].name);
    city_turn_message("UPGRADED", false, Picture::unit_type(successor));
}

// The tests narrow step by step, so their order matters: roles from Diplomacy upward leave first,
// then missiles. Without the hit point rule the Barracks serve ships and aircraft too; with it,
// aircraft need an Airport and what remains is naval.
bool starts_as_veteran(const UnitType& type)
{
    if (type.role >= UnitRole::Diplomacy)
        return type.role == UnitRole::Diplomacy && this_city::government() == Government::Collective;
    if (type.has(UnitAbility::Missile))
        return false;
    if (type.domain == Domain::Land || !game.rule_flags.has(RuleFlag::HitPointCombat))
        return this_city::has(ImprovementId::Barracks) || this_city::owner_has_wonder(WonderId::Veterans);
    if (type.domain == Domain::Air)
        return this_city::has(ImprovementId::Airport);
    return this_city::has(ImprovementId::Dockyard) || this_city::owner_has_wonder(WonderId::SafeSeas);
}

/// The square of one of the owner's units that stands well for spying on a hostile city, or else the city's own.
Point choose_diplomat_posting()
{
    const int owner = this_city::owner();
    Point posting;
    int best = no_distance;
    int ties = 0;
    for (int index = 0; index < game.city_count; ++index) {
        const City& target = cities[index];
        // Cities of nations under a ceasefire or peace with the owner are no targets.
        if (target.owner == owner || treaty(owner, target.owner).has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace}))
            continue;
        const int escort = nearest_unit(target.x, target.y, owner, none);
        if (escort == none)
            continue;
        const Point at{units[escort].x, units[escort].y};
        // The unit must stand on the same body of land as the target, so the diplomat can walk
        // there.
        if (!is_on_map(at.x, at.y) || land_body_at(at.x, at.y) != tile_body(target.x, target.y))
            continue;
        // The distance belongs to the `nearest_unit` call above, so no other such search may come
        // between. Distances 1 and 5 both rate 2.
        int rating = std::abs(nearest_unit_distance - ideal_posting_distance);
        if (target.flags.has(CityFlag::AdvanceStolen))
            rating = std::max(rating, robbed_city_rating);
        // A better rating starts the ties afresh. An equal one takes over with a chance of one in
        // 3, then 5, then 7, so earlier finds are favoured.
        if (rating < best) {
            best = rating;
            ties = 0;
            posting = at;
        } else if (rating == best && one_in(2 * ++ties + 1)) {
            posting = at;
        }
    }
    // Harder games use the posting more often: difficulty 2 accepts 0, 1 and 2 out of ten values.
    // Otherwise the diplomat appears at home.
    if (best < hopeless_posting_rating && rand() % 10 <= game.difficulty)
        return posting;
    return {this_city::record().x, this_city::record().y};
}

void set_unit_built_slots(int type)
{
    set_string_slot(1, unit_types[type].name);
    set_string_slot_label(3, unit_types[type].role == UnitRole::Diplomacy ? Label::Trains : Label::Builds);
}

/// The settlers go down with their home, so they are made anew.
void leave_city_empty(const TrackedUnit& settler)
{
    // A copy, because the record is gone after `abandon_city` while its owner, place and name are
    // still needed. The unit's type is saved for the same reason.
    const City city = this_city::record();
    const int type = units[settler].type;
    const bool nation_destroyed = abandon_city();
    if (nation_destroyed)
        return;
    if (!settler.exists())
        create_unit(type, city.owner, city.x, city.y);
    map_display().redraw_map_tile(city.x, city.y);
    if (city_calc.viewer_city && is_wanted(MessageOption::UnitBuilt)) {
        set_string_slot(0, city.name);
        set_unit_built_slots(type);
        tell("BUILT", Picture::unit_type(type));
    }
}

/// By the table: a capture leaves `Nation::city_count` as it was until the nation's planning counts again.
bool is_owners_only_city()
{
    const int owner = this_city::owner();
    for (int index = 0; index < game.city_count; ++index) {
        if (index != current_city && cities[index].owner == owner)
            return false;
    }
    return true;
}

/// False when that ends the city's production step.
bool take_citizen_for(const TrackedUnit& settler)
{
    City& city = this_city::record();
    if (city.size > 1) {
        --city.size;
        redraw_city_on_map();
        return true;
    }
    // The nation's last city is not dissolved. The unit stays, and the step ends without a new
    // choice of production.
    if (is_owners_only_city())
        return false;
    if (is_human(city.owner)) {
        const int type = units[settler].type;
        set_string_slot(0, city.name);
        set_string_slot(1, unit_types[type].name);
        // Cancelling counts as a refusal: the new unit is removed and the city keeps its citizen.
        if (ask("GHOSTTOWN", Picture::unit_type(type)) <= 0) {
            delete_unit(settler);
            return false;
        }
    }
    // `abandon_city` expects a city without citizens, so the size drops first.
    city.size = 0;
    leave_city_empty(settler);
    return false;
}

// A negative supply is one already given to a caravan; its absolute value is still the commodity.
int cargo_of_choice(int choice)
{
    return choice == food_choice ? Commodity::Food : std::abs(this_city::record().supplies[choice]);
}

const std::string& name_of_choice(int choice)
{
    return choice == food_choice ? label_text(Label::FoodSupplies)
                                 : heap_string(commodity_names[cargo_of_choice(choice)]);
}

Question cargo_question(int type)
{
    set_string_slot(0, this_city::record().name);
    set_string_slot(1, unit_types[type].name);
    Question question("CARAVANBUILT", Picture::unit_type(type));
    for (int choice = 0; choice <= food_choice; ++choice) {
        // Supplies in use are left out, while food is always offered. The question thus has at
        // least one option and a preselected one, which `ask_for_cargo` relies on when the player
        // cancels.
        if (choice != food_choice && this_city::record().supplies[choice] < 0)
            continue;
        question.add_option(name_of_choice(choice), choice);
        question.selected = question.selected.value_or(choice);
    }
    return question;
}

// Repeats the question until a cargo is confirmed or the player cancels, which takes the
// preselected one. The extra button opens a report and then asks again.
int ask_for_cargo(int type)
{
    const TrackedCity city(current_city);
    const Question question = cargo_question(type);
    for (;;) {
        const auto [choice, extra_button] = question.ask();
        if (choice == Answer::cancelled)
            return *question.selected;
        if (extra_button == 0) {
            set_string_slot(0, name_of_choice(choice));
            const Answer confirmation = Question("CARACONFIRM", Picture::unit_type(type)).ask();
            if (confirmation.option != 0)
                continue;
            // Adds to an earlier request to open the window rather than overwriting it.
            city_calc.open_window_after |= confirmation.extra_button != 0;
            return choice;
        }
        if (choice == food_choice)
            tell("NOFOODREPORT");
        else
            screens().show_supply_and_demand(this_city::owner(), cargo_of_choice(choice));
        // The report may have looked at other cities, and the next round needs this one's
        // supplies.
        return_to_city(city);
    }
}

void load_caravan(int unit)
{
    const int choice = ask_for_cargo(units[unit].type);
    const int cargo = cargo_of_choice(choice);
    units[unit].aux = wrap_u8(cargo);
    // The sign marks the supply as taken, so the next caravan is not offered it.
    if (choice != food_choice)
        this_city::record().supplies[choice] = wrap_i8(-cargo);
}

void hand_over_to_human(int unit)
{
    const int type = units[unit].type;
    const int role = unit_types[type].role;
    if (role == UnitRole::Trade) {
        load_caravan(unit);
    } else if (role >= UnitRole::Settle && is_wanted(MessageOption::UnitBuilt)) {
        set_unit_built_slots(type);
        city_turn_message("BUILT", false, Picture::unit_type(type));
    }
    // Shields beyond the cost are lost to a human player; a computer city keeps them. Emptying the
    // box comes before the automatic choice.
    this_city::record().shield_box = 0;
    if (this_city::record().flags.has(CityFlag::AutoBuild))
        replan_production();
}

void hand_over_to_computer(int unit)
{
    const int type = units[unit].type;
    if (unit_types[type].role == UnitRole::Trade)
        pick_caravan_commodity(unit);
    // The new unit is already counted, so 1 means it is the nation's first of this type.
    if (unit_types[type].is_nuclear() && this_city::nation().units_alive[type] == 1) {
        // A new nuclear power is eager to talk to everyone.
        for (Nation& nation : nations)
            nation.last_contact[this_city::owner()] = none;
    }
    replan_production();
}

} // namespace

BuildOutcome build_unit()
{
    // May change the item, so type, rule and cost are read afterwards.
    upgrade_production();
    const int type = this_city::record().production;
    const UnitType& rule = unit_types[type];
    if (this_city::record().shield_box < item_cost(type))
        return BuildOutcome::Ordinary;
    this_city::record().flags.clear(CityFlag::WonderCompleted);
    // On the easiest level a city of one citizen holds its settlers back. The shields stay in the
    // box, and the unit can be completed once the city has grown.
    if (rule.role == UnitRole::Settle && this_city::size() == 1 && game.difficulty == Difficulty::Easiest)
        return BuildOutcome::Ordinary;
    this_city::record().shield_box = saturate_i16(this_city::record().shield_box - item_cost(type));

    const TrackedCity city(current_city);
    const bool human = this_city::owner_is_human();
    // The posting is chosen before the unit exists, so the search for nearby units cannot find the
    // diplomat itself.
    const Point at = !human && rule.role == UnitRole::Diplomacy ? choose_diplomat_posting()
                                                                : Point{this_city::record().x, this_city::record().y};
    const TrackedUnit unit(create_unit(type, this_city::owner(), at.x, at.y));
    // Creating a unit can fail or disturb which city is current, so both are checked before the
    // unit is fitted out.
    if (!unit.exists() || !return_to_city(city))
        return BuildOutcome::EndsTheStep;

    if (starts_as_veteran(rule))
        units[unit].flags.set(UnitFlag::Veteran);
    // City 70 gives 255 - 6 = 249, the same as city 6, because the number is kept modulo 64.
    if (rule.role == UnitRole::SeaTransport)
        units[unit].aux = wrap_u8(UINT8_MAX - current_city % port_numbers);
    // Veteran status and port are settled first, since taking the citizen can remove both the unit
    // and the city they depend on.
    if (rule.role == UnitRole::Settle && !take_citizen_for(unit))
        return BuildOutcome::EndsTheStep;
    if (human)
        hand_over_to_human(unit);
    else
        hand_over_to_computer(unit);
    return BuildOutcome::Ordinary;
}

void pick_caravan_commodity(int unit)
{
    City& city = this_city::record();
    const int count = static_cast<int>(city.supplies.size());
    const int start = rand() % count;
    int cargo = none;
    // Walks round the supplies from a random start and takes the first one still free: from 2 of
    // three it tries 2, 0, 1.
    for (int offset = 0; offset < count && cargo < 0; ++offset)
        cargo = city.supplies[(start + offset) % count];
    // With every supply taken, a random one is used again, its sign removed.
    if (cargo < 0)
        cargo = std::abs(city.supplies[rand() % count]);
    units[unit].aux = wrap_u8(cargo);
    city.flags.set(CityFlag::SupportsCaravan);
}

} // namespace qor
