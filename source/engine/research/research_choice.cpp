/*
 * Picks the advance a nation researches next and stores it as its `research_goal`. A rating of the
 * candidates runs first for everyone; for computer nations and on turn 0 its pick stands, while
 * for a human later on, or through the cheat, it is only the default and the adviser's
 * recommendation in a dialog. Both routes start from the same table-order list of researchable
 * advances. The rating thins a human's list with the same count as the dialog does, so what it
 * recommends is also among the options offered.
 */
#include "engine/research/research_choice.h"

#include "base/numbers.h"
#include "base/random.h"
#include "engine/outside/outside.h"
#include "engine/research/advance_news.h"
#include "engine/research/research_menu.h"
#include "model/nations/advances.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_builders.h"

namespace qor {
namespace {

constexpr int goal_button = 2;
constexpr int left_margin = 5;
constexpr std::size_t max_benefits_named = 5;

using Names = std::vector<std::string_view>;

// Units come before buildings in the result, and `benefits_sentence` names only the first few, so
// with many units the buildings may go unnamed.
Names things_allowed_by(int advance)
{
    Names names;
    for (const UnitType& type : unit_types) {
        if (type.prereq == advance)
            names.push_back(heap_string(type.name));
    }
    // The scan starts at the first building, so improvement rows below it are not named as
    // benefits.
    for (int row = ImprovementId::FirstBuilding; row < improvement_slots; ++row) {
        if (improvements[row].prereq == advance)
            names.push_back(heap_string(improvements[row].name));
    }
    return names;
}

Names advances_allowed_by(int advance)
{
    Names names;
    for (const Advance& later : advances) {
        if (later.exists && (later.prereq1 == advance || later.prereq2 == advance))
            names.push_back(heap_string(later.name));
    }
    return names;
}

// Needs at least one name, since the first is read unchecked; `advice_on` calls it only for a list
// that is not empty.
std::string benefits_sentence(const Names& names)
{
    // Names past the fifth are dropped without a hint: of seven names five appear, and the "and"
    // goes before the fifth. Two names are joined by a space and "and", three or more by commas
    // with "and" before the last.
    const std::size_t count = std::min(names.size(), max_benefits_named);
    std::string text(names.front());
    for (std::size_t i = 1; i < count; ++i) {
        count == 2 ? append_space(text) : append_comma(text);
        if (i + 1 == count) {
            append_label(text, Label::And);
            append_space(text);
        }
        text += names[i];
    }
    append_sentence_end(text);
    return text;
}

// Units and buildings are the preferred argument. Only when the advance brings none are the
// advances it leads to named, and when there are none of those either, the text goes out without a
// benefits line.
Question advice_on(int nation, int advance)
{
    std::string_view key = "SCIENCE1";
    Names benefits = things_allowed_by(advance);
    if (benefits.empty()) {
        benefits = advances_allowed_by(advance);
        key = benefits.empty() ? "SCIENCE0" : "SCIENCE2";
    }
    set_string_slot(0, research_option_text(nation, advance));
    Question advice(key, Picture::advance(advance), TextFile::Advice);
    if (!benefits.empty())
        advice.add_text_line(benefits_sentence(benefits));
    return advice;
}

Answer ask_for_research(int nation, const std::vector<int>& offered, int advised)
{
    // `advice_on` puts the advance's name in string slot 0, so the aside is shown before that slot
    // is reused for the adviser's title. It stays up while the question is asked and has to be
    // closed afterwards.
    if (advised != none)
        dialogs().show_aside(advice_on(nation, advised));

    set_string_slot(0, science_adviser_title(nation));
    Question question("RESEARCH");
    question.option_pictures = Picture::Kind::Advance;
    if (advised != none)
        question.position = Point{left_margin, Question::centred};
    for (const int advance : offered)
        question.add_option(research_option_text(nation, advance), advance);
    const Answer answer = question.ask();

    if (advised != none)
        dialogs().close_aside();
    return answer;
}

// Repeats the question until an advance is chosen; a look at the goal dialog or the encyclopedia
// returns to the same offer, because the list is built once, before the loop.
int let_player_choose(int nation, int recommended, bool from_cheat)
{
    std::vector<int> offered = researchable_advances(nation);
    if (!from_cheat && !in_scenario())
        hide_a_third(offered, nations[nation].advance_count);
    // Thinning keeps the first candidate, so an empty list means nothing is researchable. The
    // recommendation is then `none` too.
    if (offered.empty())
        return recommended;

    const int advised = option_on(GameOption::Advice) && !from_cheat ? recommended : none;
    for (;;) {
        const Answer answer = ask_for_research(nation, offered, advised);
        // Zero means that no extra button was used, so the option is the choice itself.
        if (answer.extra_button == 0)
            return answer.option;
        if (answer.extra_button == goal_button)
            choose_research_goal(nation, false, no_victim);
        else if (answer.option >= 0)
            screens().open_pedia(PediaKind::Advance, answer.option);
    }
}

} // namespace

std::vector<int> researchable_advances(int nation)
{
    std::vector<int> found;
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (advance_researchable(nation, advance))
            found.push_back(advance);
    }
    return found;
}

void hide_a_third(std::vector<int>& candidates, int advance_count)
{
    if (game.difficulty == Difficulty::Easiest || candidates.empty())
        return;
    // With 7 advances known, candidates 3, 5, 7 and 8 lose 7, as 7 - 7 is 0. With 8 known they
    // lose 5 and 8, as -3 and 0 both leave no remainder. The 3 stays in both cases because it
    // comes first.
    const int first = candidates.front();
    std::erase_if(candidates, [&](int advance) { return advance != first && (advance - advance_count) % 3 == 0; });
}

std::string research_option_text(int nation, int advance)
{
    return numbered_advance_name(advance, nations[nation].future_advances + 1);
}

// Returns `none` when there is no candidate or none scores above -1. On a tie the earlier
// candidate in table order wins, because a later one must score strictly higher.
int choose_research_ai(int nation)
{
    std::vector<int> candidates = researchable_advances(nation);
    if (is_human(nation))
        hide_a_third(candidates, nations[nation].advance_count);

    int best = none;
    int best_score = -1;
    for (const int advance : candidates) {
        const int value = rate_advance(nation, advance);
        // For a human the rating moves by at most one either way: 5 becomes 4 to 6. Two advances
        // rated three or more apart can therefore never change places.
        const int score = is_human(nation) ? value + rand() % 3 - 1 : rand_below_or_zero(value);
        if (score > best_score) {
            best_score = score;
            best = advance;
        }
    }
    return best;
}

// The goal is overwritten in every case, also with `none` when nothing can be researched.
int choose_research(int nation, bool from_cheat)
{
    int pick = choose_research_ai(nation);
    if (from_cheat || (game.turn != 0 && is_human(nation)))
        pick = let_player_choose(nation, pick, from_cheat);
    nations[nation].research_goal = wrap_i16(pick);
    return pick;
}

int choose_next_research(int nation)
{
    return choose_research(nation, false);
}

} // namespace qor
