// The events editor, with its questions and its help.
#include "driver/editors.h"
#include "editor/events/event_words.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Goes through the events editor: its help, then the kinds of trigger, then the kinds of action.
// read_explanations opens a list of kinds and reads the explanation of each option; afterwards
// single kinds are added and the questions they raise are answered. Those questions must be met in
// the order in which the editor asks them, since each stop names the key it expects. Some answers
// are wrong on purpose of reaching a complaint, such as NOCITY and BADTEXTLINE.
void read_explanations(Tour& tour, int button, std::string_view key, int count)
{
    click_editor_button(tour, button);
    tour.stop_at_popup(key);
    for (int option = 0; option < count; ++option) {
        tour.select(key, option);
        tour.press_extra_button(key);
        // The key of an explanation differs with the option, so it is read from the popup now
        // showing. If the button raised none, value() throws.
        tour.stop_and_answer(tour.popup().value().key);
    }
    tour.cancel(key);
}

void visit_triggers(Tour& tour)
{
    read_explanations(tour, EventsButton::AddEvent, "TRIGGERS", trigger_count);
    // These three triggers each ask for one number, so they differ here just in the key of the
    // question.
    for (const auto& [trigger, key] : {std::pair{EventTrigger::Turn, "TURNCOUNT"},
                                       {EventTrigger::TurnInterval, "TURNINTERVAL"},
                                       {EventTrigger::RandomTurn, "RANDOMDENOM"}}) {
        add_event(tour, trigger);
        tour.stop_and_type(key, "12");
    }
    add_event(tour, EventTrigger::Negotiation);
    tour.answer("");
    tour.stop_and_cancel("TALKERTYPE");
    add_event(tour, EventTrigger::CityTaken);
    // A new game has no city of this name, which leads to NOCITY; accept_popups then clears what
    // remains so that the next event can be added.
    tour.stop_and_type("CITYNAME", "Far Haven");
    tour.stop_at_popup("NOCITY");
    tour.accept_popups();

    add_event(tour, EventTrigger::UnitKilled);
    tour.select("", UnitTypeId::Knights);
    tour.stop("choice");
    tour.accept_popups();
}

void visit_actions(Tour& tour)
{
    read_explanations(tour, EventsButton::AddAction, "ACTIONS", action_count);
    add_action(tour, EventAction::MoveUnit);
    // One choice for each list in the order shown: first the unit type, then the nation.
    choose_from_lists(tour, {any_unit_type, NationRef::TriggerDefender});
    // Four corners as x,y pairs, going round the rectangle: (10,10), (20,10), (20,16), (10,16).
    tour.stop_and_type("MAPRECT", "10,10,20,10,20,16,10,16");
    tour.stop_and_type("LOCATION", "30,12");
    tour.stop_and_type("NUMUNITS", "-1");

    add_action(tour, EventAction::CreateUnit);
    choose_from_lists(tour, {UnitTypeId::Militia, NationRef::TriggerDefender});
    tour.stop_and_answer("VETERAN");
    tour.stop_and_type("HOMECITYNAME", "Hattusa");
    tour.stop_and_type("LOCATIONNUM", "12,12");
    // The question comes back after a location has been entered, to take another, so cancelling is
    // what ends the list.
    tour.cancel("LOCATIONNUM");

    add_action(tour, EventAction::ChangeMoney);
    choose_from_lists(tour, {NationRef::TriggerAttacker});
    tour.stop_and_type("AMOUNT", "250");
    add_action(tour, EventAction::PlayWaveFile);
    tour.stop_and_type("WAVFILE", "drums");
    add_action(tour, EventAction::PlayCdTrack);
    tour.stop_and_type("CDTRACK", "4");
    tour.stop("window");
    click_editor_button(tour, EventsButton::DeleteAction);
    tour.stop_and_answer("DELETEITEM");

    add_action(tour, EventAction::Text);
    tour.type("The flower of the kingdom has fallen, and the levies march to avenge it.");
    tour.stop("text");
    // The carriage return puts ENDTEXT on a line by itself. Pressing the dialog's button with that
    // line in the text brings up BADTEXTLINE, where the leg ends.
    tour.type("\rENDTEXT");
    click_dialog_button(tour, 0);
    tour.stop_at_popup("BADTEXTLINE");
}

void visit_events_editor(Tour& tour)
{
    tour.start_new_game();
    tour.command(Command::EventsEditor);
    click_editor_button(tour, EventsButton::Help);
    tour.stop_and_answer("EVENTS");
    visit_triggers(tour);
    visit_actions(tour);
}

const Leg leg{"events", visit_events_editor};

} // namespace
} // namespace qor
