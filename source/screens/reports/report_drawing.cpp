/*
 * Supplies the drawing steps, texts and list handling that the reports have in common, all working
 * on the one window that report_window answers. Style calls set the current font and ink, which
 * later drawing and measuring rely on, so a style has to be chosen before line_height or a draw
 * call. Vertical layout passes from call to call as the y below what was drawn. For lists,
 * lay_out_list stores the geometry and the scroll position in the window, where the scroll bar and
 * the click handler find them later.
 */
#include "screens/reports/report_drawing.h"

#include "ai/diplomacy/meeting.h"
#include "base/numbers.h"
#include "engine/outside/screens.h"
#include "model/calendar.h"
#include "model/nations/meeting_state.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_builders.h"

#include <algorithm>
#include <optional>

namespace qor::report {
namespace {

// The first match from war downwards wins when several flags are set. With none of the four there
// is no label, and relations_text then gives the attitude alone.
std::optional<Label> treaty_label(TreatyFlags flags)
{
    if (flags.has(TreatyFlag::War))
        return Label::War;
    if (flags.has(TreatyFlag::Alliance))
        return Label::Allied;
    if (flags.has(TreatyFlag::Peace))
        return Label::Peace;
    if (flags.has(TreatyFlag::Ceasefire))
        return Label::Ceasefire;
    return std::nullopt;
}

// The position is stored before the repaint, because the drawing reads it from the window.
void on_list_scroll(int position)
{
    ReportWin& window = report_window();
    window.scroll_pos = position;
    window.on_pre_paint();
}

} // namespace

// The icon's numeric value is its place in the sheet, so the enumeration and the art must keep the
// same order.
const Sprite& icon_sprite(Icon icon)
{
    return art_sprites.small_icons[static_cast<int>(icon)];
}

// The nation is set before present_report, since the drawing code reads it from the window. A
// modal report holds the caller until it is closed; the others return at once and leave the window
// open.
void show_plain_report(Report report, Modality modality, int nation, std::function<void()> draw)
{
    ReportWin& window = report_window();
    open_report_window(window, report, modality);
    window.nation_shown = nation;
    add_report_close_button(window);
    present_report(window, std::move(draw));
    if (modality == Modality::Modal)
        run_modal_report(window);
}

void use_heading_style(int ink)
{
    set_text_font(report_fonts().report_font_18);
    set_text_colours(ink, Ink::Shadow, 2, 1);
}

void use_row_style(int ink, int shadow)
{
    set_text_font(report_fonts().report_font_14b);
    use_ink(ink, shadow);
}

void use_ink(int ink, int shadow)
{
    set_text_colours(ink, shadow, 1, 1);
}

// Depends on the font set last, so changing the style between two lines changes the step as well.
int line_height()
{
    return QXLineHeight(text_style.font->handle);
}

// Answers the y for the next line, which lets calls be chained.
int draw_centred_line(ReportWin& window, std::string_view text, int y)
{
    draw_text_centred(window, text, window.client_x, y, window.client_width);
    return y + line_height();
}

void draw_nothing_yet(ReportWin& window, Label nothing_yet, int top)
{
    constexpr int gap = 16;
    use_row_style();
    draw_centred_line(window, label_text(nothing_yet), top + gap);
}

// Answers the x where the icon begins, not where it ends; the caller adds the icon's width if
// something follows.
int draw_with_icon(ReportWin& window, std::string_view text, Icon icon, Point at)
{
    constexpr Point icon_offset{2, 2};
    const int x = draw_text(window, text, at.x, at.y) + icon_offset.x;
    icon_sprite(icon).Draw(window, x, at.y + icon_offset.y);
    return x;
}

// Answers where the next figure may start: when the number ends at x 100, the icon stands at 102
// and the answer is 120.
int draw_figure(ReportWin& window, int figure, Icon icon, Point at)
{
    constexpr int room_for_icon = 18;
    return draw_with_icon(window, std::to_string(figure), icon, at) + room_for_icon;
}

int draw_advisor_header(ReportWin& window, std::string_view title)
{
    const int nation = window.nation_shown;
    // Keeps the form within the range from Starting to Republic, so that the offset added to
    // FirstStateForm stays on a label for a state.
    const int form = clamp(nations[nation].government, Government::Starting, Government::Republic);
    const std::string state = fmt::format("{} {} {}", label_text(Label::FirstStateForm + (form - Government::Starting)),
                                          label_text(Label::OfThe), nation_plural(nation));
    use_heading_style();
    int y = draw_centred_line(window, title, window.client_y + margin);
    y = draw_centred_line(window, state, y);
    return draw_centred_line(window, ruler_text(nation) + ": " + year_text(game.year), y);
}

std::string counted(int count, Label unit)
{
    return fmt::format("{} {}", count, label_text(unit));
}

std::string ruler_text(int nation)
{
    return fmt::format("{} {}", leader_title(nation), leader_name(nation));
}

std::string ruler_of_nation_text(int nation)
{
    return fmt::format("{} {} {}", ruler_text(nation), label_text(Label::OfThe), nation_plural(nation));
}

std::string gold_text(int amount)
{
    std::string text;
    append_gold(text, amount);
    return text;
}

// The evaluation leaves its result in the shared meeting state, and the attitude is read from
// there, so it must come first. Asking for this text therefore overwrites the attitude held there.
std::string relations_text(int nation, int other)
{
    evaluate_diplomatic_agenda(nation, other);
    std::string text = heap_string(attitude_names[attitude_level(meeting.attitude)]);
    if (const std::optional<Label> label = treaty_label(treaty(nation, other)))
        text += ", " + label_text(*label);
    return text;
}

std::vector<int> cities_of(int nation)
{
    std::vector<int> owned;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation)
            owned.push_back(city);
    }
    return owned;
}

// The two tests look at different nations: intelligence is that of the viewing nation, while the
// embassy wonder is looked for with the nation passed in.
bool viewer_has_intelligence(int nation, int other)
{
    return has_intelligence_on(viewing_nation, other) || has_embassy_wonder(nation);
}

bool unit_counts_are_known()
{
    return game.difficulty <= Difficulty::Easy;
}

// The last position puts the last item in the top row. An empty list gives 0, 30 items give 29,
// and 1200 are held at 999.
int last_scroll_pos(int count)
{
    constexpr int longest_list = 999;
    return clamp(count - 1, 0, longest_list);
}

// Answers the first item to draw and the one after the last. With 30 items, 12 rows and a scroll
// position of 25, that is 25 to 30. What it stores is used later by on_city_row_click and the
// scroll bar, so it must run before either of them.
VisibleItems lay_out_list(ReportWin& window, int count, int top, int row_height, int click_offset)
{
    window.row_height = row_height;
    // Clicks are measured from this shifted top, while the height below is reckoned from the top
    // as drawn.
    window.list_top = top + click_offset;
    window.list_height = window.client_y + page_bottom - top;
    window.list_rows = std::max(window.list_height / row_height, 1);
    // The list may have become shorter since the last drawing, so the old position is brought back
    // into range.
    window.scroll_pos = clamp(window.scroll_pos, 0, last_scroll_pos(count));
    return {window.scroll_pos, std::min(window.scroll_pos + window.list_rows, count)};
}

void provide_scroll_bar(ReportWin& window, int count, int top)
{
    // The drawing code can run many times for one window, but the bar is created just while the
    // controls are still being built.
    if (window.controls_built)
        return;
    const int right = window.client_rect.right - margin;
    window.scroll_bar.Create(window, ReportWin::scroll_bar_id,
                             {right - window.scroll_bar_width, top, right, window.client_y + page_bottom},
                             SScrollBar::Orientation::Vertical, on_list_scroll);
    update_scroll_bar(window, count);
}

void update_scroll_bar(ReportWin& window, int count)
{
    QXSetScrollRange(window.scroll_bar, 0, last_scroll_pos(count));
    QXSetScrollPos(window.scroll_bar, window.scroll_pos);
    // The page size comes from list_rows, so the list must be laid out first.
    window.scroll_bar.SetPageSize(window.list_rows);
}

// Rows with an even index are moved right by the width of a unit cell, so that pictures in
// neighbouring rows stand side by side.
int staggered_x(const ReportWin& window, int index)
{
    return window.client_x + margin + (index % 2 == 0 ? unit_cell_size.width : 0);
}

void on_city_row_click(Point at)
{
    const ReportWin& window = report_window();
    const int row = (at.y - window.list_top) / window.row_height;
    // The test against the top is needed beside the row number, because division rounds towards
    // zero: a click 5 pixels above the list gives row 0 as well.
    if (at.y < window.list_top || row >= window.list_rows)
        return;
    const std::vector<int> owned = cities_of(window.nation_shown);
    // The row counts from the scroll position, and the cities are listed again in table order, so
    // the drawing must use the same order. Rows below the last city do nothing.
    if (const int index = window.scroll_pos + row; index < std::ssize(owned))
        screens().open_city_window(owned[index]);
}

} // namespace qor::report
