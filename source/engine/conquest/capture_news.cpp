// What each kind of viewer hears of a capture.
#include "engine/city/city_turn.h"
#include "engine/conquest/conquest.h"
#include "engine/outside/outside.h"
#include "model/cities/production_item.h"
#include "model/nations/nation_texts.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int capture_picture = 70;

// The wonders are told apart by id: all up to Walls, all from NuclearWeapons on, and two single
// ones between them.
bool takes_article(int wonder)
{
    return wonder <= WonderId::Walls || wonder == WonderId::AnyGovernment || wonder == WonderId::Reputation ||
           wonder >= WonderId::NuclearWeapons;
}

Picture wonder_picture(int wonder)
{
    return Picture::improvement(wonder_improvement(wonder), PictureZoom::Double);
}

/// An ally, or a nation that the viewer paid for this very war.
bool fights_for_viewer(int nation, int enemy)
{
    return allied(viewing_nation, nation) ||
           (treaty(nation, viewing_nation).has(TreatyFlag::Hired) && treaty(nation, enemy).has(TreatyFlag::Aggressor));
}

bool viewer_has_envoys(int captor, int loser)
{
    // The flags of both treaties are joined, so an embassy with either side will do, and either of
    // two wonders stands in for one.
    return (treaty(viewing_nation, captor) | treaty(viewing_nation, loser)).has(TreatyFlag::Embassy) ||
           nation_has_wonder(viewing_nation, WonderId::Peacekeeping) ||
           nation_has_wonder(viewing_nation, WonderId::Embassies);
}

} // namespace

// Tells the captor what becomes of a wonder the city was building. It relies on the city still
// belonging to the loser with its production untouched.
void report_wonder_in_progress(const Conquest& conquest)
{
    const int item = cities[conquest.city].production;
    if (!is_wonder_item(item) || viewing_nation != conquest.captor)
        return;
    const auto is_site = [&](const City& city) { return city.owner == conquest.loser && city.production == item; };
    // The fallen city counts itself among the sites, hence the minus one: three sites leave two
    // others and the plural message, while a single site means the work is abandoned.
    const int others = static_cast<int>(std::count_if(cities.begin(), cities.begin() + game.city_count, is_site)) - 1;
    set_string_slot(1, nation_plural(conquest.loser));
    set_string_slot(2, improvements[improvement_of_item(item)].name);
    number_slots[0] = others;
    tell(others == 0   ? "ABANDONWONDER"
         : others == 1 ? "STILLWONDER1"
                       : "STILLWONDER2",
         wonder_picture(wonder_of_item(item)));
}

void hand_over_wonders(const Conquest& conquest)
{
    if (!conquest.involves(viewing_nation))
        return;
    // Wonders are found by city index, so they follow the city without being moved.
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        if (game.wonder_city[wonder] != conquest.city)
            continue;
        set_string_slot(1, improvements[wonder_improvement(wonder)].name);
        // A wonder without an article gets an empty slot, so that no text from the previous wonder
        // remains.
        set_string_slot(2, takes_article(wonder) ? label_text(Label::WonderArticle) + ' ' : std::string());
        tell(viewing_nation == conquest.captor ? "CAPTUREWONDER" : "LOSTWONDER", wonder_picture(wonder));
        if (wonder == WonderId::Reputation)
            apply_wonder_twenty(conquest.captor);
    }
}

// By now the city may have been deleted or have a new owner, so the name, square and both nations
// come from the Conquest and not from the city table.
void report_capture(const Conquest& conquest, int plunder)
{
    const int captor = conquest.captor;
    const int loser = conquest.loser;
    const auto [x, y] = conquest.square;
    if (conquest.involves(viewing_nation))
        map_display().bring_tile_into_view(x, y, captor);
    map_display().redraw_map_tile(x, y);

    set_string_slot(0, conquest.name);
    set_string_slot(1, nation_plural(captor));
    set_string_slot(2, nation_adjective(loser));
    set_string_slot_label(3, conquest.recapture ? Label::Liberate : Label::Capture);
    set_string_slot_label(4, conquest.recapture ? Label::Liberated : Label::Captured);
    const auto announce = [&](std::string_view key) { city_turn_picture(key, capture_picture, true, captor); };

    // The first matching branch wins: a party to the capture hears the plunder, then come friends
    // of the captor, friends of the loser and viewers with envoys. Anyone else hears nothing.
    if (conquest.involves(viewing_nation)) {
        number_slots[0] = plunder;
        announce("CITYCAPTURE");
    } else if (fights_for_viewer(captor, loser)) {
        announce("CITYWINALLY");
    } else if (fights_for_viewer(loser, captor)) {
        // This message takes the loser's plural where the others take the adjective set above.
        set_string_slot(2, nation_plural(loser));
        announce("CITYLOSEALLY");
    } else if (viewer_has_envoys(captor, loser)) {
        announce("CITYCAPTURE2");
    }
}

} // namespace qor
