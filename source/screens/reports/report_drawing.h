// What the reports' pages have in common: their inks, headers, lists and phrases.
#pragma once

#include "model/text/labels.h"
#include "screens/reports/report_window.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace qor::report {

/// Palette indices.
namespace Ink {
inline constexpr int Plain = 37;
inline constexpr int Bright = Colour::White;
inline constexpr int Quiet = 33;
inline constexpr int Faded = 29;
inline constexpr int Turquoise = 94;
inline constexpr int Gold = 122;
inline constexpr int Warning = 106;
inline constexpr int Rule = 99;
inline constexpr int Shadow = 18;
inline constexpr int DeepShadow = Colour::Black;
} // namespace Ink

/// Entries of `ArtSprites::small_icons`.
enum class Icon { Food = 1, Shields = 3, Trade = 5, Gold = 7, Science = 8 };
inline constexpr int icon_width = 14;
const Sprite& icon_sprite(Icon icon);

/// Distances from the corner of the client area.
inline constexpr int margin = 2;
inline constexpr int page_bottom = 372;
inline constexpr int name_column = 140;
inline constexpr int figures_column = 245;

/// Shows a report whose only button closes it.
void show_plain_report(Report report, Modality modality, int nation, std::function<void()> draw);

// Text

/// The large font with its long shadow, for titles and headers.
void use_heading_style(int ink = Ink::Plain);
/// The small bold font of lists.
void use_row_style(int ink = Ink::Plain, int shadow = Ink::Shadow);
/// Changes the colours only, with a short shadow.
void use_ink(int ink, int shadow = Ink::Shadow);
/// Of the font in use.
int line_height();

/// Answers the y of the next line.
int draw_centred_line(ReportWin& window, std::string_view text, int y);
/// Stands in for a list that has nothing in it yet, so that the page is not bare: one line in the list's print.
void draw_nothing_yet(ReportWin& window, Label nothing_yet, int top);
/// Draws the text and then the icon; answers the icon's x.
int draw_with_icon(ReportWin& window, std::string_view text, Icon icon, Point at);
/// Answers the x for the next figure of the row.
int draw_figure(ReportWin& window, int figure, Icon icon, Point at);

/// The title, the state and its ruler. Answers the y below them.
int draw_advisor_header(ReportWin& window, std::string_view title);

// Phrases

/// "Label: value".
template <typename Value>
std::string labelled(Label label, const Value& value)
{
    return fmt::format("{}: {}", label_text(label), value);
}
/// "3 turns".
std::string counted(int count, Label unit);
/// "Queen Tamar".
std::string ruler_text(int nation);
/// "Queen Tamar of the Georgians".
std::string ruler_of_nation_text(int nation);
std::string gold_text(int amount);
/// How `other` regards `nation`, and their treaty if they have one. It fills the record of the meeting in progress.
std::string relations_text(int nation, int other);

// Nations

std::vector<int> cities_of(int nation);
/// Whether a report on `nation` may show the viewer the figures of `other`.
bool viewer_has_intelligence(int nation, int other);
/// Only the easy levels tell how many units another nation has.
bool unit_counts_are_known();

// Lists

/// The items that are in view.
struct VisibleItems {
    int first = 0;
    int end = 0;
};

/// The highest position of a list's scroll bar.
int last_scroll_pos(int count);
/// Fits a list between `top` and the bottom of the page, and keeps the scroll position within its `count` items.
/// Clicks take the rows to lie `click_offset` lower.
VisibleItems lay_out_list(ReportWin& window, int count, int top, int row_height, int click_offset = 0);

/// Makes the list's scroll bar, unless an earlier drawing has.
void provide_scroll_bar(ReportWin& window, int count, int top);
void update_scroll_bar(ReportWin& window, int count);

/// Pictures are taller than rows, so they stand in two files. Answers the x of that of item `index`.
int staggered_x(const ReportWin& window, int index);
/// A click on a list of the nation's cities opens the city's window.
void on_city_row_click(Point at);

} // namespace qor::report
