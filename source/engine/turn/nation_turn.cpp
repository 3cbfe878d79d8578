// The start of one nation's turn: everything that happens before its units move.
#include "base/numbers.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_turn.h"
#include "engine/city/production_change.h"
#include "engine/files/game_file.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
#include "engine/turn/state_policy.h"
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_ids.h"
#include "model/text/labels.h"
#include "model/text/text_settings.h"

#include <algorithm>
#include <numeric>

namespace qor {
namespace {

/// A debt beyond this can only be a fortune that has overflowed.
constexpr int deepest_debt = -16384;

/// In ten-thousands of people.
constexpr int one_million = 100;

// Yields 0 until the ship is started, so the totals taken before and after the cities' turns can
// be compared without a separate case for a nation with no ship.
int spaceship_part_total(int nation)
{
    const auto& parts = nations[nation].spaceship_parts;
    return spaceship_started(nation) ? std::accumulate(parts.begin(), parts.end(), 0) : 0;
}

// An ordinary debt becomes 0, while one below `deepest_debt` becomes the maximum: -300 gives 0,
// but -20000 gives `max_treasury`.
void clamp_treasury(Nation& nation)
{
    nation.treasury = nation.treasury < deepest_debt ? max_treasury : clamp(nation.treasury, 0, max_treasury);
}

void show_size_to_friends(City& city, int owner)
{
    // This asks whether the wonder has been built, not who owns it, so once it stands the new size
    // is shown to the other nations whether or not they are allies.
    const bool watched_from_orbit = game.wonder_city[WonderId::SpaceProgramme] != wonder_not_built;
    for (int other = first_nation; other < nation_slots; ++other) {
        if (other != owner && (watched_from_orbit || allied(owner, other)))
            city.size_seen[other] = city.size;
    }
}

NationMood run_city_turns(int nation)
{
    NationMood mood;
    bool zoomed_in = false;
    // The validity check is repeated for each index because the turn of a city handled earlier may
    // have removed one.
    for (int index = game.city_count - 1; index >= 0; --index) {
        if (!is_valid_city(index) || cities[index].owner != nation)
            continue;
        // The city's own turn can destroy it, so a tracker follows it through `process_city_turn`.
        // The reference below is taken after that call, once the city is known to exist.
        const TrackedCity tracked(index);
        cities[index].flags.clear(CityFlag::AirliftUsed);
        const int happy_margin = process_city_turn(index);
        if (happy_margin == city_gone || !tracked.exists())
            continue;

        City& city = cities[tracked];
        mood.on_edge = mood.on_edge || (happy_margin == 0 && city.size > 5);
        mood.disorder = mood.disorder || city.flags.has(CityFlag::Disorder);
        show_size_to_friends(city, nation);
        // Once set, this stays set for the rest of the walk, so no later city in this loop redraws
        // the city window.
        zoomed_in = zoomed_in || city_calc.open_window_after;
        if (screens().shown_city() == tracked && !zoomed_in)
            screens().redraw_city_window();
    }
    return mood;
}

/// Milestones 1 to 9 are hundreds of thousands of people, and those from 10 on are millions.
void celebrate_population(int nation)
{
    const int population = nation_population(nation);
    const bool millions = population >= one_million;
    const int step = millions ? one_million : one_million / 10;
    // Adding 9 lets the two scales join without a gap. A population of 70 gives 70 / 10 =
    // milestone 7, 100 gives 1 + 9 = 10, and 250 gives 2 + 9 = 11.
    const int milestone = population / step + (millions ? 9 : 0);
    if (milestone <= nations[nation].population_milestone)
        return;
    // Stored before the test for a human, so computer nations keep their milestone up to date
    // without a message. A nation that shrinks and grows back is not congratulated twice.
    nations[nation].population_milestone = wrap_i16(milestone);
    if (!is_human(nation))
        return;

    std::string figure;
    // The figure is rounded down to the step just reached: 257 is shown as 200, which is two
    // million.
    append_nation_population(figure, nation, population / step * step);
    set_string_slot(1, nation_adjective(nation));
    set_string_slot(2, figure);
    tell("FERTILE", Picture::nation(nation));
}

} // namespace

// The order matters: part count and treasury are noted before the cities run, because later steps
// compare against them. The autosave comes last, so it holds the finished turn start.
void begin_nation_turn(int nation)
{
    in_nation_turn_start = true;
    const int parts_before = spaceship_part_total(nation);
    screens().snapshot_spaceship_parts(nation);
    screens().close_report_window();
    clamp_treasury(nations[nation]);
    // Read after the clamp, so that the later test for a shrinking treasury starts from a legal
    // amount.
    const int old_treasury = nations[nation].treasury;

    heal_units(nation);
    process_nation_cities(nation);
    computer_player().run_foreign_policy_turn(nation);
    computer_player().plan_nation_strategy(nation);
    check_population_milestone(nation, old_treasury);

    // The plain report is the fallback for when `show_new_spaceship_parts` returns false. The
    // short-circuit keeps both from opening when it returns true.
    if (is_human(nation) && spaceship_started(nation) && spaceship_part_total(nation) != parts_before &&
        !screens().show_new_spaceship_parts(nation))
        show_spaceship_report(nation, true);
    in_nation_turn_start = false;

    if (option_on(GameOption::Autosave))
        autosave_game(nation);
}

// Clears last turn's results, runs the cities, then draws conclusions from the mood they return.
// Rates are chosen before the senate scores are weighed, because that weighing reads the science
// rate.
void process_nation_cities(int nation)
{
    Nation& record = nations[nation];
    record.best_city_production = 0;
    record.government_score = {};
    clear_wonder_notices(nation);
    game.turn_flags.clear(TurnFlag::UnitMoved);

    screens().begin_modal_city_window();
    const NationMood mood = run_city_turns(nation);
    screens().end_modal_city_window();

    std::int16_t& support_trouble = record.government_score[Government::Anarchy];
    // The `Starting` slot counts double into the `Anarchy` slot, which the reference writes in
    // place: 3 and 2 give 3 + 2 * 2 = 7.
    support_trouble = wrap_i16(support_trouble + 2 * record.government_score[Government::Starting]);
    if (!is_human(nation))
        choose_computer_rates(nation, mood);
    weigh_senate_governments(nation);
    clear_wonder_notices(nation);
}

void check_population_milestone(int nation, int old_treasury)
{
    celebrate_population(nation);

    const Nation& record = nations[nation];
    // True for less than 100 gold after a loss of more than about a tenth, in whole numbers: from
    // 100 down to 90 counts (990 < 1000), down to 91 does not (1001).
    const bool running_dry = record.treasury < 100 && 11 * record.treasury < 10 * old_treasury;
    // `ask` stands last so that the question appears only when the other conditions hold; a
    // non-zero answer opens the tax window.
    if (is_human(nation) && game_running && record.city_count > 1 && running_dry &&
        ask("TAXES", Picture::nation(nation)) != 0)
        screens().open_tax_window(nation);
}

void autosave_game(int nation)
{
    // Limits the autosave to one nation's turn start, rather than one for each nation in the
    // round.
    if (nation != viewing_nation)
        return;
    select_save_extension();

    // Both parts of the name can come from a scenario, which must not steer the file out of its folder.
    std::string name = std::string(trimmed(leader_name(nation).substr(0, 2))) + "_" + label_text(Label::Auto);
    std::replace_if(name.begin(), name.end(), is_path_separator, '_');
    const std::string latest = join_path(scenario_folder, name + game_file_extension);
    const std::string earlier = join_path(scenario_folder, name + "2" + game_file_extension);

    // The latest file moves aside only once the new one is whole, so a failing save leaves both as they were.
    // A folder that cannot be written must not interrupt every turn; saving by hand reports it.
    const bool rotate = (game.turn & 4) == 0;
    // Four turns that keep the previous file alternate with four that do not. If every save
    // succeeds, turn 11 leaves turn 10 in the earlier file, where it stays through turn 15, so
    // there is an older game to go back to.
    static_cast<void>(rotate ? write_game_file_keeping_previous(latest, earlier) : write_game_file(latest, false));
}

} // namespace qor
