/*
 * Runs the window in which events and their actions are added, edited and deleted. The selected
 * line of the upper list stands for an event, and that of the lower list for one of its actions;
 * commands look both up afresh instead of keeping pointers. A command changes the event, compacts
 * the pool where names may have been released, then refills the lists and sets the buttons to
 * match. Adding puts in the new entry first, asks its parameters through the edit command, and
 * takes the entry out again if that fails.
 */
#include "editor/events/events_editor.h"

#include "base/numbers.h"
#include "editor/edit_win.h"
#include "editor/events/event_questions.h"
#include "editor/events/event_summaries.h"
#include "editor/events/event_words.h"
#include "editor/events/events_file.h"
#include "editor/events/text_dialog.h"
#include "editor/prompts.h"
#include "model/events/event_list.h"
#include "model/records/nation_set.h"
#include "shell/menus/menu_state.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace qor {
namespace {

constexpr Rect event_list_area = Rect::from_size(50, 27, 459, 110);
constexpr Rect action_list_area = Rect::from_size(50, 197, 459, 110);
constexpr Rect gauge_area = Rect::from_size(529, 26, 10, 315);
constexpr int heading_gap = 2;
constexpr int list_button_drop = 7; ///< Below its list.
constexpr int list_button_width = 151;
// Three more than the width, which leaves a gap between buttons. Three of them span 2 * 154 + 151
// = 459, the width of the lists above.
constexpr int list_button_step = 154;

// What an event triggered by loading the scenario can be given; `unavailable_actions` rules out
// the rest.
constexpr EventActions actions_on_loading{EventAction::PlayWaveFile, EventAction::PlayCdTrack,
                                          EventAction::DontPlayWonders};
constexpr EventActions actions_without_parameters{EventAction::JustOnce, EventAction::DontPlayWonders,
                                                  EventAction::HasTriggered};

/// Those that the event has already, and those that its trigger cannot set off.
EventActions unavailable_actions(const ScenarioEvent& event)
{
    if (event.trigger != EventTrigger::ScenarioLoaded)
        return event.actions;
    // Inverting the set marks everything outside the three loading actions. If the event already
    // has PlayCdTrack, the other two remain on offer. High bits without an action are set as well,
    // so callers must look at the listed actions alone.
    return event.actions | EventActions::from_bits(~actions_on_loading.bits());
}

/// The number of the first action that can still be added, or `none`.
int free_action(const ScenarioEvent& event)
{
    // These two triggers are offered no actions, and `none` is what keeps their Add button
    // disabled.
    if (event.trigger == EventTrigger::Negotiation || event.trigger == EventTrigger::NoSchism)
        return none;
    for (int index = 0; index < action_count; ++index) {
        if (!unavailable_actions(event).has(action_at(index)))
            return index;
    }
    return none;
}

void show_keyword_help(std::string_view keyword)
{
    // The help entry's key is the keyword with a prefix: "TURN" looks up "HELPTURN".
    show_editor_help(fmt::format("HELP{}", keyword));
}

/// Asks for one of `count` triggers or actions. The popup's extra button explains the highlighted one, and asks again.
template <typename Kind>
std::optional<Kind> choose_keyword(std::string_view key, Kind (*kind_at)(int), int count, int option = 0,
                                   std::uint16_t disabled = 0)
{
    for (;;) {
        // The answer overwrites `option`, so after an explanation the popup opens again on the
        // line that was highlighted.
        option = show_game_popup_masked(key, option, disabled, PopupFlag::Cancel);
        if (option < 0 || option >= count)
            return std::nullopt;
        // Zero means that the choice was confirmed and not sent to the help button. It is tested
        // after the cancel check, as a cancelled popup has no line to explain.
        if (popup_extra_button == 0)
            return kind_at(option);
        show_keyword_help(keyword_of(kind_at(option)));
    }
}

bool confirm_deletion()
{
    return show_popup("DELETEITEM") != 0;
}

/// Events move whenever the pool is compacted, so the editor knows them only by their lines in the list.
class EventsEditor final : public EditWin {
public:
    EventsEditor();

    bool was_accepted() const { return accepted_; }

private:
    /// A list and the buttons below it.
    struct Panel {
        // References only: a panel does not own its controls, and is usable as long as they exist.
        SListBox& list;
        SButton& add;
        SButton& edit;
        SButton& remove;
    };

    Panel add_panel(const Rect& area, Action add, Action edit, Action remove);
    /// The command, followed by `refocus_events_editor`.
    Action refocusing(Action command);
    void refocus_events_editor();

    int selected_line() const { return QXListGetSel(events_.list); }
    ScenarioEvent* selected_event() const;
    std::optional<EventAction> selected_action() const;
    void select_line(SListBox& list, int line);

    void fill_event_list();
    void fill_action_list();
    void fill_both_lists();
    void update_event_buttons();

    void add_event_command();
    bool edit_trigger();
    void delete_event();
    void add_action();
    bool edit_action();
    void delete_action();

    void on_ok() override;
    void on_help() override;
    void paint_contents() override;
    void paint_gauge();

    Panel events_;
    Panel actions_;
    bool accepted_ = false;
};

EventsEditor::EventsEditor()
    : EditWin({.title = Label::EventEditorTitle, .help = "EVENTS", .fill = Colour::Highlight}),
      events_(add_panel(
          event_list_area, [this] { add_event_command(); }, [this] { edit_trigger(); }, [this] { delete_event(); })),
      actions_(add_panel(
          action_list_area, [this] { add_action(); }, [this] { edit_action(); }, [this] { delete_action(); }))
{
    add_bottom_row();
    // Set once both panels exist, because the handlers reach into both lists and their buttons.
    events_.list.on_select = [this](int) { fill_action_list(); };
    actions_.list.on_select = [this](int) { update_event_buttons(); };

    fill_event_list();
    QXListSetSel(events_.list, 0);
    fill_action_list();
    // Drops a mark left from before, which would otherwise make the first OK show the notice.
    editor_workspace.clamped = false;
}

EventsEditor::Panel EventsEditor::add_panel(const Rect& area, Action add, Action edit, Action remove)
{
    SListBox& list = add_list(area);
    // `edit` is copied here and moved into its button further down. The copy must come first, or a
    // double click would run an emptied command.
    list.on_double_click = [command = refocusing(edit)](int) { command(); };
    const auto button = [&](int column, Label caption, Action command) -> SButton& {
        // Column 1 starts at 50 + 154 = 204, and the top edge lies 7 below the list.
        const Point corner{area.left + column * list_button_step, area.bottom + list_button_drop};
        return add_button(corner, list_button_width, caption, refocusing(std::move(command)));
    };
    return {list, button(0, Label::AddButton, std::move(add)), button(1, Label::EditButton, std::move(edit)),
            button(2, Label::DeleteButton, std::move(remove))};
}

EditWin::Action EventsEditor::refocusing(Action command)
{
    // The closure owns the command but merely points to the window, so it must not outlive it.
    return [this, run_command = std::move(command)] {
        run_command();
        refocus_events_editor();
    };
}

void EventsEditor::refocus_events_editor()
{
    // Focus returns to the event list even after an action command. The repaint brings the gauge
    // up to date with the room now left.
    QXSetFocus(events_.list);
    Repaint();
}

ScenarioEvent* EventsEditor::selected_event() const
{
    const int line = selected_line();
    // The check covers both a list without a selection and one without events. The pointer must
    // not be used after a compaction.
    return line >= 0 && line < scenario_events.size() ? &scenario_events[line] : nullptr;
}

std::optional<EventAction> EventsEditor::selected_action() const
{
    const ScenarioEvent* event = selected_event();
    if (!event)
        return std::nullopt;
    // The line is looked up in the same sequence that filled the list. Whoever changes an event's
    // actions must therefore refill the list before asking for the selected action again.
    const std::vector<EventAction> actions = actions_of(*event);
    const int line = QXListGetSel(actions_.list);
    return line >= 0 && line < std::ssize(actions) ? std::optional(actions[line]) : std::nullopt;
}

void EventsEditor::select_line(SListBox& list, int line)
{
    QXListSetSel(list, line);
    // Refreshes the buttons directly and does not count on `on_select` for it. The action list is
    // not refilled here.
    update_event_buttons();
}

void EventsEditor::fill_event_list()
{
    QXListReset(events_.list);
    for (int number = 1; const ScenarioEvent& event : scenario_events)
        QXListAddString(events_.list, fmt::format("{}) {}", number++, trigger_summary(event)));
    update_event_buttons();
}

void EventsEditor::fill_action_list()
{
    QXListReset(actions_.list);
    if (const ScenarioEvent* event = selected_event()) {
        for (const EventAction action : actions_of(*event))
            QXListAddString(actions_.list, action_summary(*event, action));
    }
    update_event_buttons();
}

void EventsEditor::fill_both_lists()
{
    fill_event_list();
    fill_action_list();
}

void EventsEditor::update_event_buttons()
{
    const ScenarioEvent* event = selected_event();
    // An event triggered by loading has no parameters to edit.
    events_.edit.Enable(event && event->trigger != EventTrigger::ScenarioLoaded);
    events_.remove.Enable(event != nullptr);

    const std::optional<EventAction> action = selected_action();
    actions_.add.Enable(event && free_action(*event) != none);
    actions_.edit.Enable(action && !actions_without_parameters.has(*action));
    actions_.remove.Enable(action.has_value());
}

void EventsEditor::add_event_command()
{
    const std::optional<EventTrigger> trigger = choose_keyword("TRIGGERS", trigger_at, trigger_count);
    // The room for the record is checked before anything is added, so a refusal leaves the list
    // untouched.
    if (!trigger || !check_event_room(event_record_size))
        return;

    // The size before adding is the new event's index: after three events it is 3.
    const int position = scenario_events.size();
    ScenarioEvent& event = scenario_events.add_event();
    event.trigger = *trigger;
    if (*trigger == EventTrigger::Negotiation)
        event.negotiation_mark = talks_forbidden;
    fill_both_lists();
    // `edit_trigger` works on the selected line, so the new event has to be selected first.
    select_line(events_.list, position);
    if (edit_trigger())
        return;

    // Goes by position, since the edit has compacted the pool and `event` may no longer refer to
    // this record. Compacting after the erase wins back its room.
    scenario_events.erase(position);
    compact_event_heap();
    fill_both_lists();
}

bool EventsEditor::edit_trigger()
{
    if (!selected_event())
        return false;
    // Remembered because refilling the list resets it.
    const int position = selected_line();
    const bool completed = ask_trigger_parameters(position);
    // Runs after a cancelled question too, as earlier answers may already have replaced names.
    compact_event_heap();
    fill_event_list();
    select_line(events_.list, position);
    return completed;
}

void EventsEditor::delete_event()
{
    if (!confirm_deletion() || !selected_event())
        return;
    scenario_events.erase(selected_line());
    compact_event_heap();
    fill_both_lists();
}

void EventsEditor::add_action()
{
    ScenarioEvent* event = selected_event();
    if (!event)
        return;
    const int position = selected_line();
    // The popup opens on the first action that is free. The mask is cut to 16 bits, which is
    // enough for the 12 actions on offer.
    const std::optional<EventAction> action = choose_keyword("ACTIONS", action_at, action_count, free_action(*event),
                                                             wrap_u16(unavailable_actions(*event).bits()));
    if (!action)
        return;

    // Set before the questions, because `edit_action` finds its action through the list.
    event->actions.set(*action);
    fill_action_list();
    const std::vector<EventAction> listed = actions_of(*event);
    select_line(actions_.list, static_cast<int>(std::find(listed.begin(), listed.end(), *action) - listed.begin()));
    if (edit_action())
        return;

    // The event is looked up again, since the compaction in `edit_action` can have moved it and
    // `event` would point to its old place.
    scenario_events[position].actions.clear(*action);
    fill_action_list();
}

bool EventsEditor::edit_action()
{
    const std::optional<EventAction> action = selected_action();
    if (!action)
        return false;
    const int line = QXListGetSel(actions_.list);
    const bool completed = ask_action_parameters(selected_line(), *action);
    compact_event_heap();
    fill_action_list();
    select_line(actions_.list, line);
    return completed;
}

/// Parameters other than a text stay in the event, and are offered if the action is added again.
void EventsEditor::delete_action()
{
    if (!confirm_deletion())
        return;
    const std::optional<EventAction> action = selected_action();
    if (!action)
        return;
    // A selected action implies a selected event, so the pointer is not null here.
    ScenarioEvent& event = *selected_event();
    if (*action == EventAction::Text)
        event.text_lines.clear();
    event.actions.clear(*action);
    fill_action_list();
    // Comes last, because it moves events and `event` is a reference into the pool.
    compact_event_heap();
}

void EventsEditor::on_ok()
{
    // Reading the mark also clears it: the first OK shows the notice and keeps the window open,
    // and a second one goes through unless a value has been clamped again.
    if (std::exchange(editor_workspace.clamped, false)) {
        show_clamp_notice();
        refocus_events_editor();
        return;
    }
    compact_event_heap();
    if (!rewrite_events_file())
        report_update_failure("EVENTS");
    // A failed write is reported, but the window still closes and the changed events stay in
    // memory.
    accepted_ = true;
    finish();
    update_menu_state();
}

void EventsEditor::on_help()
{
    std::string_view keyword;
    // A selected action takes precedence over its event. `HasTriggered` borrows the help of
    // `JustOnce`.
    if (const std::optional<EventAction> action = selected_action())
        keyword = keyword_of(*action == EventAction::HasTriggered ? EventAction::JustOnce : *action);
    else if (const ScenarioEvent* event = selected_event())
        keyword = keyword_of(event->trigger);

    // With nothing selected, or a value without a keyword, the window's general help is shown.
    if (keyword.empty())
        EditWin::on_help();
    else
        show_keyword_help(keyword);
    refocus_events_editor();
}

void EventsEditor::paint_contents()
{
    draw_caption(Label::EventsHeading, {0, event_list_area.top - heading_gap - line_height}, client_width);
    draw_caption(Label::ActionsHeading, {0, action_list_area.top - heading_gap - line_height}, client_width);
    paint_gauge();
}

/// The room left in the pool, which fills from the bottom.
void EventsEditor::paint_gauge()
{
    const Rect bar = gauge_area.moved(origin());
    Rect room = bar;
    // Multiplies before dividing, as the fraction alone would come to 0 in whole numbers. With
    // half the pool left, the good part covers the top 315 / 2 = 157 rows.
    room.bottom = bar.top + scenario_events.remaining() * bar.height() / event_pool_size;
    fill_rect(*this, bar, Colour::HealthPoor);
    // When nothing is left, or too little for one row, no outline is drawn for the room.
    if (!room.empty()) {
        fill_rect(*this, room, Colour::HealthGood);
        draw_outline(*this, room, Colour::Black);
    }
    draw_outline(*this, bar, Colour::Black);
    draw_caption_above(std::to_string(scenario_events.remaining()), {gauge_area.centre().x, gauge_area.top});
}

} // namespace

void run_events_editor()
{
    ScenarioEvents backup;
    // Copied before the window opens, since its commands work on the live list. After an accepted
    // OK the copy is simply dropped.
    copy_event_list(backup, scenario_events);

    EventsEditor editor;
    editor.run();
    if (!editor.was_accepted())
        scenario_events = std::move(backup);
}

} // namespace qor
