// The verdict on a reign: its rating, and the ladder of titles up to the one that it earned.
#include "base/resettable.h"
#include "engine/nation/score.h"
#include "engine/outside/sounds.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

#include <algorithm>

namespace qor {
namespace {

using namespace report;

/// The lines are set this much closer than their font asks, so that the whole ladder fits.
constexpr int squeeze = 3;

// Both globals are filled by draw_score_summary on each paint, not when the report is opened, so
// until a verdict has been drawn they hold the zeros set here.
const OnReset reset_verdict{[] { final_rating = ruler_title_index = 0; }};

/// The lowest first.
std::vector<std::string> titles_up_to(int nation, int earned)
{
    const bool female = tribe_of(nation).female != 0;
    const bool found = open_text_section(game_text_base, female ? "FEMALEFAME" : "MALEFAME");
    // The slot must be filled before the loop, because substitute_text draws on it for each title,
    // including the bare "%STRING0" used when the section is missing.
    set_string_slot(0, leader_name(nation));
    std::vector<std::string> titles;
    // The bound is inclusive, so an earned index of 0 still gives one title. Each pass reads one
    // more line, which makes the order of the section the order of the ladder.
    for (int rung = 0; rung <= earned; ++rung) {
        if (found)
            next_text_line();
        // Without the section, an earned index of 2 gives "Error", "Error" and then the leader's
        // name alone.
        titles.push_back(substitute_text(found ? text_line : rung == earned ? "%STRING0" : "Error"));
    }
    close_text_file();
    return titles;
}

// Works upwards from the foot of the page: y is reduced before each title is drawn, so the lowest
// title sits at the bottom and the earned one on top.
void draw_ladder(ReportWin& window, const std::vector<std::string>& titles)
{
    int y = window.client_y + page_bottom;
    set_text_font(report_fonts().report_font_12b);
    set_text_colours(Ink::Faded, Ink::Shadow, 2, 1);
    for (const std::string& title : titles) {
        // Comparing addresses rather than text singles out the last entry even if two titles read
        // alike. The style changes before line_height is asked, so the step fits the heading font.
        if (&title == &titles.back()) {
            use_heading_style();
            ++y;
        }
        y -= line_height() - squeeze;
        draw_centred_line(window, title, y);
    }
}

void draw_score_summary()
{
    final_rating = rating_of_score(std::max(score_parts.sole_survivor, score_parts.total), game.difficulty);
    ruler_title_index = title_index_of_rating(final_rating);

    ReportWin& window = report_window();
    begin_report_drawing(window);
    use_heading_style();
    int y = draw_centred_line(window, labelled(Label::FinalRating, final_rating) + "%", window.client_y + 1);
    y = draw_centred_line(window, label_text(Label::RememberedAsFirstLine), y - squeeze);
    draw_centred_line(window, label_text(Label::RememberedAsSecondLine), y - squeeze);
    draw_ladder(window, titles_up_to(window.nation_shown, ruler_title_index));
    end_report_drawing(window);
}

} // namespace

void show_score_summary(int nation)
{
    ReportWin& window = report_window();
    open_report_window(window, Report::Score, Modality::Modal);
    // The paint handler takes no arguments and reads the nation from the window, so this must be
    // set before Repaint.
    window.nation_shown = nation;
    add_report_close_button(window);
    window.on_pre_paint = draw_score_summary;
    window.Repaint();
    sounds().play_music_track(MusicTrack::Celebration, false);
    QXShowWindow(window);
    window.FocusFirstControl();
    run_modal_report(window);
}

} // namespace qor
