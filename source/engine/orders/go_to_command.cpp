// The player's command to go to a city, chosen from those that the unit can reach.
#include "engine/orders/command_support.h"
#include "engine/orders/commands.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/unit_queries.h"

#include <fmt/core.h>

namespace qor {
namespace {

// The rule depends on the domain. Aircraft are bound by distance, land units by the body of land
// they are on, and ships by the water they can sail.
bool can_reach_city(int unit, int city)
{
    const Unit& record = units[unit];
    const City& target = cities[city];
    const UnitType& type = type_of(unit);
    // A range of 0 means no limit, so such aircraft may be sent to any city.
    if (type.domain == Domain::Air)
        return type.range == 0 || step_distance(record.x, record.y, target.x, target.y) <= flight_reach(unit);
    if (type.domain == Domain::Land)
        return tile_body(target.x, target.y) == land_body_at(record.x, record.y);
    if (is_ocean(record.x, record.y))
        return city_touches_body(city, tile_body(record.x, record.y));
    // A ship in port stands on a land square, which says nothing about its water. The city it lies
    // in stands in for it: the two cities must border a common body of water.
    const int port = city_at(record.x, record.y);
    return port != none && cities_share_water(port, city);
}

std::string describe_destination(int unit, int city)
{
    const City& target = cities[city];
    std::string line = target.name.str();
    // Only settlers are shown the number of polluted squares round the city; a city without any
    // gets no remark.
    if (type_of(unit).role == UnitRole::Settle) {
        int polluted = 0;
        for (const NearSquare square : city_surroundings(target.x, target.y))
            polluted += tile_has(square.x, square.y, TileFlag::Pollution);
        if (polluted > 0)
            line += fmt::format(" ({} {})", polluted, label_text(Label::Pollution));
    }
    if (target.owner == units[unit].owner && city_has_improvement(city, ImprovementId::Airport))
        line += fmt::format(" ({})", heap_string(improvements[ImprovementId::Airport].name));
    return line;
}

/// Nothing when there is no city to list.
std::optional<Question> list_destinations(int unit, bool foreign_too)
{
    const int owner = units[unit].owner;
    set_string_slot(0, type_of(unit).name);
    Question question("GOTO");
    bool any = false;
    for (int city = 0; city < game.city_count; ++city) {
        // A foreign city counts as known once the nation has seen it at some size; 0 means never
        // seen.
        const bool known = cities[city].size_seen[owner] != 0 || game.reveal_all != 0;
        if ((cities[city].owner == owner || (foreign_too && known)) && can_reach_city(unit, city)) {
            question.add_option(describe_destination(unit, city), city);
            any = true;
        }
    }
    // An empty list is reported as nothing rather than asked, which lets `choose_destination` move
    // on without showing an empty menu.
    return any ? std::optional(question.with_cancel()) : std::nullopt;
}

// Starts with the nation's own cities, and the extra button switches between that list and the one
// with foreign cities. If the first is empty, the second is tried at once. Since the second
// contains the first, finding it empty means there is nowhere to go, and the loop ends.
int choose_destination(int unit)
{
    for (bool foreign_too = false;; foreign_too = !foreign_too) {
        if (const auto question = list_destinations(unit, foreign_too)) {
            if (const Answer answer = question->ask(); answer.extra_button == 0)
                return answer.option;
        } else if (foreign_too) {
            return none;
        }
    }
}

} // namespace

void order_go_to_city()
{
    const int unit = begin_command();
    const int city = unit == none ? none : choose_destination(unit);
    // Covers a missing unit, an empty list and a cancelled question alike.
    if (!is_valid_city(city))
        return;
    give_order(unit, UnitOrder::GoTo, [&] {
        units[unit].orders = UnitOrder::GoTo;
        units[unit].goto_x = cities[city].x;
        units[unit].goto_y = cities[city].y;
    });
}

} // namespace qor
