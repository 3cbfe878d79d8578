// The lists of the cities that want a commodity and of those that offer it.
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "screens/reports/reports.h"
#include "shell/popup/popup.h"
#include "shell/popup/show_popup.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

constexpr PopupFlags list_flags{PopupFlag::Cancel, PopupFlag::ListBox, PopupFlag::SystemList};

enum class Side { Demand, Supply };

bool is_capital(int city)
{
    return city_has_improvement(city, ImprovementId::Palace);
}

// The nation's own cities, and all cities under reveal_all, show both sides. A foreign city
// otherwise shows only its demands, and only if its size has been seen or it is a capital; its
// supplies stay hidden.
bool knows_market(int nation, int city, Side side)
{
    if (cities[city].owner == nation || game.reveal_all)
        return true;
    return side == Side::Demand && (cities[city].size_seen[nation] != 0 || is_capital(city));
}

/// Its size as the nation knows it, after its nationality if it is foreign.
std::string city_note(int nation, int index)
{
    const City& city = cities[index];
    if (city.owner == nation)
        return std::to_string(city.size);
    // A city that was last seen at size 8 and has since grown to 12 is listed as 8. A recorded
    // size of 0 means that there is nothing to quote, so the true size stands in.
    const bool true_size = game.reveal_all || is_capital(index) || city.size_seen[nation] == 0;
    return fmt::format("{}, {}", nation_adjective(city.owner), true_size ? city.size : city.size_seen[nation]);
}

void list_cities(Popup& popup, int nation, int commodity, Side side)
{
    // Both sides share one popup, so the count on entry tells whether this call added any cities
    // and needs the separator.
    const int listed_before = popup.option_count();
    const std::string& verb = label_text(side == Side::Demand ? Label::Demands : Label::Supplies);
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // Those that a trade route has taken are stored negated.
        const auto& goods = side == Side::Demand ? city.demands : city.supplies;
        if (!knows_market(nation, index, side) || std::find(goods.begin(), goods.end(), commodity) == goods.end())
            continue;
        // The option carries the city's index, so choosing a city makes the popup answer a number
        // that is not negative.
        popup.add_option(fmt::format("{} ({}) {} {}", city.name.view(), city_note(nation, index), verb,
                                     heap_string(commodity_names[commodity])),
                         index);
    }
    // The blank row answers as a cancelled popup would, so picking it never passes for picking a
    // city.
    if (popup.option_count() > listed_before)
        popup.add_option(" ", popup_cancelled);
}

} // namespace

int show_supply_and_demand(int nation, int commodity)
{
    Popup popup;
    set_string_slot(0, commodity_names[commodity]);
    popup.load_section(game_text_base, "SUPPLYSHOW", list_flags);
    list_cities(popup, nation, commodity, Side::Demand);
    list_cities(popup, nation, commodity, Side::Supply);
    // The list runs only if at least one side added a row; otherwise a separate notice is shown,
    // and its answer is returned instead.
    return popup.options.empty() ? show_popup("SUPPLYNONE", {}, 1) : popup.run();
}

void pick_commodity(int nation)
{
    if (!knows_advance(nation, AdvanceId::Commerce))
        return;
    int chosen = 0;
    // Choosing a city leads back to a freshly built list of commodities. A negative answer from
    // either popup ends the loop, and a cancelled first list never reaches the second.
    do {
        Popup popup;
        popup.load_section(game_text_base, "SUPPLYSEARCH", list_flags);
        for (int commodity = 0; commodity < commodity_count; ++commodity)
            popup.add_option(heap_string(commodity_names[commodity]), commodity);
        chosen = popup.run();
    } while (chosen >= 0 && show_supply_and_demand(nation, chosen) >= 0);
}

} // namespace qor
