// A nation's score and what it is made of; in a scenario that is won by objectives, how those stand.
#include "engine/city/city_calc.h"
#include "engine/nation/score.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "screens/reports/citizen_faces.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

namespace qor {
namespace {

using namespace report;

constexpr int small_gap = 4;
constexpr int block_gap = 6;

/// The whole page keeps the long shadow of its title, whatever the font.
void use_page_ink(int ink)
{
    set_text_colours(ink, Ink::Shadow, 2, 1);
}

/// Writes the page from the top down.
class ScorePage {
public:
    // The position y_ is the page's one cursor, in window coordinates: the writing and drawing
    // methods start at it and leave it below what they drew. Their order in draw() is therefore
    // the layout of the page.
    explicit ScorePage(ReportWin& window)
        : window_(window), nation_(window.nation_shown), left_(window.client_x + margin), y_(window.client_y + margin)
    {
    }

    void draw()
    {
        use_heading_style();
        write_centred(label_text(Label::ScoreTitle));
        set_text_font(report_fonts().report_font_14b);
        write_centred(ruler_of_nation_text(nation_) + ", " + year_text(game.year));
        y_ += small_gap;

        // This case comes before the scenario's, and computes nothing: the page ends after the
        // notice.
        if (game.game_flags.has(GameFlag::FinalReportsShown)) {
            write_centred(label_text(Label::ScoringOver));
        } else if (scenario_has(ScenarioFlag::Objectives)) {
            compute_nation_score(nation_);
            draw_objectives();
            draw_total(true);
        } else {
            draw_citizens();
            // Fills the shared score_parts, which the headings, the other parts and the total read
            // from here on. The crowd above does without them.
            compute_nation_score(nation_);
            write(part_heading(Label::Citizens, score_parts.citizens));
            y_ += small_gap;
            draw_wonders();
            draw_other_parts();
            draw_total(false);
        }
    }

private:
    void write(std::string_view text)
    {
        // The step is the height of the font in use, so the font must be chosen before writing.
        draw_text(window_, text, left_, y_);
        y_ += line_height();
    }

    void write_centred(std::string_view text) { y_ = draw_centred_line(window_, text, y_); }

    std::string part_heading(Label part, int points) const
    {
        // With 12 points and the adjective "Georgian", the heading reads "Georgian Citizens (12)";
        // in French the adjective is left out.
        const std::string heading = fmt::format("{} ({})", label_text(part), points);
        return language == Language::French ? heading : fmt::format("{} {}", nation_adjective(nation_), heading);
    }

    void write_points(int nation, Label what, int points)
    {
        write_centred(fmt::format("{} {}", nation_adjective(nation), labelled(what, points)));
    }

    void draw_objectives()
    {
        constexpr int top_gap = 38;
        constexpr std::array thresholds{Label::DecisiveVictory, Label::MarginalVictory, Label::MarginalDefeat,
                                        Label::DecisiveDefeat};
        // If the scenario names a special nation, the thresholds and the outcome are about that
        // nation, even when the page is shown to another.
        const bool has_special = scenario.special_nation >= first_nation;
        const int judged = has_special ? scenario.special_nation : nation_;

        y_ += top_gap;
        write_centred(labelled(Label::AllObjectives, score_parts.all_objective_points));
        if (has_special)
            write_points(judged, Label::Objectives, score_parts.reference_objective_points);
        // Without a special nation this is the sole line of points by nation. With one, it is
        // added just when the viewer is someone else, as the line above has already given the
        // viewer's own points otherwise.
        if (!has_special || judged != nation_)
            write_points(nation_, Label::Objectives, score_parts.own_objective_points);

        y_ += block_gap;
        use_page_ink(Ink::Turquoise);
        // The order of the labels must match that of scenario.objectives, entry 0 being the
        // decisive victory.
        for (std::size_t level = 0; level < thresholds.size(); ++level)
            write_points(judged, thresholds[level], scenario.objectives[level]);

        y_ += block_gap;
        use_heading_style(Ink::Gold);
        // The outcome labels have to stand in a row in the label list, in the order of the levels;
        // level 0 is the first of them.
        const Label outcome = Label::FirstOutcome + score_parts.objective_level;
        write_centred(fmt::format("{} {}", nation_adjective(judged), label_text(outcome)));
        y_ += block_gap;
    }

    /// Recomputes the cities on the way.
    std::vector<int> all_faces() const
    {
        std::vector<int> faces;
        for (const int city : cities_of(nation_)) {
            // The results land in the shared city_calc, so the faces must be taken from it before
            // the next city is selected. The last city stays selected afterwards.
            select_city(city);
            recalc_city(true);
            // The last argument is the number of faces gathered from the cities before.
            const std::vector<int> more =
                citizen_faces(city_calc.happy, city_calc.unhappy, city_calc.angry, static_cast<int>(faces.size()));
            faces.insert(faces.end(), more.begin(), more.end());
        }
        return faces;
    }

    /// A crowd, each row overlapping the one behind it.
    void draw_citizens()
    {
        constexpr Point step{20, 18};
        constexpr int right_margin = 29;
        constexpr int max_rows = 7;
        constexpr int lowest_row = 240;
        constexpr int last_row_height = 34;

        const auto& sprites = art_sprites.citizen_sprites[nation_picture_era(nation_)];
        Point at{left_, y_};
        int row = 0;
        for (const int face : all_faces()) {
            // Faces beyond the seventh row, or below the lowest row, are left out of the picture;
            // the points in the heading do not depend on them.
            if (row == max_rows || at.y > lowest_row)
                break;
            sprites[face].Draw(window_, at.x, at.y);
            // Remembers the row of the last face drawn, since the next position may already have
            // moved on to a row that stays empty.
            y_ = at.y;
            at.x += step.x;
            if (at.x > window_.client_rect.right - right_margin) {
                ++row;
                // Odd rows start half a step, 10 pixels, further right. In a client area 600 wide,
                // the first row takes 29 faces and the second 28.
                at = {left_ + row % 2 * step.x / 2, at.y + step.y};
            }
        }
        y_ += last_row_height;
    }

    void draw_wonders()
    {
        constexpr int columns = 3;
        constexpr Point step{196, 22};
        constexpr Point name_offset{38, 3};
        constexpr int lowest_row = 290;

        use_page_ink(Ink::Turquoise);
        int column = 0;
        // Wonders that would start below the lowest row are not drawn. The column moves on just
        // for wonders that are drawn, so the grid has no holes.
        for (int wonder = 0; wonder < wonder_count && y_ <= lowest_row; ++wonder) {
            const int city = game.wonder_city[wonder];
            // The validity test must come first, as the entry may not be a city and would then be
            // no index into cities.
            if (!is_valid_city(city) || cities[city].owner != nation_)
                continue;
            const int x = left_ + column * step.x;
            art_sprites.wonder_icons[wonder].Draw(window_, x, y_);
            draw_text(window_, heap_string(improvements[wonder_improvement(wonder)].name), x + name_offset.x,
                      y_ + name_offset.y);
            column = (column + 1) % columns;
            if (column == 0)
                y_ += step.y;
        }
        // A full row has already moved the cursor down. After four wonders the column is 1 and the
        // second row still needs its step; after three it is 0.
        if (column != 0)
            y_ += step.y;
    }

    void draw_other_parts()
    {
        constexpr int first_turn_of_peace = 200;
        const ScoreParts& parts = score_parts;
        use_page_ink(Ink::Plain);
        write(part_heading(Label::Achievements, parts.wonders));
        // Arrived colonists take the place of those under way, so at most one spaceship line
        // appears.
        if (parts.colonists_arrived != 0)
            write(labelled(Label::Spaceship, fmt::format("({})", parts.colonists_arrived)));
        else if (parts.colonists_en_route != 0)
            write(labelled(Label::Spaceship, "(" + counted(parts.colonists_en_route, Label::UnderWay) + ")"));

        std::string line;
        if (parts.pollution != 0)
            line += fmt::format("{} ({})    ", label_text(Label::StatisticPollution), parts.pollution);
        // Before turn 200 the points for peace are left out of this line, even if there are some.
        if (game.turn >= first_turn_of_peace && parts.peace != 0)
            line += fmt::format("{}: (+{})    ", label_text(Label::WorldPeace), parts.peace);
        if (parts.future_advances != 0)
            line += fmt::format("{}: (+{})     ", heap_string(advances[AdvanceId::Future].name), parts.future_advances);
        // Written even at zero, with its sign: 3 gives "(+3)", 0 gives "(+0)" and -2 gives "(-2)".
        write(line + fmt::format("{}: ({:+})", label_text(Label::BarbarianPlural), parts.barbarian_level));
    }

    void draw_total(bool centred)
    {
        constexpr int remark_gap = 25;
        const ScoreParts& parts = score_parts;
        std::vector<std::pair<std::string, int>> pieces;
        // The bonus replaces the total when it is the larger: with a total of 400 and a bonus of
        // 1000, only the bonus is shown. If they are equal, the total is.
        pieces.emplace_back(parts.total < parts.sole_survivor ? labelled(Label::ConquestBonus, parts.sole_survivor)
                                                              : labelled(Label::TotalScore, parts.total),
                            Ink::Plain);
        if (in_scenario())
            pieces.emplace_back(label_text(Label::Scenario), Ink::Gold);
        if (game.game_flags.has(GameFlag::Cheated))
            pieces.emplace_back(label_text(Label::Cheated), Ink::Warning);

        // Chosen before measuring, because the widths depend on the font. The inks set later do
        // not alter them.
        use_heading_style();
        // Starts one gap short, so that the gaps fall between the pieces only: texts of 200 and
        // 100 make -25 + 225 + 125 = 325.
        int width = -remark_gap;
        for (const auto& [text, ink] : pieces)
            width += remark_gap + text_width(text);
        int x = centred ? window_.client_rect.centre().x - width / 2 : left_;
        for (const auto& [text, ink] : pieces) {
            use_heading_style(ink);
            x = draw_text(window_, text, x, y_) + remark_gap;
        }
    }

    ReportWin& window_;
    int nation_;
    int left_;
    int y_;
};

void draw_nation_score()
{
    ReportWin& window = report_window();
    begin_report_drawing(window);
    // Each painting builds a new page, so a repaint computes the score again unless scoring is
    // over.
    ScorePage(window).draw();
    end_report_drawing(window);
}

} // namespace

void show_score_report(int nation)
{
    show_plain_report(Report::Score, Modality::Modal, nation, draw_nation_score);
}

} // namespace qor
