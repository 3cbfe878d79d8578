// The dialog that tells which advances lead toward a wanted advance, unit or building.
#include "base/numbers.h"
#include "engine/outside/outside.h"
#include "engine/research/research_choice.h"
#include "engine/research/research_menu.h"
#include "model/nations/advances.h"
#include "model/nations/meeting_state.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_builders.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int help_button = 1;
// Buttons from this number on stand for the lists not on show, in the order of `goal_lists`.
constexpr int first_list_button = 2;

/// One of the three tables from which a goal can be picked.
struct GoalList {
    // Decides both which table the rows index and which encyclopedia section help opens.
    PediaKind kind;
    Picture::Kind pictures;
    Label button;
    int rows;
};

// The order matters: `choose_research_goal` turns a button number back into an index here, and the
// dialog opens with the first entry.
constexpr std::array<GoalList, 3> goal_lists{{
    {PediaKind::Advance, Picture::Kind::Advance, Label::AdvancesButton, advance_slots},
    {PediaKind::UnitType, Picture::Kind::UnitType, Label::UnitTypesButton, unit_type_slots},
    {PediaKind::Improvement, Picture::Kind::Improvement, Label::ImprovementsButton, improvement_slots},
}};

/// Negative when no advance would bring it.
int advance_needed(const GoalList& list, int row)
{
    // An advance is its own requirement, so a row of the advance list stands for itself unless its
    // slot is empty.
    if (list.kind == PediaKind::Advance)
        return advances[row].exists ? row : AdvanceId::Never;
    return list.kind == PediaKind::UnitType ? unit_types[row].prereq : improvements[row].prereq;
}

// Meant for the unit and improvement lists only; with the advance list it would read the
// improvements table.
const std::string& item_name(const GoalList& list, int row)
{
    return heap_string(list.kind == PediaKind::UnitType ? unit_types[row].name : improvements[row].name);
}

const std::string& advance_name(int advance)
{
    return heap_string(advances[advance].name);
}

/// Nothing when the list is empty.
std::optional<Answer> ask_for_goal(int nation, const GoalList& list, int skipped_advance)
{
    Question question("RESEARCHGOAL");
    question.with_cancel();
    const bool lists_advances = list.kind == PediaKind::Advance;
    if (lists_advances)
        question.columns = 2;
    // While `meeting.greeted` is set the options go without pictures, and `show_help` does nothing
    // either.
    if (!meeting.greeted)
        question.option_pictures = list.pictures;

    bool any = false;
    for (int row = 0; row < list.rows; ++row) {
        const int advance = advance_needed(list, row);
        // Leaves out rows no advance can bring, the advance being skipped, and whatever the nation
        // can already have. For units and improvements the test is on their prerequisite, so
        // skipping an advance also hides all that it directly allows.
        if (advance < 0 || advance == skipped_advance || knows_advance(nation, advance))
            continue;
        // The option carries the row and not the advance, so the answer must go through
        // `advance_needed` before it is used as a goal.
        question.add_option(lists_advances ? research_option_text(nation, row)
                                           : fmt::format("{} |({})", item_name(list, row), advance_name(advance)),
                            row);
        any = true;
    }
    for (const GoalList& other : goal_lists) {
        if (other.kind != list.kind)
            question.add_button(label_text(other.button));
    }
    // A list without options is never asked; the empty result ends the caller's loop.
    return any ? std::optional(question.ask()) : std::nullopt;
}

// A negative row means that no item was selected when help was pressed.
void show_help(const GoalList& list, int row)
{
    if (meeting.greeted || row < 0)
        return;
    if (list.kind == PediaKind::Advance) {
        screens().open_pedia(PediaKind::Advance, row);
        return;
    }
    // A unit or improvement has two possible topics, itself and the advance it needs, so the
    // player is asked which one to open.
    enum : int { OnItem, OnAdvance };
    const int advance = advance_needed(list, row);
    Question question("HELPON");
    question.add_option(item_name(list, row), OnItem).add_option(advance_name(advance), OnAdvance);
    const int topic = question.ask().option;
    if (topic == OnItem)
        screens().open_pedia(list.kind, row);
    else if (topic == OnAdvance)
        screens().open_pedia(PediaKind::Advance, advance);
}

// The filter runs before the thinning, so the candidate that `hide_a_third` always keeps is the
// first that leads toward the goal. The result is thus empty only when no researchable advance
// does, or the only one is the skipped current research.
std::vector<int> steps_to_research(int nation, int goal, bool skip_current)
{
    std::vector<int> steps = researchable_advances(nation);
    std::erase_if(steps, [&](int step) {
        return !advance_requires(goal, step) || (skip_current && step == nations[nation].research_goal);
    });
    // The choice after the current research will be made with one advance more.
    if (!in_scenario())
        hide_a_third(steps, nations[nation].advance_count + (skip_current ? 1 : 0));
    return steps;
}

// Unlike `steps_to_research` this asks neither whether the nation could research the step now nor
// hides a third; it is enough that the victim knows it, the nation does not, and the goal requires
// it.
std::vector<int> steps_to_take(int nation, int goal, int victim)
{
    std::vector<int> steps;
    for (int step = 0; step < advance_slots; ++step) {
        if (advances[step].exists && !knows_advance(nation, step) && knows_advance(victim, step) &&
            advance_requires(goal, step))
            steps.push_back(step);
    }
    return steps;
}

void show_steps(int goal, const std::vector<int>& steps, bool stealing)
{
    set_string_slot(0, advance_name(goal));
    if (steps.empty()) {
        tell(stealing ? "STEALNONE" : "RESEARCHNONE");
        return;
    }
    Question popup(stealing ? "STEALTHESE" : "RESEARCHTHESE");
    // Counts the names still to follow. For three steps it is 2, 1 and 0 after the decrements: the
    // first line gets a comma, the second a comma and the label that leads to the last step, the
    // third the sentence end. With two steps the first gets a space instead of the comma.
    std::size_t to_come = steps.size();
    for (const int step : steps) {
        std::string line = advance_name(step);
        if (--to_come == 0)
            append_sentence_end(line);
        else
            steps.size() > 2 ? append_comma(line) : append_space(line);
        if (to_come == 1)
            append_label(line, Label::AndLastStep);
        popup.add_text_line(line);
    }
    popup.ask();
}

} // namespace

// Only informs: it changes no `research_goal` and takes nothing from the victim. The loop goes on
// through help and changes of list, and ends on cancel, on an empty list, or once the steps for a
// goal were shown.
void choose_research_goal(int nation, bool skip_current, int victim)
{
    const int skipped_advance = skip_current ? nations[nation].research_goal : none;
    int shown = 0;
    while (const std::optional<Answer> answer = ask_for_goal(nation, goal_lists[shown], skipped_advance)) {
        if (answer->extra_button == help_button) {
            show_help(goal_lists[shown], answer->option);
        } else if (answer->extra_button >= first_list_button) {
            // The list on show has no button of its own.
            const int other = answer->extra_button - first_list_button;
            // With list 1 on show, the first list button gives 0 and stays 0, while the second
            // gives 1 and becomes 2, stepping over the list on show.
            shown = clamp(other < shown ? other : other + 1, 0, goal_lists.size() - 1);
        } else {
            if (answer->option == Answer::cancelled)
                return;
            const int goal = advance_needed(goal_lists[shown], answer->option);
            const bool stealing = victim != no_victim;
            show_steps(goal,
                       stealing ? steps_to_take(nation, goal, victim) : steps_to_research(nation, goal, skip_current),
                       stealing);
            return;
        }
    }
}

} // namespace qor
