// The editors of advances, improvements, tribes and city pictures, with their questions.
#include "driver/editors.h"
#include "model/records/tables.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Cancels the question, so the tables stay as they were for the pictures that follow.
void stop_at_question(Tour& tour, int button, std::string_view key)
{
    click_editor_button(tour, button);
    tour.stop_and_cancel(key);
}

// `place` counts the buttons at the bottom, where Help does not have the same place in each
// editor: 2 for advances and improvements, 1 for tribes and city pictures. Escape then closes the
// editor, and the next one can be opened.
void leave_by_way_of_help(Tour& tour, int place, std::string_view key)
{
    click_bottom_button(tour, place);
    tour.stop_and_answer(key);
    tour.press(host::Key::Escape);
}

void visit_advance_editor(Tour& tour)
{
    open_editor(tour, Command::AdvanceEditor);
    choose_item(tour, AdvanceId::Bronze);
    tour.stop("advance");
    stop_at_question(tour, 1, "TECHNAME");
    leave_by_way_of_help(tour, 2, "ADVANCES");
}

void visit_improvement_editor(Tour& tour)
{
    open_editor(tour, Command::ImprovementEditor);
    tour.stop("building");
    // Buildings and wonders share one list, so the wonder's number has to be turned into an
    // improvement's number first.
    choose_item(tour, wonder_improvement(WonderId::Walls));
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
        click_editor_button(tour, button++);
        tour.stop_at_popup(list);
        tour.answer(list, 1);
        tour.stop_and_cancel(prompt);
    }
    leave_by_way_of_help(tour, 1, "TRIBES");
}

void visit_city_picture_editor(Tour& tour)
{
    open_editor(tour, Command::CityPictureEditor);
    // The boxes belong to the editor that is running, so this can only come after open_editor.
    choose_line(tour, running_editor().combos[1], 3);
    choose_line(tour, running_editor().combos[2], 1);
    tour.stop("city-picture");
    stop_at_question(tour, 4, "CITYMISC");
    leave_by_way_of_help(tour, 1, "CITIES");
}

void visit_table_editors(Tour& tour)
{
    tour.start_new_game();
    // Set before the first editor is opened, as all four are reached through cheat commands.
    game.options.set(GameOption::CheatMode);
    visit_advance_editor(tour);
    visit_improvement_editor(tour);
    visit_tribe_editor(tour);
    visit_city_picture_editor(tour);
}

const Leg leg{"table-editors", visit_table_editors};

} // namespace
} // namespace qor
