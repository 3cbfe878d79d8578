/*
 * Fills the global tables that the world generator and the nation set-up work from, then runs the
 * two in that order. Every random choice here comes from rand(), so the caller must have called
 * srand() first. Adding, removing or reordering a draw changes the game that a given seed
 * produces.
 */
#include "autoplay/new_game.h"

#include "base/numbers.h"
#include "base/random.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/world/world_generator.h"
#include "model/map/world_map.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor::autoplay {
namespace {

void choose_world(Size size)
{
    // The default 50 by 80 gives 4000, which sets neither flag; 40 by 50 gives 2000, a small map.
    const int area = size.width * size.height;
    game.game_flags.set(GameFlag::LargeMap, area >= 6000);
    game.game_flags.set(GameFlag::SmallMap, area < 3000);
    // The table's width is twice that in whole tiles: 50 becomes 100.
    world_map.width = wrap_i16(2 * size.width);
    world_map.height = wrap_i16(size.height);

    // Each wish becomes -1, 0 or 1.
    for (int* wish : {&world_params.land_mass, &world_params.temperature, &world_params.climate, &world_params.age})
        *wish = rand() % 3 - 1;
    world_params.land_form = rand() % 3 == 0 ? world_params.land_mass : 0;
}

/// Without a human, the player's nation is only the one whose news is told.
void choose_nations(const Options& options)
{
    const int tribe = rand() % tribe_count;
    const int slot = tribes[tribe].colour;
    game.player_nation = wrap_i8(slot);
    viewing_nation = slot;
    nations[slot].tribe = wrap_i16(tribe);
    nations[slot].leader_portrait = wrap_u8(tribe);
    game.human_mask.set(slot, options.human);

    game.opponents = wrap_u8(options.nations - 1);
    game.alive_mask = NationSet::only(barbarians) | NationSet::only(slot);
    // Drawing a slot already alive changes nothing, so the loop repeats until enough differ. It
    // can end because parse_options allows no more nations than there are slots from first_nation
    // up.
    while (game.alive_mask.without(barbarians).count() < options.nations)
        game.alive_mask.set(rand() % nation_slots);
    game.ever_alive_mask = game.alive_mask;
}

} // namespace

bool set_up_new_game(const Options& options)
{
    game.rule_flags = RuleFlag::Standard;
    game.difficulty = wrap_u8(options.difficulty);
    game.barbarian_level = wrap_u8(prefs.barbarity);
    choose_world(options.size);
    choose_nations(options);
    generate_world(false);
    return init_new_world();
}

} // namespace qor::autoplay
