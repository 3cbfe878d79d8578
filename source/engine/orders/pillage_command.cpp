// The player's command to pillage: what to destroy, and the peace that it breaks.
#include "engine/orders/command_support.h"
#include "engine/orders/commands.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "engine/treaties/aggression.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/records/tracked_index.h"
#include "model/text/text_reader.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

/// The flags to remove; 0 when there is nothing to choose between, and `Answer::cancelled` when called off.
int choose_what_to_pillage(TileFlags built)
{
    struct Target {
        TileFlags flags;
        bool present;
    };
    // In the order of the menu's lines.
    const Target targets[] = {
        {farmland_flags, has_farmland(built)},
        {TileFlag::Irrigation, (built & farmland_flags) == TileFlag::Irrigation},
        {TileFlag::Mine, (built & farmland_flags) == TileFlag::Mine},
        {airbase_flags, has_airbase(built)},
        {TileFlag::Fortress, has_fortress(built)},
        {TileFlag::Railroad, built.has(TileFlag::Railroad)},
        {TileFlag::Road, built.has(TileFlag::Road) && !built.has(TileFlag::Railroad)},
    };
    Question question("PILLAGEWHAT");
    int offered = 0;
    if (open_text_section(text_file_base(TextFile::Game), "PILLAGEMENU")) {
        for (const Target& target : targets) {
            if (next_text_line() != nullptr && target.present) {
                question.add_option(text_line, target.flags.bits());
                ++offered;
            }
        }
        close_text_file();
    }
    return offered < 2 ? 0 : question.with_cancel().ask().option;
}

/// False when the pillage is called off.
bool break_peace_for_pillage(int nation, int victim)
{
    if (check_treaty_partner_objection(nation, victim, any_treaty))
        return false;
    if (!at_war(nation, victim)) {
        if (net_request_war(victim))
            return false;
        break_treaty(nation, victim, none);
        net_finish_war_request();
    }
    return true;
}

} // namespace

void order_pillage()
{
    const TrackedUnit unit(begin_command());
    if (!unit.exists())
        return;
    const Unit raider = units[unit];
    const TileFlags built = tile_improvements(raider.x, raider.y);
    const bool worth_it = built.has_any(farmland_flags | TileFlags{TileFlag::Road, TileFlag::Fortress});
    if (type_of(unit).domain != Domain::Land || type_of(unit).attack == 0 || has_city(built) || !worth_it)
        return refuse_order(unit);

    const int choice = choose_what_to_pillage(built);
    if (choice == Answer::cancelled)
        return;
    const int city = nearest_city(raider.x, raider.y);
    if (city != none && cities[city].owner != raider.owner &&
        !break_peace_for_pillage(raider.owner, cities[city].owner))
        return;
    // The end of an alliance sends units home, and one that has gone pillages nothing.
    if (unit.exists() && units[unit].x == raider.x && units[unit].y == raider.y)
        pillage_tile(unit, choice);
    net_finish_request();
}

} // namespace qor
