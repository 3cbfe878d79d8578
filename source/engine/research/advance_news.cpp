/*
 * Turns the news of an advance into popups, tutorial tips and offers of revolution. An advance
 * that reaches some nation is first put to `viewer_hears_of_advance`, which decides between a
 * popup and a possible boast, while the viewer's own research is reported by
 * `announce_completed_research`. The texts take their variable parts from the shared string and
 * number slots, so a slot has to be filled before the `tell` or `ask` that uses it, and the next
 * message may overwrite it. Most of the code here just reads the game state; accepting a
 * revolution is what changes a nation.
 */
#include "engine/research/advance_news.h"

#include "base/random.h"
#include "engine/nation/government.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/meeting_state.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_builders.h"
#include "model/text/text_settings.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int announcement_width = 320;
constexpr int allowed_items_per_line = 4;
constexpr int start_revolution_answer = 1;

// The source picks both verb and ending. `source_research` gives the discovery verb and no giver;
// the nation itself gives the other verb and no giver. Another negative source credits the
// `SharedAdvances` wonder, and any other number names that nation as the giver.
std::string acquisition_sentence(int nation, int advance, int source)
{
    const bool german = language == Language::German;
    std::string_view verb = label_text(source == source_research ? Label::Discover : Label::Acquire);
    if (german && source != source_research)
        verb = "erhalten";

    std::string text = fmt::format("{} {} {}", nation_plural(nation), verb, heap_string(advances[advance].name));
    if (source != source_research && source != nation) {
        const std::string_view wonder = heap_string(improvements[wonder_improvement(WonderId::SharedAdvances)].name);
        text += fmt::format(" {} {}", german ? "der" : label_text(Label::From),
                            source < 0 ? wonder : nation_plural(source));
    }
    return text + "!";
}

void list_allowed_items(Question& popup, int advance)
{
    AllowedItems items;
    for (const Improvement& improvement : improvements) {
        if (improvement.prereq == advance)
            append_allowed_item(popup, heap_string(improvement.name), items);
    }
    for (const UnitType& type : unit_types) {
        if (type.prereq == advance)
            append_allowed_item(popup, heap_string(type.name), items);
    }
    // The line under construction has not reached the popup yet, so it is closed and added here.
    // An advance that allows nothing adds no line, and so leaves no stray bracket.
    if (items.count > 0)
        popup.add_text_line(items.line + ")");
}

// The tests are independent, so one advance can bring up several messages. Where the prerequisite
// is read from the rule tables, a changed rule set moves the message along with the unit or
// building; the `CivilWorks` and `Railways` messages stay tied to those advances.
void explain_new_abilities(int advance)
{
    constexpr PictureZoom large = PictureZoom::Double;
    if (advance == unit_types[UnitTypeId::Engineers].prereq)
        tell("NEWXFORM", Picture::unit_type(UnitTypeId::Engineers, large));
    if (advance == AdvanceId::CivilWorks)
        tell("NEWFORTRESS", Picture::unit_type(UnitTypeId::Settlers, PictureZoom::Normal));
    if (advance == improvements[ImprovementId::Airport].prereq)
        tell("NEWAIRLIFT", Picture::improvement(ImprovementId::Airport, large));
    if (advance == AdvanceId::Railways)
        tell("NEWRAILROAD", Picture::advance(advance, large));
    if (advance == improvements[ImprovementId::ColdStore].prereq) {
        Question("NEWFARMLAND", Picture::improvement(ImprovementId::ColdStore))
            .add_picture(Picture::unit_type(UnitTypeId::Settlers))
            .ask();
    }
    if (advance == unit_types[UnitTypeId::Paratroopers].prereq) {
        number_slots[0] = cosmic.paradrop_range;
        tell("NEWPARADROP", Picture::unit_type(UnitTypeId::Paratroopers, large));
    }
}

// `government` merely selects the picture in the question. Accepting puts the nation into Anarchy,
// not into the government on offer. The slots that the `key` text uses must be filled by the
// caller, and slot 0 is reused once the question has been answered.
void offer_revolution(int nation, std::string_view key, int government)
{
    if (scenario_has(ScenarioFlag::NoRevolutions))
        return;
    if (ask(key, Picture::government(government)) != start_revolution_answer)
        return;
    set_string_slot(0, nation_plural(nation));
    tell("STARTREV", Picture::government(Government::Anarchy));
    set_government(nation, Government::Anarchy);
    net_post_government(nation);
}

/// `none` for most advances.
int later_government_opened_by(int advance)
{
    switch (advance) {
    case AdvanceId::Collectivism: return Government::Collective;
    case AdvanceId::Zealotry: return Government::Theocracy;
    case AdvanceId::Citizenship: return Government::Republic;
    case AdvanceId::Suffrage: return Government::Democracy;
    default: return none;
    }
}

/// Empty for most advances.
std::string_view tip_for(int advance)
{
    switch (advance) {
    case AdvanceId::Railways: return "RAILROADS";
    case AdvanceId::ColdStorage: return "FARMLAND";
    case AdvanceId::Commerce: return "TRADE";
    case AdvanceId::Seamanship: return "SEAFARING";
    case AdvanceId::RecordKeeping: return "WRITING";
    default: return {};
    }
}

} // namespace

// Numbers from `advance_slots` upwards share one row, so the result can index the tables. A
// negative number comes back unchanged and must be ruled out beforehand, as `grant_advance` does.
int advance_row(int advance)
{
    return advance < advance_slots ? advance : AdvanceId::Future;
}

std::string numbered_advance_name(int advance, int ordinal)
{
    const std::string& name = heap_string(advances[advance].name);
    return advance == AdvanceId::Future ? fmt::format("{} {}", name, ordinal) : name;
}

std::string_view science_adviser_title(int nation)
{
    return label_text(knows_advance(nation, AdvanceId::Clockwork) ? Label::LateScientists : Label::EarlyScientists);
}

bool viewer_hears_of_advance(int nation, int source)
{
    if (!is_alive(nation))
        return false;
    // For the viewer's own nation, a gift from another nation gives false, and an advance whose
    // source is the nation itself is left to the encyclopedia page when that option is on.
    if (nation == viewing_nation)
        return source < 0 || (source == nation && !option_on(GameOption::PediaForAdvances));
    return treaty(viewing_nation, nation).has_any({TreatyFlag::Embassy, TreatyFlag::Alliance}) ||
           has_embassy_wonder(viewing_nation) || game.reveal_all != 0;
}

// The separator is settled before the name is added, so a full line goes to the popup when a
// further item turns up. With five items, the fifth finds `on_line` at 4: the first line is sent
// off with a trailing comma, and the fifth starts a new one with `on_line` 1 and `count` 5.
// `count` is not reset, since zero marks the place of the opening bracket. The caller must close
// and add the last line.
void append_allowed_item(Question& popup, std::string_view name, AllowedItems& items)
{
    if (items.count == 0) {
        append_open_paren(items.line);
    } else if (items.on_line < allowed_items_per_line) {
        append_comma(items.line);
    } else {
        popup.add_text_line(items.line + ",");
        items.line.clear();
        items.on_line = 0;
    }
    items.line += name;
    ++items.count;
    ++items.on_line;
}

void announce_acquired_advance(int nation, int advance, int source)
{
    Question popup;
    popup.title = label_text(Label::Science);
    popup.width = announcement_width;
    popup.add_text_line(acquisition_sentence(nation, advance, source));
    if (!meeting.greeted)
        popup.add_picture(Picture::advance(advance, PictureZoom::Double));
    // The list is left out when the viewer is a human who acquires the advance, and shown for
    // everyone else's.
    if (nation != viewing_nation || !is_human(nation))
        list_allowed_items(popup, advance);
    popup.ask();
}

void announce_completed_research(int nation, int advance)
{
    set_string_slot(0, nation_adjective(nation));
    set_string_slot(1, science_adviser_title(nation));
    set_string_slot(2, numbered_advance_name(advance, nations[nation].future_advances));
    tell("QORADVANCE", Picture::advance(advance, PictureZoom::Double));

    if (option_on(GameOption::PediaForAdvances))
        screens().open_pedia(PediaKind::Advance, advance);
    // `honour_first_discovery` sets this flag and leaves the announcement to this method when the
    // viewer's own research came first. The flag must therefore be set by now and not yet cleared,
    // or the golden age goes unmentioned.
    if (advance == AdvanceId::Reason && nations[nation].flags.has(NationFlag::BonusAdvanceDue))
        announce_golden_age(nation);
    explain_new_abilities(advance);
}

void boast_of_discovery(int nation, int advance)
{
    const int viewer = viewing_nation;
    // The draw comes first, so a random number is used up on each call even when the nations are
    // not in contact. Moving it would shift the random sequence.
    if (random_range(0, 2) != 0 || !in_contact(nation, viewer) || allied(nation, viewer))
        return;
    if (has_intelligence_on(viewer, nation))
        return;
    if (computer_player().receive_emissary(viewer, nation, none, none)) {
        set_string_slot(1, nation_plural(nation));
        set_string_slot(2, advances[advance].name);
        tell("GAPE");
    }
    // The meeting is ended even if the envoy was turned away.
    computer_player().end_meeting();
}

void announce_golden_age(int nation)
{
    set_string_slot(0, nation_adjective(nation));
    int cradle = none;
    int best_draw = 0;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation)
            continue;
        // A city's chance grows with its size, and the palace doubles its weight: a capital of
        // size 8 weighs 16, as much as an ordinary city of size 16. The highest draw wins, and a
        // tie goes to the later city.
        const int weight = cities[city].size * (city_has_improvement(city, ImprovementId::Palace) ? 2 : 1);
        if (const int draw = 1 + rand_below_or_zero(weight); draw >= best_draw) {
            best_draw = draw;
            cradle = city;
        }
    }
    // A nation without cities gets no announcement.
    if (cradle == none)
        return;
    set_string_slot(1, cities[cradle].name.view());
    tell("GOLDENAGE", Picture::advance(AdvanceId::Reason, PictureZoom::Double));
}

void offer_government_change(int nation, int advance)
{
    const int current = nations[nation].government;
    const int opened = later_government_opened_by(advance);
    const bool tutorial = option_on(GameOption::Tutorial);

    if (advance == AdvanceId::Kingship && current == Government::Starting) {
        // Kingship is handled apart because `later_government_opened_by` does not list it; under
        // any later government it offers nothing.
        offer_revolution(nation, "AUTOMONARCHY", Government::Monarchy);
    } else if (opened == Government::Republic && tutorial && current <= Government::Monarchy) {
        // With the tutorial on, a nation at Monarchy or below gets this tip in place of the
        // revolution offer. The comparison relies on the numeric order of the governments.
        tell_tip("REPUBLIC", Picture::government(opened));
    } else if (opened != none && opened != current && current != Government::Democracy) {
        set_string_slot(0, advances[advance].name);
        set_string_slot(1, government_names[current]);
        offer_revolution(nation, "AUTOREV", opened);
    }

    // The tip is independent of the branches above and may follow a revolution that was just
    // accepted.
    if (const std::string_view tip = tip_for(advance); tutorial && !tip.empty())
        tell_tip(tip, Picture::advance(advance));
}

} // namespace qor
