// The sprite editor with its import window, and the unit sounds dialog.
#include "driver/editors.h"
#include "model/records/tables.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Works on the unit type that is chosen in the editor behind it. Leaving the import window brings
// up RUSURE, which has to be answered before Escape is pressed.
void visit_pictures(Tour& tour)
{
    click_editor_button(tour, UnitEditorButton::Picture);
    click_tool(tour, ToolSquare::PreviousRight); // The shield.
    tour.stop("unit");
    click_tool(tour, ToolSquare::Import);
    tour.stop("choose-sheet");
    tour.choose_file("UNITS.GIF");
    tour.stop("import");
    click_dialog_button(tour, 1);
    tour.stop_at_popup("RUSURE");
    tour.answer("RUSURE");
    tour.press(host::Key::Escape);
}

// Has to stay the last visit of its leg, since it leaves PLAYSOUND and the dialog open.
void visit_sounds(Tour& tour)
{
    click_editor_button(tour, UnitEditorButton::Sounds);
    tour.stop("sounds");
    click_first_sound(tour);
    tour.choose_file("SOUND/ELEPHANT.WAV");
    tour.stop_at_popup("PLAYSOUND");
}

void visit_sprite_editor(Tour& tour)
{
    tour.start_new_game();
    game.options.set(GameOption::CheatMode);
    tour.command(Command::UnitTypeEditor);
    // The list starts at type 0, so pressing Down as many times as Bomber's number brings the
    // choice to Bomber.
    for (int type = 0; type < UnitTypeId::Bomber; ++type)
        tour.press(host::Key::Down);
    visit_pictures(tour);
    visit_sounds(tour);
}

const Leg leg{"sprite-editor", visit_sprite_editor};

} // namespace
} // namespace qor
