// The editors of terrain, unit types and global parameters, with their questions.
#include "driver/editors.h"
#include "editor/rules/unit_type_row.h"
#include "shell/commands/command_table.h"
#include "tour/tour.h"

namespace qor {
namespace {

constexpr int second_button = 1;
constexpr int help_button = 2;
// The editor's own buttons are counted from here on; the terrain editor uses 4 to 7.
constexpr int first_own_button = 4;

// Help is only read, so it is answered. The other popups ask for a new value and are cancelled, so
// that none is entered.
void stop_at_button(Tour& tour, int button, std::string_view key)
{
    click_editor_button(tour, button);
    tour.stop_at_popup(key);
    if (button == help_button)
        tour.answer(key);
    else
        tour.cancel(key);
}

// The key is a std::string because the help popup's key is made from it. The help lies over the
// choice, so it is answered first and the choice cancelled after it.
void stop_at_picture_choice(Tour& tour, int button, const std::string& key)
{
    click_editor_button(tour, button);
    tour.stop_at_popup(key);
    tour.press_extra_button(key);
    tour.stop_and_answer("HELP" + key);
    tour.cancel(key);
}

/// Offers the sprite editor a sheet of the other kind.
void stop_at_wrong_sheet(Tour& tour, std::string_view name, std::string_view sheet, std::string_view key)
{
    // The picture is taken before the import, while the sprite editor shows its sprite. After the
    // refusal the file dialog is still open and has to be cancelled before the editor itself can
    // be left.
    tour.stop(name);
    click_tool(tour, ToolSquare::Import);
    tour.choose_file(sheet);
    tour.stop_and_answer(key);
    tour.cancel_file_dialog();
    click_dialog_button(tour, 1);
}

void visit_terrain_editor(Tour& tour)
{
    tour.invoke([] { run_command_action(Command::TerrainEditor); });
    tour.stop("terrain-desert");
    stop_at_button(tour, second_button, "TERRNAME");
    stop_at_button(tour, help_button, "TERRAIN");
    choose_item(tour, Terrain::Forest);
    tour.stop("terrain-forest");
    // Button and key move on together: 4 goes with FOREST, 5 with RIVER, 6 with COAST and 7 with
    // TERRMISC.
    for (int button = first_own_button; const char* key : {"FOREST", "RIVER", "COAST", "TERRMISC"})
        stop_at_picture_choice(tour, button++, key);
    // For these two the first button brings a popup that depends on the chosen terrain, so the
    // terrain has to be chosen first.
    for (const auto& [terrain, key] : {std::pair{Terrain::Hills, "HILLS"}, {Terrain::Mountains, "MOUNTAINS"}}) {
        choose_item(tour, terrain);
        stop_at_picture_choice(tour, first_own_button, key);
    }
    // Mountains is still chosen from the last round of the loop, which is why MOUNTAINS answers to
    // this button.
    click_editor_button(tour, first_own_button);
    tour.answer("MOUNTAINS", 5);
    stop_at_wrong_sheet(tour, "paint-mountain", "TERRAIN1.GIF", "EVENTERRAIN");
    // One past the last terrain is the list's entry for the specials. Its button leads straight to
    // the sprite editor, with no choice in between.
    choose_item(tour, terrain_count);
    tour.stop("terrain-special");
    click_editor_button(tour, first_own_button);
    stop_at_wrong_sheet(tour, "paint-special", "TERRAIN2.GIF", "ODDTERRAIN");
    tour.press(host::Key::Escape);
}

void visit_unit_type_editor(Tour& tour)
{
    tour.invoke([] { run_command_action(Command::UnitTypeEditor); });
    tour.stop("unit-types");
    stop_at_button(tour, second_button, "UNITNAME");
    stop_at_button(tour, help_button, "UNITS");
    stop_at_button(tour, UnitEditorButton::Abilities, "ABILITIES");
    // The value is typed in only to bring up NOTICE when the bottom button is clicked. The editor
    // stays open behind it until Escape.
    type_into(tour, item_field(UnitTypeValue::HitPoints), "13");
    click_bottom_button(tour, 0);
    tour.stop_at_popup("NOTICE");
    tour.answer("NOTICE");
    tour.press(host::Key::Escape);
}

void visit_cosmic_editor(Tour& tour)
{
    tour.invoke([] { run_command_action(Command::CosmicEditor); });
    tour.stop("cosmic");
    stop_at_button(tour, second_button, "CPEDIT");
    stop_at_button(tour, help_button, "EFFECTS");
    tour.press(host::Key::Escape);
}

// Each visit ends with Escape, which clears the screen for the next editor. CheatMode is not set
// here: the commands' actions are run directly through invoke.
void visit_rules_editors(Tour& tour)
{
    tour.start_new_game();
    visit_terrain_editor(tour);
    visit_unit_type_editor(tour);
    visit_cosmic_editor(tour);
}

const Leg leg{"rules-editors", visit_rules_editors};

} // namespace
} // namespace qor
