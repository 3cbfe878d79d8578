/*
 * Ties menu and key commands to the functions that carry them out, by handing set_command_action
 * one callable for each Command. The work happens in a single pass, and nothing is opened or run
 * during it. Functions that need no argument are handed over directly, while those that take a
 * nation are wrapped in a small lambda. Such a lambda reads viewing_nation when the command is
 * carried out, so a change of nation after the wiring is still followed.
 */
#include "app/plug_ins.h"
#include "editor/cheats/cheat_mode.h"
#include "editor/cheats/city_cheat.h"
#include "editor/cheats/map_cheats.h"
#include "editor/cheats/nation_cheats.h"
#include "editor/cheats/ruler_cheat.h"
#include "editor/cheats/scenario_parameters.h"
#include "editor/cheats/unit_cheats.h"
#include "editor/events/events_editor.h"
#include "editor/rules/advance_editor.h"
#include "editor/rules/city_picture_editor.h"
#include "editor/rules/cosmic_editor.h"
#include "editor/rules/improvement_editor.h"
#include "editor/rules/terrain_editor.h"
#include "editor/rules/tribe_editor.h"
#include "editor/rules/unit_type_editor.h"
#include "model/records/tables.h"
#include "screens/council/council.h"
#include "screens/kingdom/kingdom_commands.h"
#include "screens/palace/palace_screen.h"
#include "screens/reports/picture_popup.h"
#include "screens/reports/reports.h"
#include "shell/commands/command_table.h"
#include "shell/popup/popup_dialogs.h"

namespace qor {

// Called from the constructor body of Wiring, after its screens, hooks and other members exist and
// before run_game_program starts. Besides the commands it also sets show_news_question, a plain
// variable rather than an entry keyed by a Command.
void plug_in_commands()
{
    // Kingdom
    set_command_action(Command::FindCity, find_city);
    // Handed over without a lambda, so no nation is supplied from here; the function must find for
    // itself whom it acts on.
    set_command_action(Command::Revolution, start_revolution);

    // Palace
    set_command_action(Command::ViewPalace, [] { view_palace(viewing_nation); });

    // Council
    set_command_action(Command::Council, [] { show_council(viewing_nation); });
    // Calls show_council like the plain Council command, but with a second argument of true, which
    // that command leaves out.
    set_command_action(Command::CheatCouncil, [] { show_council(viewing_nation, true); });

    // Advisors' reports
    set_command_action(Command::CityStatusReport, [] { show_city_status_report(viewing_nation); });
    // The command is spelt Defence and the function defense, so a text search needs both
    // spellings.
    set_command_action(Command::DefenceReport, [] { show_defense_report(viewing_nation); });
    set_command_action(Command::ForeignReport, [] { show_foreign_report(viewing_nation); });
    set_command_action(Command::AttitudeReport, [] { show_attitude_report(viewing_nation); });
    set_command_action(Command::TradeReport, [] { show_trade_report(viewing_nation); });
    set_command_action(Command::ScienceReport, [] { show_science_report(viewing_nation); });

    // World reports
    set_command_action(Command::WondersReport, [] { show_wonders_report(viewing_nation); });
    // The nation is passed here too, although the report covers more than one.
    set_command_action(Command::TopCities, [] { show_top_cities(viewing_nation); });
    set_command_action(Command::Demographics, [] { show_demographics(viewing_nation); });

    // News pictures
    show_news_question = show_news_popup;

    // Cheats
    set_command_action(Command::ToggleCheatMode, toggle_cheat_mode);
    // These bindings are made without testing any mode, so they are the same whether or not cheats
    // are on at startup.
    set_command_action(Command::ToggleScenarioEditing, toggle_scenario_editing);
    set_command_action(Command::SaveScenario, save_scenario);
    set_command_action(Command::ScenarioParameters, edit_scenario_parameters);
    set_command_action(Command::CheatCreateUnit, cheat_create_unit);
    set_command_action(Command::CheatDeleteUnits, cheat_delete_units_at_cursor);
    set_command_action(Command::CheatEditUnit, cheat_edit_unit);
    set_command_action(Command::CheatRevealMap, cheat_reveal_map);
    set_command_action(Command::CheatEditTerrain, cheat_edit_terrain);
    set_command_action(Command::CheatRepeatTerrain, cheat_repeat_terrain);
    set_command_action(Command::CheatEditCity, cheat_edit_city);
    set_command_action(Command::CheatEditKing, cheat_edit_king);
    set_command_action(Command::CheatSetHumanPlayer, cheat_set_human_player);
    set_command_action(Command::CheatSetGameTurn, cheat_set_game_turn);
    set_command_action(Command::CheatDestroyNation, cheat_destroy_nation);
    set_command_action(Command::CheatCompleteResearch, cheat_complete_research);
    set_command_action(Command::CheatEditAdvances, cheat_edit_advances);
    set_command_action(Command::CheatChangeGovernment, cheat_change_government);
    set_command_action(Command::CheatSetMoney, cheat_set_money);

    // Rules editors
    set_command_action(Command::AdvanceEditor, run_advance_editor);
    set_command_action(Command::CityPictureEditor, run_city_picture_editor);
    set_command_action(Command::ImprovementEditor, run_improvement_editor);
    set_command_action(Command::TribeEditor, run_tribe_editor);
    set_command_action(Command::CosmicEditor, run_cosmic_editor);
    set_command_action(Command::TerrainEditor, run_terrain_editor);
    set_command_action(Command::UnitTypeEditor, run_unit_type_editor);

    // Events editor
    set_command_action(Command::EventsEditor, run_events_editor);
}

} // namespace qor
