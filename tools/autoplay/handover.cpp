/*
 * Chooses a square for the views and, for save_for_human, the nation that a person will take over.
 * Both entry points change the global tables directly, and save_for_human must settle
 * viewing_nation before it moves the views and writes the file.
 */
#include "autoplay/handover.h"

#include "base/numbers.h"
#include "engine/files/game_file.h"
#include "model/records/tables.h"

#include <optional>
#include <tuple>
#include <utility>

namespace qor::autoplay {
namespace {

/// The nation's biggest city, else its first unit: where the views should open, since nothing here moved them.
std::optional<std::pair<int, int>> home_square(int nation)
{
    int best = none;
    // Testing for `none` first keeps it from being used as an index. Only a strictly larger city
    // replaces the best, so the earlier one wins a tie.
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation && (best == none || cities[city].size > cities[best].size))
            best = city;
    }
    if (best != none)
        return std::pair{int{cities[best].x}, int{cities[best].y}};
    for (int unit = 0; unit < game.unit_count; ++unit) {
        if (units[unit].owner == nation)
            return std::pair{int{units[unit].x}, int{units[unit].y}};
    }
    return std::nullopt;
}

} // namespace

void look_at_home(int nation)
{
    const std::optional<std::pair<int, int>> home = home_square(nation);
    // With neither a city nor a unit, the cursor and views stay where they were.
    if (!home)
        return;
    std::tie(cursor_x, cursor_y) = *home;
    for (MapViewState& view : map_view_states) {
        view.centre_x = wrap_i16(cursor_x);
        view.centre_y = wrap_i16(cursor_y);
    }
}

bool save_for_human(std::string_view path)
{
    viewing_nation = first_nation;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        // On equal city counts the lower slot stays chosen. The first slot is the starting value
        // even if its nation is dead.
        if (is_alive(nation) && nations[nation].city_count > nations[viewing_nation].city_count)
            viewing_nation = nation;
    }
    // Replaces the whole mask, so any other human nation passes to the computer.
    game.human_mask = NationSet::only(viewing_nation);
    game.player_nation = game.moving_nation = wrap_i8(viewing_nation);
    look_at_home(viewing_nation);
    game.options.set({GameOption::SoundEffects, GameOption::ShowForeignMoves, GameOption::Advice,
                      GameOption::LeaderScreens, GameOption::AnimatedHeralds, GameOption::PalaceScreen,
                      GameOption::WonderMovies, GameOption::HighCouncil});
    return write_game_file(path, false);
}

} // namespace qor::autoplay
