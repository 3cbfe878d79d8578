// The fall of a nation that has no city left.
#include "base/resettable.h"
#include "base/scoped_value.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"

#include <algorithm>

namespace qor {
namespace {

/// Removing a fallen nation's last settler asks again whether it has fallen; it must not fall twice.
NationSet falling;
const OnReset reset_falling{[] { falling = {}; }};

void announce_fall(int nation, int destroyer)
{
    set_string_slot(0, nation_adjective(nation));
    // A destroyer numbered below the barbarians is announced as the barbarians, while the log
    // keeps the number as given.
    set_string_slot(1, nation_plural(std::max(destroyer, barbarians)));
    sounds().play_music_track(MusicTrack::Funeral, true);
    tell("DESTROYED", Picture::nation(nation));
}

void log_fall(int nation, int destroyer)
{
    DestroyedNationsLog& log = destroyed_nations;
    // Once the log is full, later falls go unrecorded and the earlier entries stay.
    if (log.count >= DestroyedNationsLog::capacity)
        return;
    log.turn[log.count] = game.turn;
    log.destroyer[log.count] = wrap_i8(destroyer);
    // Portrait and name are copied now, because the slot may soon hold another tribe.
    log.portrait[log.count] = nations[nation].leader_portrait;
    log.name[log.count] = nation_plural(nation);
    ++log.count;
}

} // namespace

void delete_all_units(int nation)
{
    const ScopedValue mark(falling, falling | NationSet::only(nation));
    // Counting down keeps the indices still to be visited valid when a deletion shortens the
    // table.
    for (int unit = game.unit_count - 1; unit >= 0; --unit) {
        if (units[unit].owner == nation)
            delete_unit(unit);
    }
}

bool has_lost_last_city(int nation)
{
    // Slots below first_nation never count as fallen, with or without cities.
    return nation >= first_nation && std::none_of(cities.begin(), cities.begin() + game.city_count,
                                                  [&](const City& city) { return city.owner == nation; });
}

bool check_nation_destroyed(int nation, int destroyer)
{
    if (!has_lost_last_city(nation) || falling.has(nation))
        return false;
    announce_fall(nation, destroyer);
    log_fall(nation, destroyer);
    lose_spaceship(nation);
    delete_all_units(nation);

    // A human slot is not offered anew, so the answer is false although the nation has lost its
    // units and been logged.
    if (is_human(nation)) {
        end_game_if_player(nation);
        return false;
    }
    start_slot_afresh(nation);
    return true;
}

void end_game_if_player(int nation)
{
    if (is_human(nation) && nation == viewing_nation)
        game_over = GameOver::Destroyed;
}

void start_slot_afresh(int nation)
{
    // The old sight is wiped before the new nation is created, since placing that nation marks the
    // land around its start as seen.
    for (const auto [x, y] : all_squares())
        set_tile_seen(x, y, nation, false);
    create_nation(nation);
    map_display().redraw_all_map_views(viewing_nation, true);
}

void clear_destroyed_nations_log()
{
    destroyed_nations = {};
}

} // namespace qor
