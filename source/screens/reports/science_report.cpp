// The science advisor's report: the research in hand, its pace, and every advance known.
#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "screens/reports/advance_list.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

namespace qor {
namespace {

using namespace report;

constexpr int block_gap = 6;

/// Answers the y below it.
int draw_research_in_hand(ReportWin& window, int top)
{
    constexpr Point icons_offset{5, 9};
    constexpr int icons_height = 32;
    const Nation& nation = nations[window.nation_shown];
    const Rect& inner = window.client_rect;

    // The goal is used as an index unchecked; the caller must have ruled out a negative one.
    const std::string& name = heap_string(advances[nation.research_goal].name);
    const int y = draw_centred_line(window, labelled(Label::Researching, name), top);
    draw_sprite_row(window, icon_sprite(Icon::Science), inner.left + icons_offset.x, y + icons_offset.y,
                    nation.research_progress, research_cost(window.nation_shown), icon_width,
                    inner.width() - 2 * icons_offset.x, true);
    // The outline comes last because its bottom depends on where the text line ended. It encloses
    // both that line and the icons.
    draw_outline(window, Rect{inner.left + margin, top, inner.right - margin, y + icons_height}, Ink::Bright);
    return y + icons_height;
}

void on_science_click(Point at)
{
    ReportWin& window = report_window();
    if (look_up_advance_at(window, window.nation_shown, at))
        window.FocusFirstControl();
}

void on_science_goal()
{
    // The button's routine is given no nation, so it reads the one on show from the window.
    choose_research_goal(report_window().nation_shown, true, no_victim);
    report_window().FocusFirstControl(); // A popup leaves the focus with the main window.
}

void draw_science_report()
{
    ReportWin& window = report_window();
    const int nation = window.nation_shown;
    begin_report_drawing(window);
    int y = draw_advisor_header(window, label_text(Label::ScienceReportTitle)) + block_gap;
    // A negative goal means that no research is in hand. The box is then left out and the list
    // begins higher.
    if (nations[nation].research_goal >= 0)
        y = draw_research_in_hand(window, y) + block_gap;
    // At 0 turns there is no pace to tell, and y stays where it was.
    if (const int turns = turns_per_advance(nation); turns != 0) {
        const std::string pace = label_text(Label::DiscoveriesEvery) + " " + counted(turns, Label::DiscoveryTurns);
        y = draw_centred_line(window, pace, y) + block_gap;
    }
    // The test picks out the advances that this nation was the first to discover.
    draw_advance_list(window, nation, y, [nation](int advance) { return game.first_discoverer[advance] == nation; });
    // Creating the window forgot the click routine, so the drawing installs it; doing so again at
    // later paintings changes nothing.
    window.on_left_click = on_science_click;
    end_report_drawing(window);
}

} // namespace

void show_science_report(int nation)
{
    ReportWin& window = report_window();
    open_report_window(window, Report::Science, Modality::Modeless);
    // Must follow the opening, which sets the nation back to 1, and precede the first painting,
    // which reads it.
    window.nation_shown = nation;
    add_report_close_button(window, ButtonPlace::Right);
    add_report_button(window, 1, ButtonPlace::Left, Label::ResearchGoalButton, on_science_goal);
    present_report(window, draw_science_report);
}

} // namespace qor
