#include "autoplay/handover.h"

#include "base/numbers.h"
#include "engine/files/game_file.h"
#include "model/records/tables.h"

namespace qor::autoplay {

bool save_for_human(std::string_view path)
{
    viewing_nation = first_nation;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (is_alive(nation) && nations[nation].city_count > nations[viewing_nation].city_count)
            viewing_nation = nation;
    }
    game.human_mask = NationSet::only(viewing_nation);
    game.player_nation = game.moving_nation = wrap_i8(viewing_nation);
    game.options.set({GameOption::SoundEffects, GameOption::ShowForeignMoves, GameOption::Advice,
                      GameOption::LeaderScreens, GameOption::AnimatedHeralds, GameOption::PalaceScreen,
                      GameOption::WonderMovies, GameOption::HighCouncil});
    return write_game_file(path, false);
}

} // namespace qor::autoplay
