// The one framed window on which every report, the hall of fame and the credits are drawn.
//
//     ReportWin& window = report_window();
//     open_report_window(window, Report::TopCities, Modality::Modal);
//     add_report_close_button(window);
//     present_report(window, draw_top_cities);
//     run_modal_report(window);
//
// A draw routine begins with `begin_report_drawing` and ends with `end_report_drawing`.
#pragma once

#include "klomb/controls/scroll_bar.h"
#include "model/text/label_ids.h"
#include "shell/window/qor_win.h"

namespace qor {

enum class Report {
    None = -1,
    CityStatus = 1,
    Defence = 2,
    Intelligence = 3,
    Attitude = 4,
    Trade = 5,
    Science = 6,
    Wonders = 7,
    TopCities = 8, ///< Also the hall of fame and the credits.
    Demographics = 9,
    Score = 10, ///< Also the score summary.
};

enum class Modality { Modeless, Modal };

inline constexpr Size standard_report_size{600, 400};

/// A background is named by a report's number, by minus a resource's number, or by this for the file "scredits.gif".
inline constexpr int credits_file_picture = 10000;

constexpr int report_picture(Report report)
{
    return static_cast<int>(report);
}

class ReportWin : public QorWin {
public:
    static constexpr int close_button_id = 100; ///< The other buttons follow it.
    static constexpr int scroll_bar_id = 200;

    GRPort background_picture;
    std::array<SButton, 4> report_buttons; ///< The first closes the report.
    SScrollBar scroll_bar;

    Report report_number = Report::None;
    bool report_modal = false;
    int nation_shown = 1;
    int second_value = 0; ///< The nation that the intelligence report is about; the defence report's view.

    int report_width = 0;
    int report_height = 0;
    int place_width = 0; ///< The size by which the window is centred.
    int place_height = 0;
    int scroll_bar_width = 0;
    bool controls_built = false; ///< The scroll bar and the click routine, which the first drawing sets up.

    int scroll_pos = 0; ///< The first item shown.
    int list_rows = 0;
    int list_top = 0; ///< Where clicks take the first row to begin.
    int list_height = 0;
    int row_height = 0;
    // Of lists in several columns.
    int items_per_page = 0;
    int list_x = 0;
    int list_width = 0;
    int column_width = 0;
};

struct ReportFonts {
    Font report_font_24b{FontFamily::Serif, 24, FontStyle::Bold};
    Font report_font_18{FontFamily::Serif, 18};
    Font report_font_16b{FontFamily::Serif, 16, FontStyle::Bold};
    Font report_font_14b{FontFamily::Serif, 14, FontStyle::Bold};
    Font report_font_12b{FontFamily::Serif, 12, FontStyle::Bold};
};

/// Makes the window object and the fonts. The first use of either does so too.
void init_reports_module();
/// Happens by itself when the host stops.
void exit_reports_module();

ReportWin& report_window();
const ReportFonts& report_fonts();

/// Replaces the report shown by a hidden, empty window. A width or height of 0 or less is the picture's own; a placing
/// extent of 0 is the window's, and a negative one is that much larger.
void open_report_window(ReportWin& window, int picture, Report report, Modality modality,
                        Size size = standard_report_size, Size place = {});
/// With the report's own background.
void open_report_window(ReportWin& window, Report report, Modality modality);
void close_report_window(ReportWin& window);

/// The part of the bottom row that a button takes.
enum class ButtonPlace { Whole, Left, Right };

/// Enter and Esc press it too.
void add_report_close_button(ReportWin& window, ButtonPlace place = ButtonPlace::Whole);
/// `index` is 1 to 3.
SButton& add_report_button(ReportWin& window, int index, ButtonPlace place, Label caption,
                           std::function<void()> clicked);
void on_report_close();

/// Installs the draw routine, paints the window, shows it and gives it the focus.
void present_report(ReportWin& window, std::function<void()> draw);
/// Waits until the player closes the report.
void run_modal_report(ReportWin& window);

void refresh_report_if_showing(Report report);

/// The rectangle counts from the corner of the client area.
void report_copy_background(ReportWin& window, int x, int y, int width, int height);
void report_draw_background(ReportWin& window);

/// Paints the frame and the background, and leaves the port clipped to the client area.
void begin_report_drawing(ReportWin& window);
/// Puts the port on the screen.
void end_report_drawing(ReportWin& window);

} // namespace qor
