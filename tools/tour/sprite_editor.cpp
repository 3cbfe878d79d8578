// The sprite editor with its import window, and the unit sounds dialog.
#include "editor/edit_win.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "tour/tour.h"

namespace qor {
namespace {

constexpr int picture_button = 4; ///< Of the unit-types editor.
constexpr int sounds_button = 5;

void press_editor_button(Tour& tour, int number)
{
    tour.click(host::client_to_screen(editor_workspace.editor->buttons[number], {5, 5}));
}

/// `at` is in the client area of the dialog in front.
void click_dialog(Tour& tour, Point at)
{
    tour.click(
        host::client_to_screen(host::active_window(), at + Point{default_border_width, default_title_bar_height}));
}

void visit_pictures(Tour& tour)
{
    constexpr Point shield_tool{370, 185};
    constexpr Point import_tool{370, 110};
    constexpr Point use_all{120, 230};

    press_editor_button(tour, picture_button);
    click_dialog(tour, shield_tool);
    tour.stop("unit");
    click_dialog(tour, import_tool);
    tour.stop("choose-sheet");
    tour.choose_file("UNITS.GIF");
    tour.stop("import");
    click_dialog(tour, use_all);
    tour.stop_at_popup("RUSURE");
    tour.answer("RUSURE");
    tour.press(host::Key::Escape);
}

void visit_sounds(Tour& tour)
{
    press_editor_button(tour, sounds_button);
    tour.stop("sounds");
    click_dialog(tour, {60, 3 * editor_button_height() + 5});
    tour.choose_file("SOUND/ELEPHANT.WAV");
    tour.stop_at_popup("PLAYSOUND");
}

void visit_sprite_editor(Tour& tour)
{
    tour.start_new_game();
    game.options.set(GameOption::CheatMode);
    tour.command(Command::UnitTypeEditor);
    for (int type = 0; type < UnitTypeId::Bomber; ++type)
        tour.press(host::Key::Down);
    visit_pictures(tour);
    visit_sounds(tour);
}

const Leg leg{"sprite-editor", visit_sprite_editor};

} // namespace
} // namespace qor
