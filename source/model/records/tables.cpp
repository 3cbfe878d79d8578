/*
 * Defines the global game tables and gives `OnReset` one callback that puts each of them back to
 * its default value.
 */
#include "model/records/tables.h"

#include "base/resettable.h"

namespace qor {

GameState game;
PerNation<Nation> nations;
PerNation<NationNames> nation_names;
std::array<City, max_cities + 1> cities;
// Real units take indices 0 to 2047; the extra element, 2048, is `scratch_unit`.
std::array<Unit, max_units + 1> units;
ScenarioSettings scenario;
DestroyedNationsLog destroyed_nations;
PowerHistory power_history;
WindowLayout window_layout;
std::array<MapViewState, map_view_count> map_view_states;
int viewing_nation = 0;
int cursor_x = 0;
int cursor_y = 0;
NetworkGame net_game;

namespace {

// A table added above needs a line here too, or its old contents outlive the reset.
const OnReset reset_tables{[] {
    // With both counts back at 0, `is_valid_city` and `is_valid_unit` reject every index.
    game = {};
    nations.fill({});
    nation_names.fill({});
    cities.fill({});
    units.fill({});
    scenario = {};
    destroyed_nations = {};
    power_history = {};
    window_layout = {};
    map_view_states.fill({});
    viewing_nation = 0;
    cursor_x = 0;
    cursor_y = 0;
    net_game = {};
}};

} // namespace
} // namespace qor
