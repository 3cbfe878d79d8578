/*
 * Combat code calls in here to show explosions, and the map display does the drawing. The sound of
 * an ordinary explosion is not passed in: it comes from the shared battle record, so it must be
 * set there before the call.
 */
#include "engine/combat/explosions.h"

#include "engine/combat/combat.h"
#include "engine/outside/outside.h"
#include "engine/turn/human_turn.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"

namespace qor {

bool show_explosion(int x, int y)
{
    if (battle.pending_sound && !map_display().is_out_of_view(x, y))
        sounds().play_sound(*battle.pending_sound);
    return map_display().animate_explosion(x, y);
}

void show_nuclear_blast(int x, int y)
{
    constexpr int ticks_until_detonation = 330; // the sound builds up for five and a half seconds
    if (!is_on_map(x, y) || !tile_seen_by(x, y, viewing_nation))
        return;
    map_display().bring_tile_into_view(x, y, viewing_nation);
    // The wait further down holds the code up, so the target square is brought up and painted
    // before the sound starts.
    refresh_screen();
    sounds().play_sound(Sound::NuclearExplosion);
    // Without sound effects there is no build-up to wait for.
    if (option_on(GameOption::SoundEffects))
        message_loop().wait_ticks(ticks_until_detonation);
    map_display().animate_nuclear_blast(x, y);
}

void redraw_two_squares(int x1, int y1, int x2, int y2)
{
    map_display().redraw_map_area(x1, y1, 0, viewing_nation, true);
    map_display().redraw_map_area(x2, y2, 0, viewing_nation, true);
}

} // namespace qor
