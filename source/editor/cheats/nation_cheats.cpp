/*
 * Carries out the cheats that change one nation or the clock. The commands follow one pattern:
 * pick a nation or ask for a number, leave the records as they are on Cancel, otherwise write them
 * and redraw what shows them. What a nation knows is held in its own bits and in game.known_by,
 * with a tally beside them in advance_count; code here that takes an advance away has to bring the
 * tally up to date itself.
 */
#include "editor/cheats/nation_cheats.h"

#include "editor/cheats/cheat_prompts.h"
#include "engine/city/city_lifecycle.h"
#include "engine/nation/government.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/screens.h"
#include "engine/research/research.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "model/calendar.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/support/bits.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "shell/map/map_redraw.h"
#include "shell/status/status_window.h"

namespace qor {
namespace {

void forget_advance(int nation, int advance)
{
    // Clears both records of the knowledge but not advance_count, which the callers set
    // afterwards.
    const BitPlace bit = bit_index_and_mask(advance);
    nations[nation].advances[bit.index] &= wrap_u8(~bit.mask);
    game.known_by[advance].clear(nation);
}

void list_advances(Popup& popup, int nation)
{
    for (int advance = 0; advance < advance_slots; ++advance) {
        // A star marks a known advance, a dash one that cannot be researched now, and a bare space
        // one that can.
        const char* mark = knows_advance(nation, advance) ? " *" : advance_researchable(nation, advance) ? " " : " -";
        if (advances[advance].exists)
            popup.add_option(heap_string(advances[advance].name) + mark, advance);
    }
}

void show_changed_figures()
{
    draw_nation_status(true);
    refresh_status_window(true);
    screens().redraw_city_window();
}

} // namespace

void recount_advances(int nation)
{
    nations[nation].advance_count = 0;
    for (int advance = 0; advance < advance_slots; ++advance)
        nations[nation].advance_count += knows_advance(nation, advance) ? 1 : 0;
}

void cheat_complete_research()
{
    if (const int nation = pick_nation(); nation != none)
        complete_research(nation, source_research);
}

void cheat_toggle_all_advances(int nation)
{
    Nation& record = nations[nation];
    // The mark, not the advances themselves, decides the direction: at 0 the call gives what is
    // missing and sets the mark, and the next call takes the advances back and clears it.
    const bool give = record.all_advances_mark == 0;
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (!give)
            forget_advance(nation, advance);
        else if (!knows_advance(nation, advance))
            grant_advance(nation, advance, source_research);
    }
    record.all_advances_mark = give;
    if (!give) {
        record.advances = {}; // also the spare bits after the last advance
        record.advance_count = 1;
    }
    show_popup(debug_text_base, give ? "GAVETECH" : "TOOKTECH");
    screens().redraw_city_window();
}

void cheat_edit_advances()
{
    awaiting_orders = false;
    const int nation = pick_nation();
    for (int last_choice = none; nation != none;) {
        Popup popup;
        popup.load_section(game_text_base, "EDITTECH", PopupFlag::Cancel);
        list_advances(popup, nation);
        popup.select_option(last_choice);
        const int advance = run_list(popup);
        if (advance < 0 || advance >= advance_slots)
            return;
        // The button is looked at after the range test, so it counts just when the list also
        // returned an advance. last_choice is left alone, and the list opens again at the same
        // place.
        if (popup.extra_button_number != 0) {
            cheat_toggle_all_advances(nation);
            continue;
        }
        if (knows_advance(nation, advance))
            forget_advance(nation, advance);
        else
            grant_advance(nation, advance, source_research);
        recount_advances(nation);
        screens().redraw_city_window();
        last_choice = advance;
    }
}

void cheat_change_government()
{
    if (const int nation = pick_nation(); nation != none)
        pick_government(nation, true);
}

void cheat_set_money()
{
    const int nation = pick_nation();
    if (nation == none)
        return;
    std::int32_t& treasury = nations[nation].treasury;
    set_string_slot(0, nation_adjective(nation));
    number_slots[0] = treasury;
    // Without an answer the present treasury is written back, so Cancel changes nothing.
    treasury = ask_in_range(debug_text_base, "MONEY", treasury, 0, max_treasury).value_or(treasury);
    show_changed_figures();
}

void cheat_set_game_turn()
{
    number_slots[0] = game.turn;
    const std::optional<int> turn = ask_in_range(debug_text_base, "GAMEYEAR", game.turn, 0, INT16_MAX);
    if (!turn)
        return;
    // The question's limits keep the turn within 16 bits, while the year worked out from it may go
    // beyond them and is held at the limit.
    game.turn = wrap_i16(*turn);
    game.year = saturate_i16(turn_to_year(*turn));
    show_changed_figures();
}

void cheat_set_human_player()
{
    constexpr int nobody = 99;
    Popup popup;
    popup.load_section(debug_text_base, "SETHUMAN", PopupFlag::Cancel);
    add_living_nations(popup);
    popup.add_option(label_text(Label::NoHumanPlayer), nobody);
    const int choice = popup.run();
    if (choice == nobody) {
        game.human_mask = {};
        turn_open = false;
    } else if (choice >= first_nation && is_alive(choice)) {
        // Human control, player, moving nation and view are switched together, so that they agree
        // on the chosen nation.
        game.human_mask = NationSet::only(choice);
        game.player_nation = game.moving_nation = wrap_i8(choice);
        viewing_nation = choice;
        redraw_all_map_views(choice, true);
        set_view_pieces_mode(true);
    }
}

void cheat_destroy_nation()
{
    Popup popup;
    popup.load_section(debug_text_base, "KILLQOR", PopupFlag::Cancel);
    add_living_nations(popup);
    const int nation = run_list(popup);
    if (nation < first_nation || !is_alive(nation))
        return;
    game.human_mask.clear(nation);
    // Counts down, so that a deletion which closes the gap in the list cannot move an unchecked
    // city to an index already passed.
    for (int city = game.city_count - 1; city >= 0; --city) {
        if (cities[city].owner == nation)
            delete_city(city);
    }
    // Runs once the cities are gone, so that the nation is judged without them.
    check_nation_destroyed(nation, viewing_nation);
}

} // namespace qor
