// The foreign minister's list of the other nations, from which the player reads up on one or calls it to a meeting.
#include "ai/diplomacy/meeting.h"
#include "base/numbers.h"
#include "engine/events/triggers.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_ids.h"
#include "model/text/substitution.h"
#include "screens/city/city_window.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_pictures.h"
#include "shell/popup/show_popup.h"

#include <algorithm>

namespace qor {
namespace {

using namespace report;

/// The extra buttons of the section.
namespace Button {
// These are compared with the popup's extra_button_number, so their values must agree with the
// numbers of the buttons in the section.
enum : int { None, Intelligence, Meeting };
} // namespace Button

// One of three grounds is enough: the peacekeeping wonder built by whichever nation, the embassy
// wonder held by this nation itself, or a revealed game. Without them fill_list falls back on
// direct contact.
bool hears_of_everyone(int nation)
{
    return game.wonder_city[WonderId::Peacekeeping] != wonder_not_built ||
           nation_has_wonder(nation, WonderId::Embassies) || game.reveal_all;
}

// The attitude and treaty are told without an embassy. The treasury needs intelligence on the
// other nation, and the number of units needs an easy game besides.
std::string nation_entry(int nation, int other)
{
    std::string facts = relations_text(nation, other) + ", ";
    if (!has_intelligence_on(nation, other)) {
        facts += label_text(Label::NoEmbassy);
    } else {
        facts += gold_text(nations[other].treasury);
        if (unit_counts_are_known())
            facts += ", " + counted(nations[other].military_count, Label::Units);
    }
    return fmt::format("{} ({})", ruler_of_nation_text(other), facts);
}

void fill_list(Popup& popup, int nation)
{
    constexpr int worst_reputation = 7;
    // Rank 1 takes the first label. The clamp comes before the subtraction, so a rank of 0 also
    // lands on that label and not on the one before it.
    set_string_slot_label(0, Label::FirstPowerRank + (clamp(game.power_rank[nation], 1, strongest_rank) - 1));
    set_string_slot_label(1, Label::FirstReputation + clamp(nations[nation].reputation, 0, worst_reputation));
    popup.load_section(game_text_base, "REPORTFOREIGN");
    popup.set_option_draw_callback(draw_nation_leading_city);
    popup.set_option_indent(option_picture_margin);
    for (int other = first_nation; other < nation_slots; ++other) {
        // The nation's number is the option's value, so what popup.run answers can be used as a
        // nation directly.
        if (other != nation && is_alive(other) && (hears_of_everyone(nation) || in_contact(nation, other)))
            popup.add_option(nation_entry(nation, other), other);
    }
    // A popup measures its options in the text font, which is wider than the list's: too wide for a small screen.
    popup.widest_option = 0;
    // Measures each entry again in the list's own font, adding a gap on both sides and the margin
    // for the picture. This must follow the loop that adds the options.
    for (const PopupOption& option : popup.options) {
        const int width = QXTextWidth(popup.list_font->handle, option.text) + 2 * popup.section_gap;
        popup.widest_option = std::max(popup.widest_option, option_picture_margin + width);
    }
}

void call_to_meeting(int nation, int other)
{
    // The scenario's events can forbid the talk, in which case neither the treaty flags nor the
    // meeting is touched.
    if (events_loaded && !check_negotiation(nation, other)) {
        show_popup("PEACENOBETRAY");
        return;
    }
    // The two nations count as in contact from here on, and this is set before the meeting starts.
    set_treaty_flags(nation, other, {TreatyFlag::Contact, TreatyFlag::NewContact});
    hold_diplomatic_meeting(nation, other, none, none, true);
}

} // namespace

void show_foreign_report(int nation)
{
    // The popup is built anew on each pass, so the list shows the state of things after an
    // intelligence report has been read. Choosing the intelligence button is what leads to another
    // pass; the other paths return.
    for (;;) {
        Popup popup;
        fill_list(popup, nation);
        if (popup.options.empty()) {
            show_popup("NOFOREIGN");
            return;
        }
        const int chosen = popup.run();
        // Picking a nation straight from the list counts as asking for a meeting with it.
        const int button = popup.was_picked() ? Button::Meeting : popup.extra_button_number;
        // Anything below the first nation slot is no entry of this list, and closes the report
        // whichever button was used.
        if (chosen < first_nation)
            return;
        if (button == Button::Meeting && is_human(nation))
            call_to_meeting(nation, chosen);
        if (button != Button::Intelligence)
            return;
        // Without intelligence on the chosen nation nothing opens, and the loop shows the list
        // again.
        if (has_intelligence_on(nation, chosen) || game.reveal_all)
            show_intelligence_report(nation, chosen);
    }
}

} // namespace qor
