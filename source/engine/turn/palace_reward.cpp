// As its score rises, the viewing nation earns new pieces for its palace.
#include "engine/nation/score.h"
#include "engine/outside/screens.h"
#include "engine/turn/world_events.h"
#include "model/cities/city_queries.h"
#include "model/preferences.h"
#include "model/rules/rule_ids.h"

namespace qor {
namespace {

constexpr int palace_piece_count = 37;
constexpr int turns_per_accelerated_level = 20;

bool has_palace(int nation)
{
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation && city_has_improvement(city, ImprovementId::Palace))
            return true;
    }
    return false;
}

} // namespace

int palace_reward_threshold(int piece)
{
    // Thresholds grow with the triangular numbers. At difficulty 3, piece 4 needs 10 * 4 / 2 + 1 =
    // 21 points and piece 5 needs 15 * 4 / 2 + 1 = 31.
    const int triangle = piece * (piece + 1) / 2;
    return static_cast<int>(std::int64_t{triangle} * (7 - game.difficulty) / 2 + 1);
}

void check_palace_reward()
{
    const int nation = viewing_nation;
    // An accelerated start delays the rewards: at level 2 the first possible turn is 42.
    if (in_scenario() || !has_palace(nation) || game.turn <= turns_per_accelerated_level * prefs.accelerated_start + 1)
        return;
    std::int16_t& progress = nations[nation].palace_progress;
    if (palace_reward_threshold(progress + 1) > compute_nation_score(nation))
        return;
    // One step is taken per call, however far the score has jumped. Progress goes on counting
    // beyond the last piece and with the palace screen switched off, but then nothing is shown.
    ++progress;
    if (progress <= palace_piece_count && option_on(GameOption::PalaceScreen))
        screens().improve_palace(nation);
}

} // namespace qor
