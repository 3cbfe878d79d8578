// The editors of terrain, unit types and global parameters, with their questions, and the dialog for an event's text.
#include "driver/editors.h"
#include "editor/events/text_dialog.h"
#include "editor/rules/unit_type_row.h"
#include "model/events/event_list.h"
#include "shell/commands/command_table.h"
#include "tour/tour.h"

namespace qor {
namespace {

constexpr int second_button = 1;
constexpr int help_button = 2;
constexpr int first_own_button = 4;

void stop_at_button(Tour& tour, int button, std::string_view key)
{
    click_control(tour, running_editor().buttons[button]);
    tour.stop_at_popup(key);
    if (button == help_button)
        tour.answer(key);
    else
        tour.cancel(key);
}

void visit_terrain_editor(Tour& tour)
{
    tour.invoke([] { run_command_action(Command::TerrainEditor); });
    tour.stop("terrain-desert");
    stop_at_button(tour, second_button, "TERRNAME");
    stop_at_button(tour, help_button, "TERRAIN");
    choose_line(tour, running_item_editor().selector(), Terrain::Forest);
    tour.stop("terrain-forest");
    for (int button = first_own_button; const std::string_view key : {"FOREST", "RIVER", "COAST", "TERRMISC"})
        stop_at_button(tour, button++, key);
    choose_line(tour, running_item_editor().selector(), terrain_count);
    tour.stop("terrain-special");
    tour.press(host::Key::Escape);
}

void visit_unit_type_editor(Tour& tour)
{
    tour.invoke([] { run_command_action(Command::UnitTypeEditor); });
    tour.stop("unit-types");
    stop_at_button(tour, help_button, "UNITS");
    stop_at_button(tour, first_own_button + 2, "ABILITIES");
    type_into(tour, running_item_editor().field(UnitTypeValue::HitPoints), "13");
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

void visit_rules_editors(Tour& tour)
{
    tour.start_new_game();
    visit_terrain_editor(tour);
    visit_unit_type_editor(tour);
    visit_cosmic_editor(tour);
    tour.invoke([] {
        scenario_events.add_event().text_lines = {"The passes are closed.", "Winter has come early this year."};
        run_text_lines_dialog(0, "Message");
    });
    tour.stop("event-text");
}

const Leg leg{"rules-editors", visit_rules_editors};

} // namespace
} // namespace qor
