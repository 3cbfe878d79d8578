// The demographics report: how a nation compares with the rest in thirteen statistics.
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/text/text_settings.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

namespace qor {
namespace {

using namespace report;

constexpr int title_gap = 10;
constexpr int statistic_row_height = 25;
// This stays below statistic_row_height, so the rule under a row falls two pixels above the next
// row's text: 25 - 23.
constexpr int rule_offset = 23;
constexpr int value_column = 178;
constexpr int rank_column = 320;

/// The nation's rank and, if it may know, who leads.
void rank_phrase(ReportWin& window, const Statistic& statistic, Point at, int right)
{
    // Both the rank and the leader come from the nation the report is about, while the right to
    // see the leader is settled by viewer_has_intelligence.
    const int nation = window.nation_shown;
    const auto [rank, leader] = standing_in(statistic, nation);
    // Rank 1 maps to FirstRank itself, so the rank labels must follow one another in the label
    // list without gaps.
    draw_text(window, label_text(Label::FirstRank + (rank - 1)), at.x, at.y);
    // A nation that leads has its rank as the whole answer; otherwise the bracket needs
    // intelligence on the leader or a revealed game.
    if (leader == nation || !(viewer_has_intelligence(nation, leader) || game.reveal_all))
        return;
    // This ink stays set after the return, which is why the drawing loop calls use_heading_style
    // again for each row.
    use_ink(colours_of(leader).border);
    const std::string text =
        fmt::format("({}: {}{})", nation_plural(leader), statistic.values[leader], statistic.leader_suffix);
    draw_text_right(window, text, at.x, at.y, right - at.x);
}

void draw_demographics()
{
    ReportWin& window = report_window();
    const std::vector<Statistic> statistics = compute_demographics(window.nation_shown);
    begin_report_drawing(window);

    std::string title = label_text(Label::DemographicsTitle);
    if (language == Language::English)
        title = fmt::format("{} {}", nation_adjective(window.nation_shown), title);
    use_heading_style();
    int y = draw_centred_line(window, title, window.client_y + margin) + title_gap;

    const int left = window.client_x + margin;
    const int right = window.client_rect.right - margin;
    for (const Statistic& statistic : statistics) {
        use_heading_style();
        draw_text(window, label_text(statistic.name), left, y);
        draw_text(window, statistic.own_text, left + value_column, y);
        rank_phrase(window, statistic, {left + rank_column, y}, right);
        // The address tells the last row, which gets no rule below it. This works because the loop
        // takes the elements by reference; a copy would match no element of the vector.
        if (&statistic != &statistics.back())
            draw_hline(window, left, right, y + rule_offset, Ink::Rule);
        y += statistic_row_height;
    }
    end_report_drawing(window);
}

} // namespace

void show_demographics(int nation)
{
    show_plain_report(Report::Demographics, Modality::Modal, nation, draw_demographics);
}

} // namespace qor
