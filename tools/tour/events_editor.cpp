// The events editor, with its questions and a page of its help.
#include "editor/edit_win.h"
#include "host/windows/window.h"
#include "model/rules/rule_ids.h"
#include "tour/tour.h"

namespace qor {
namespace {

enum Button { AddEvent = 0, AddAction = 3 };
enum Option { UnitKilled = 0, Text = 0, MoveUnit = 1 };

void push(Tour& tour, Button button)
{
    tour.click(host::window_screen_rect(editor_workspace.editor->buttons[button]).centre());
}

void stop_and_type(Tour& tour, std::string_view key, std::string_view text)
{
    tour.fill(key, 0, text);
    tour.stop_at_popup(key);
    tour.answer(key);
}

void visit_events_editor(Tour& tour)
{
    tour.start_new_game();
    tour.command(Command::EventsEditor);
    push(tour, AddEvent);
    tour.stop_at_popup("TRIGGERS");
    tour.press_extra_button("TRIGGERS");
    tour.stop_at_popup("HELPUNITKILLED");
    tour.answer("HELPUNITKILLED");
    tour.answer("TRIGGERS", UnitKilled);
    tour.select("", UnitTypeId::Knights);
    tour.stop("choice");
    tour.accept_popups();

    push(tour, AddAction);
    tour.stop_at_popup("ACTIONS");
    tour.answer("ACTIONS", MoveUnit);
    tour.answer("");
    tour.answer("");
    stop_and_type(tour, "MAPRECT", "10,10,20,10,20,16,10,16");
    stop_and_type(tour, "LOCATION", "30,12");
    stop_and_type(tour, "NUMUNITS", "-1");
    tour.stop("window");

    push(tour, AddAction);
    tour.answer("ACTIONS", Text);
    tour.type("The flower of the kingdom has fallen, and the levies march to avenge it.");
    tour.stop("text");
}

const Leg leg{"events", visit_events_editor};

} // namespace
} // namespace qor
