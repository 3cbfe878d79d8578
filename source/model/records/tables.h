// The whole state of a game: global tables that every rule addresses by index.
//
// The city and unit tables are dense. Deleting a record moves the later ones down, so an index (and a reference to a
// record) is good only until the next deletion; see model/records/tracked_index.h.
#pragma once

#include "model/records/city.h"
#include "model/records/game_state.h"
#include "model/records/nation.h"
#include "model/records/small_records.h"
#include "model/records/unit.h"

namespace qor {

inline constexpr int max_cities = 255;
inline constexpr int max_units = 2048;

/// A slot beyond the table, never counted, for showing a unit type that has no real unit.
inline constexpr int scratch_unit = max_units;

extern GameState game;
extern PerNation<Nation> nations;
extern PerNation<NationNames> nation_names;
extern std::array<City, max_cities + 1> cities;
extern std::array<Unit, max_units + 1> units;
extern ScenarioSettings scenario;
extern DestroyedNationsLog destroyed_nations;
extern PowerHistory power_history;
extern WindowLayout window_layout;
extern std::array<MapViewState, map_view_count> map_view_states;

/// The nation whose view the screens show.
extern int viewing_nation;

/// The selected map square.
extern int cursor_x;
extern int cursor_y;

/// Play between several machines is dormant: nothing sets `active`.
struct NetworkGame {
    bool active = false;
};
extern NetworkGame net_game;

inline bool is_human(int nation)
{
    return game.human_mask.has(nation);
}
inline bool is_alive(int nation)
{
    return game.alive_mask.has(nation);
}
inline bool is_valid_city(int city)
{
    return city >= 0 && city < game.city_count;
}
inline bool is_valid_unit(int unit)
{
    return unit >= 0 && unit < game.unit_count;
}

inline bool option_on(GameOption option)
{
    return game.options.has(option);
}
inline bool in_scenario()
{
    return game.game_flags.has(GameFlag::Scenario);
}
inline bool scenario_has(ScenarioFlag flag)
{
    return in_scenario() && scenario.flags.has(flag);
}

/// `nation`'s word toward `other`. Change the treaties themselves only through `set_treaty_flags` and its twin.
inline TreatyFlags& treaty(int nation, int other)
{
    assert(is_nation_slot(nation) && is_nation_slot(other));
    return nations[nation].treaty[other];
}

inline bool in_contact(int nation, int other)
{
    return treaty(nation, other).has(TreatyFlag::Contact);
}
inline bool at_war(int nation, int other)
{
    return treaty(nation, other).has(TreatyFlag::War);
}
inline bool at_peace(int nation, int other)
{
    return treaty(nation, other).has(TreatyFlag::Peace);
}
inline bool allied(int nation, int other)
{
    return treaty(nation, other).has(TreatyFlag::Alliance);
}

} // namespace qor
