// Completing a building, a spaceship part or a wonder.
#include "engine/city/city_turn.h"
#include "engine/city/current_city.h"
#include "engine/city/production_change.h"
#include "engine/city/turn_steps.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/treaties.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int worst_reputation_after_the_bomb = 6;
constexpr int admiration = 25;

constexpr bool is_building(int improvement)
{
    return improvement <= ImprovementId::LastBuilding;
}
constexpr int ship_group_of(int improvement)
{
    return improvement - ImprovementId::ShipStructure;
}

// A wonder counts as existing wherever it was built, a building only if it stands in this city.
// Ship parts never do, so they can be built again and again.
bool exists_already(int improvement)
{
    if (is_wonder(improvement))
        return game.wonder_city[wonder_of(improvement)] != wonder_not_built;
    return is_building(improvement) && this_city::has(improvement);
}

bool is_paid_for(int improvement)
{
    // ShieldsToGold is never paid for, which keeps it from being completed like a building.
    return improvement != ImprovementId::ShieldsToGold &&
           this_city::record().shield_box >= item_cost(improvement_item(improvement));
}

bool a_human_has_paid_for(int improvement)
{
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (is_human(city.owner) && city.production == improvement_item(improvement) &&
            city.shield_box >= improvements[improvement].cost * cosmic.shield_box_rows)
            return true;
    }
    return false;
}

/// A computer city builds whichever part its ship needs most. `none` when that is not ready, or there is none.
int choose_computer_ship_part(int improvement)
{
    const int owner = this_city::owner();
    // A launched ship takes no more parts, so the city is given something else to build. The
    // chosen group may differ from the part that was ordered.
    const int group = spaceship_launched(owner) ? none : choose_spaceship_part(owner, ship_group_of(improvement));
    if (group < 0) {
        replan_production();
        return none;
    }
    const int part = ImprovementId::ShipStructure + group;
    // The order is changed even if the box cannot yet pay for the new part, so the city goes on
    // saving for it.
    this_city::record().production = wrap_i8(improvement_item(part));
    return is_paid_for(part) ? part : none;
}

/// What a full shield box completes, or `none`.
int improvement_to_complete(int improvement)
{
    const bool computer = !this_city::owner_is_human();
    if (exists_already(improvement)) {
        // A computer city drops a wonder that has been built already. A human's order stays as it
        // is, and nothing is completed.
        if (computer && is_wonder(improvement))
            replan_production();
        return none;
    }
    if (computer && is_ship_part(improvement))
        return choose_computer_ship_part(improvement);
    // A computer city holds back from a wonder that some human city could complete at once. It
    // keeps its order and its shields for a later turn.
    return computer && is_wonder(improvement) && a_human_has_paid_for(improvement) ? none : improvement;
}

Label verb_for(int improvement)
{
    switch (wonder_of(improvement)) {
    case WonderId::Cure: return Label::Perfects;
    case WonderId::Police: return Label::Proclaims;
    case WonderId::Veterans:
    case WonderId::CityShields:
    case WonderId::Embassies:
    case WonderId::FastShips:
    case WonderId::UnitUpgrades:
    case WonderId::TwoAdvances: return Label::Sponsors;
    default: return Label::Builds;
    }
}

Sound sound_for(int improvement)
{
    switch (improvement) {
    case ImprovementId::Barracks: return Sound::Barracks;
    case ImprovementId::Aqueduct: return Sound::Aqueduct;
    case ImprovementId::Bank: return Sound::NewBank;
    case ImprovementId::Minster: return Sound::Cathedral;
    case ImprovementId::Bourse: return Sound::StockMarket;
    default:
        return is_wonder(improvement)      ? Sound::NewWonder
               : is_ship_part(improvement) ? Sound::BuildSpaceship
                                           : Sound::Cheers;
    }
}

void open_the_atomic_age()
{
    // Halved with rounding up, then capped at 6: 7 becomes 4, 1 stays 1, and 20 becomes 6. It
    // applies to all nations, the builder included.
    for (Nation& nation : nations)
        nation.reputation = wrap_u8(std::min((nation.reputation + 1) / 2, worst_reputation_after_the_bomb));
    sounds().play_sound(Sound::LargeExplosion);
    announce("MANHATTAN", Picture::improvement(wonder_improvement(WonderId::NuclearWeapons)));
}

void announce_completion(int improvement)
{
    const bool ours = this_city::owner() == viewing_nation;
    // Other nations' buildings pass without a word, while their wonders and ship parts are
    // announced.
    if (!ours && is_building(improvement))
        return;
    set_string_slot(1, improvements[improvement].name);
    set_string_slot(2, nation_adjective(this_city::owner()));
    set_string_slot_label(3, verb_for(improvement));
    sounds().play_sound(sound_for(improvement));
    if (!ours) {
        announce("BUILT2", Picture::improvement(improvement));
        return;
    }
    if (is_wanted(MessageOption::ImprovementBuilt))
        report_improvement("BUILT", improvement);
    if (is_wonder(improvement) && option_on(GameOption::WonderMovies))
        screens().show_wonder_screen(wonder_of(improvement));
}

/// Only a computer nation's buildings go up quietly, and leave their spare shields in the box.
void complete(int improvement)
{
    City& city = this_city::record();
    const bool computer = !is_human(city.owner);
    if (is_wonder(improvement)) {
        // Recorded before anything is announced or applied, so that lookups of the wonder's city
        // already find this one.
        game.wonder_city[wonder_of(improvement)] = wrap_i16(current_city);
        city.flags.set(CityFlag::WonderCompleted);
    }
    if (wonder_of(improvement) == WonderId::NuclearWeapons)
        open_the_atomic_age();
    if (is_building(improvement))
        set_city_improvement(current_city, improvement, true);
    // A computer's building that costs 80 with 85 in the box leaves 5 for the next order. In the
    // other cases the rest is set to 0 below.
    city.shield_box = saturate_i16(city.shield_box - item_cost(improvement_item(improvement)));

    if (!computer || !is_building(improvement)) {
        if (computer)
            city.known_by = NationSet::all();
        announce_completion(improvement);
        // Dropped after the announcement, for human cities and for any wonder or ship part.
        city.shield_box = 0;
    } else if (improvement == ImprovementId::Palace) {
        // Only a computer nation gets here. The order moves off the finished palace before
        // production is planned anew.
        city.production = improvement_item(ImprovementId::Barracks);
    }
    if (computer || city.flags.has(CityFlag::AutoBuild))
        replan_production();
}

void fit_ship_part(int part)
{
    const TrackedCity city(current_city);
    const int owner = this_city::owner();
    const bool refused = add_spaceship_part(owner, ship_group_of(part)) < 0;
    // The player hears of a refused part only if the ship is still on the ground and the city can
    // be made current again for the report.
    if (refused && is_human(owner) && !spaceship_launched(owner) && return_to_city(city))
        report_improvement("BADSPACE", part);
}

void move_capital()
{
    for (int city = 0; city < game.city_count; ++city) {
        // Gives the palace to the current city and takes it from the owner's others, so a nation
        // ends with one.
        if (cities[city].owner == this_city::owner())
            set_city_improvement(city, ImprovementId::Palace, city == current_city);
    }
    this_city::nation().capital_x = this_city::record().x;
    set_string_slot(1, nation_adjective(this_city::owner()));
    announce("MOVECAPITAL", Picture::improvement(ImprovementId::Palace));
}

void reveal_the_world()
{
    for (const auto [x, y] : all_squares()) {
        for (int nation = 0; nation < nation_slots; ++nation) {
            // Done for each nation slot, not just the builder's: what a nation remembers of the
            // square is refreshed along with marking it as seen.
            update_tile_memory(x, y, nation);
            set_tile_seen(x, y, nation, true);
        }
    }
    for (int city = 0; city < game.city_count; ++city) {
        cities[city].known_by = NationSet::all();
        cities[city].size_seen.fill(cities[city].size);
    }
    map_display().redraw_all_map_views(viewing_nation, true);
    announce("ASTRONAUTS", Picture::improvement(wonder_improvement(WonderId::SpaceProgramme)));
}

// Carries out effects that happen once on completion. Others need nothing here because rules ask
// who owns the wonder when they need it, as content_from_buildings() does with DoubleShrines.
void apply_wonder(int wonder, int owner)
{
    switch (wonder) {
    case WonderId::TwoAdvances:
        // Called twice because each call completes one piece of research.
        complete_research(owner, source_research);
        complete_research(owner, source_research);
        break;
    case WonderId::UnitUpgrades: upgrade_units(owner); break;
    case WonderId::Reputation: apply_wonder_twenty(owner); break;
    case WonderId::SpaceProgramme: reveal_the_world(); break;
    default: break;
    }
}

void replan_beaten_rivals(int wonder, int winner)
{
    for (int city = 0; city < game.city_count; ++city) {
        // Computer cities still working on the wonder choose again. The winner is skipped, as
        // complete() has already planned its next order where that applies.
        if (city != winner && !is_human(cities[city].owner) && cities[city].production == wonder_item(wonder))
            change_production(city, automatic_item);
    }
}

void take_effect(int improvement)
{
    // Remembered first because the effects below can make another city current, and the winner
    // must still be known at the end.
    const TrackedCity city(current_city);
    if (is_ship_part(improvement))
        fit_ship_part(improvement);
    else if (improvement == ImprovementId::Palace)
        move_capital();
    else if (is_wonder(improvement))
        apply_wonder(wonder_of(improvement), this_city::owner());

    redraw_if_shown(CityPanel::ProductionBox);
    redraw_if_shown(CityPanel::Improvements);
    if (is_wonder(improvement))
        replan_beaten_rivals(wonder_of(improvement), city);
}

} // namespace

// Tries to finish the current order. Too few shields give Ordinary, the same as a completed item;
// Refused means that the order could not be carried out.
BuildOutcome build_improvement(int improvement)
{
    const int owner = this_city::owner();
    // This only tells the player. If the box is full, improvement_to_complete() is what turns the
    // order down.
    if (exists_already(improvement) && is_wanted(MessageOption::InvalidBuild))
        report_improvement("BADBUILD", improvement);
    // Tested before the cost, so a human learns that a part is useless without first saving up for
    // it.
    if (is_ship_part(improvement) && is_human(owner) &&
        (spaceship_launched(owner) || ship_group_complete(owner, improvement))) {
        report_improvement("BADSPACE", improvement);
        return BuildOutcome::Refused;
    }
    if (!is_paid_for(improvement))
        return BuildOutcome::Ordinary;

    // Cleared so that the flag is set afterwards only if this very completion is a wonder.
    this_city::record().flags.clear(CityFlag::WonderCompleted);
    const int completed = improvement_to_complete(improvement);
    if (completed == none)
        return BuildOutcome::Refused;
    // The completed item may differ from the one ordered, since a computer city can switch ship
    // parts. It is recorded and paid for before its effects run.
    complete(completed);
    take_effect(completed);
    return BuildOutcome::Ordinary;
}

void apply_wonder_twenty(int nation)
{
    // The flag makes the effect happen once per nation, however often this is called.
    if (nations[nation].flags.has(NationFlag::ReputationRestored))
        return;
    nations[nation].flags.set(NationFlag::ReputationRestored);
    // Rounds down, so 5 becomes 2 and 1 becomes 0.
    nations[nation].reputation /= 2;
    for (int other = first_nation; other < nation_slots; ++other) {
        if (other == nation)
            continue;
        // Each other nation's attitude shifts by -25, and its grievance against this one is struck
        // from the treaty.
        adjust_attitude(other, nation, -admiration);
        treaty(other, nation).clear(TreatyFlag::Grievance);
    }
}

} // namespace qor
