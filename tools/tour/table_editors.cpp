// The editors of advances, improvements, tribes and city pictures, with their questions.
#include "driver/editors.h"
#include "shell/commands/command_table.h"
#include "tour/tour.h"

namespace qor {
namespace {

void open_editor(Tour& tour, Command editor)
{
    tour.invoke([editor] { run_command_action(editor); });
}

void stop_at_question(Tour& tour, int button, std::string_view key)
{
    click_control(tour, running_editor().buttons[button]);
    tour.stop_at_popup(key);
    tour.cancel(key);
}

void leave_by_way_of_help(Tour& tour, int place, std::string_view key)
{
    click_bottom_button(tour, place);
    tour.stop_at_popup(key);
    tour.answer(key);
    tour.press(host::Key::Escape);
}

void visit_advance_editor(Tour& tour)
{
    open_editor(tour, Command::AdvanceEditor);
    choose_line(tour, running_item_editor().selector(), AdvanceId::Bronze);
    tour.stop("advance");
    stop_at_question(tour, 1, "TECHNAME");
    leave_by_way_of_help(tour, 2, "ADVANCES");
}

void visit_improvement_editor(Tour& tour)
{
    open_editor(tour, Command::ImprovementEditor);
    tour.stop("building");
    choose_line(tour, running_item_editor().selector(), wonder_improvement(WonderId::Walls));
    tour.stop("wonder");
    stop_at_question(tour, 1, "IMPRNAME");
    stop_at_question(tour, 5, "IMPRMISC");
    leave_by_way_of_help(tour, 2, "IMPROVEMENTS");
}

void visit_tribe_editor(Tour& tour)
{
    open_editor(tour, Command::TribeEditor);
    tour.stop("tribe");
    const std::pair<std::string_view, std::string_view> renamings[]{
        {"RENAMECOMMO", "COMMONAME"}, {"RENAMEGOVT", "GOVTNAME"}, {"RENAMETITLE", "TITLENAME"}};
    for (int button = 0; const auto& [list, prompt] : renamings) {
        click_control(tour, running_editor().buttons[button++]);
        tour.stop_at_popup(list);
        tour.answer(list, 1);
        tour.stop_at_popup(prompt);
        tour.cancel(prompt);
    }
    leave_by_way_of_help(tour, 1, "TRIBES");
}

void visit_city_picture_editor(Tour& tour)
{
    open_editor(tour, Command::CityPictureEditor);
    choose_line(tour, running_editor().combos[1], 3);
    choose_line(tour, running_editor().combos[2], 1);
    tour.stop("city-picture");
    stop_at_question(tour, 4, "CITYMISC");
    leave_by_way_of_help(tour, 1, "CITIES");
}

void visit_table_editors(Tour& tour)
{
    tour.start_new_game();
    visit_advance_editor(tour);
    visit_improvement_editor(tour);
    visit_tribe_editor(tour);
    visit_city_picture_editor(tour);
}

const Leg leg{"table-editors", visit_table_editors};

} // namespace
} // namespace qor
