// What the player's commands have in common. Private to engine/orders/.
#pragma once

#include "engine/network/net_hooks.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "model/map/world_map.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor {

/// Lets the player's turn go on after the command, and gives the unit it is meant for: `none` when there is none.
inline int begin_command()
{
    awaiting_orders = false;
    const int unit = game.active_unit;
    return is_valid_unit(unit) && is_on_map(units[unit].x, units[unit].y) ? unit : none;
}

/// Makes a change to a unit between the network's request and its notice.
template <typename Change>
void give_order(int unit, UnitOrder order, Change change)
{
    if (net_request_order(unit, static_cast<int>(order)))
        return;
    change();
    net_post_unit(unit);
    net_end_order();
}

inline void refuse_order(int unit)
{
    tell("CANTDO", Picture::unit(unit));
}

} // namespace qor
