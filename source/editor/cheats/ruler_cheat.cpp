/*
 * Runs the menu for one nation's ruler: treaties, contacts, attitudes, research, names and the
 * leader's sex. cheat_edit_king picks the nation once and calls edit_ruler_once until an answer
 * matches no item; a cancelled question inside an item leads back to the menu. Items about a pair
 * of nations take the second from pick_other_nation, which also puts its leader's name in a string
 * slot. The number and string slots are shared with the prompts, so they are filled shortly before
 * use.
 */
#include "editor/cheats/ruler_cheat.h"

#include "base/numbers.h"
#include "editor/cheats/cheat_prompts.h"
#include "editor/cheats/nation_cheats.h"
#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "shell/status/status_window.h"

namespace qor {
namespace {

/// Also names its leader in the second string slot.
int pick_other_nation(int nation)
{
    const int other = pick_nation_other_than(nation);
    if (other != none)
        set_string_slot(1, leader_name(other));
    return other;
}

void edit_treaties(int nation)
{
    using enum TreatyFlag;
    // A flag's place here is its box number in the popup, both when the boxes are ticked and when
    // they are read back.
    constexpr std::array boxes{Contact, Ceasefire, Peace, Alliance, War, Grievance, Embassy};
    const int other = pick_other_nation(nation);
    if (other == none)
        return;
    clear_popup_checks();
    for (int box = 0; box < std::ssize(boxes); ++box)
        set_popup_check(box, treaty(nation, other).has(boxes[box]));
    if (show_popup("EDITTREATIES", PopupFlag::Cancel) == popup_cancelled)
        return;
    TreatyFlags ticked;
    for (int box = 0; box < std::ssize(boxes); ++box)
        ticked.set(boxes[box], get_popup_check(box));

    clear_treaty_flags(nation, other, {WarIntent, TreatyCancelled});
    (ticked.has(Contact) ? set_treaty_flags : clear_treaty_flags)(nation, other, Contact);
    // War rules out the treaties: with War and Peace both ticked, just War is set. Otherwise War
    // and the old treaties go first and the ticked ones are set after, so an unticked treaty ends.
    if (ticked.has(War)) {
        set_treaty_flags(nation, other, War);
    } else {
        clear_treaty_flags(nation, other, any_treaty | War);
        set_treaty_flags(nation, other, ticked & any_treaty);
    }
    // These two are written straight into this nation's flags towards the other, so what the other
    // holds in return is not edited here.
    for (const TreatyFlag one_sided : {Grievance, Embassy})
        treaty(nation, other).set(one_sided, ticked.has(one_sided));
}

void edit_last_contact(int nation)
{
    const int other = pick_other_nation(nation);
    number_slots[0] = game.turn;
    if (other != none)
        edit_number("LASTCONTACT", nations[nation].last_contact[other]);
}

void edit_attitude(int nation)
{
    if (const int other = pick_other_nation(nation); other != none)
        edit_number("EDITATTITUDE", nations[nation].attitude[other], 0, 100);
}

void edit_research_progress(int nation)
{
    number_slots[0] = research_cost(nation);
    edit_number("EDITPROGRESS", nations[nation].research_progress);
    draw_nation_status(true);
}

void make_name_own(std::int16_t& handle, FixedString<24>& own)
{
    // A negative handle marks a name that is already the nation's own. Handle 40 has its text
    // copied and becomes -40; the next call stops here, so an edited name is not overwritten from
    // the heap.
    if (handle < 0)
        return;
    own = heap_string(handle);
    handle = wrap_i16(-handle);
}

void edit_names(int nation)
{
    constexpr int max_name_length = 23;
    Tribe& tribe = tribe_of(nation);
    NationNames& names = nation_names[nation];
    make_name_own(tribe.leader, names.leader);
    make_name_own(tribe.plural, names.plural);
    make_name_own(tribe.adjective, names.adjective);
    tribe.titles = government_titles;

    // Slot 0 goes in with the plural, but the answers come back in slots 0, 1 and 2 as leader,
    // plural and adjective. They are read after the Cancel test, so Cancel changes no name.
    set_string_slot(0, names.plural);
    set_string_slot(1, names.plural);
    set_string_slot(2, names.adjective);
    Popup popup;
    if (!popup.load_input_section(game_text_base, "EDITKINGNAME", max_name_length, names.leader, PopupFlag::Cancel) ||
        popup.run(&string_slots[0]) == popup_cancelled)
        return;
    names.leader = string_slots[0];
    names.plural = string_slots[1];
    names.adjective = string_slots[2];
}

void copy_advances(int nation)
{
    const int model = pick_nation_other_than(nation);
    if (model == none)
        return;
    nations[nation].advances = nations[model].advances;
    // The tally is a field of its own, so it has to follow the copied bits.
    recount_advances(nation);
}

void toggle_sex(Nation& nation)
{
    nation.flags.toggle(NationFlag::FemaleLeader);
    const bool female = nation.flags.has(NationFlag::FemaleLeader);
    tribes[nation.tribe].female = female;
    // Portraits of female leaders come tribe_count places after the others: tribe 5 gets 5 or 5 +
    // tribe_count.
    nation.leader_portrait = wrap_u8(nation.tribe + (female ? tribe_count : 0));
}

/// False when the player is done.
bool edit_ruler_once(int nation)
{
    enum Item {
        Treaties = 1,
        LastContact,
        Attitudes,
        Reputation,
        Patience,
        AllContacts,
        Research,
        Progress,
        NoResearch,
        Names,
        CopyAdvances,
        Sex
    };
    Nation& record = nations[nation];
    number_slots[0] = record.flags.has(NationFlag::FemaleLeader);
    set_string_slot(0, leader_name(nation));

    switch (show_popup("EDITKING")) {
    case Treaties: edit_treaties(nation); break;
    case LastContact: edit_last_contact(nation); break;
    case Attitudes: edit_attitude(nation); break;
    case Reputation: edit_number("EDITBETRAY", record.reputation); break;
    case Patience: record.patience = 0; break;
    case AllContacts:
        // Touches the tables of the whole array, not just the chosen nation's.
        for (Nation& each : nations)
            each.last_contact.fill(game.turn);
        break;
    case Research: choose_research(nation, true); break;
    case Progress: edit_research_progress(nation); break;
    case NoResearch: record.research_goal = none; break;
    case Names: edit_names(nation); break;
    case CopyAdvances: copy_advances(nation); break;
    case Sex: toggle_sex(record); break;
    default: return false;
    }
    return true;
}

} // namespace

void cheat_edit_king()
{
    const int nation = pick_nation();
    while (nation != none && edit_ruler_once(nation)) {
    }
}

} // namespace qor
