// A historian, picked at random, ranks the nations by a measure picked at random.
#include "base/random.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "model/text/labels.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "screens/reports/figures.h"
#include "screens/reports/reports.h"
#include "shell/popup/popup.h"

#include <fmt/core.h>

namespace qor {
namespace {

/// Leaves the name in string slot 1. False when the text names no historian.
bool pick_historian()
{
    if (!open_text_section(game_text_base, "HISTORIANS"))
        return false;
    next_text_line();
    const int count = next_text_number();
    if (count > 0) {
        // Reads from 1 to count lines, and the last one read is the historian. With 4 names and a
        // draw of 2, three lines are read and the third name stands in text_line.
        for (int lines = random_range(0, count - 1) + 1; lines > 0; --lines)
            next_text_line();
        set_string_slot(1, text_line);
    }
    close_text_file();
    return count > 0;
}

/// Leaves its name in string slot 2.
HistoryMeasure pick_measure()
{
    // Size is the upper bound because it is the last measure. A measure added after it would not
    // be drawn until this bound is moved, and it would need its own line in the section.
    const int measure = random_range(0, static_cast<int>(HistoryMeasure::Size));
    // When the line cannot be read the slot is emptied, so that no earlier text stays in it.
    set_string_slot(2, read_section_line(game_text_base, "HISTORIES", measure) ? text_line : "");
    return static_cast<HistoryMeasure>(measure);
}

// The easiest level lifts the need for contact, so the viewer sees the full ranking there.
bool viewer_has_heard_of(int nation)
{
    return nation == viewing_nation || in_contact(viewing_nation, nation) || game.difficulty == Difficulty::Easiest;
}

std::string rank_line(int rank, std::string_view phrase, int nation)
{
    // German joins the nation's name with a colon, the other languages with words for "of the".
    const std::string link = language == Language::German ? ": " : " " + label_text(Label::OfThe) + " ";
    return fmt::format("^{}.  {} {} {}{}{}", rank, label_text(Label::TheRanked), phrase, label_text(Label::Nation),
                       link, nation_plural(nation));
}

} // namespace

void show_historians()
{
    if (!pick_historian())
        return;
    const HistoryMeasure measure = pick_measure();
    Popup popup;
    popup.load_section(game_text_base, "HISTORY", PopupFlag::SystemList);
    popup.add_text_line("^");

    const std::vector<int> ranking = rank_for_historians(measure);
    if (!open_text_section(game_text_base, "HISTORYRANK"))
        return;
    int rank = 0;
    for (const int nation : ranking) {
        // The rank and the line of text move on even for a nation the viewer does not know, which
        // keeps each phrase with its rank. If the second of three is unknown, the list shows 1 and
        // 3, and the gap remains visible.
        ++rank;
        next_text_line();
        if (viewer_has_heard_of(nation))
            popup.add_text_line(rank_line(rank, text_line, nation));
    }
    close_text_file();
    popup.run();
}

} // namespace qor
