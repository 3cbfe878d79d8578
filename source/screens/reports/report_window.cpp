/*
 * Keeps one window and one set of fonts for the reports and takes the window through its life.
 * Opening closes the report before, resets the shared fields, loads the background and creates the
 * window; the caller then adds buttons and hands over a draw routine, which paints the page before
 * it is shown. A modal report next waits in its own loop and is closed after that loop ends, while
 * a modeless one is closed straight from its button. The report number doubles as the mark of an
 * open window: with None there is nothing to close or refresh.
 */
#include "screens/reports/report_window.h"

#include "base/resettable.h"
#include "host/host.h"
#include "host/windows/frame.h"
#include "klomb/drawing/ctable.h"
#include "model/text/labels.h"
#include "shell/popup/popup_settings.h"
#include "shell/window/drawing.h"

#include <memory>

namespace qor {
namespace {

constexpr int first_background_resource = 50;
constexpr int button_height = 24;
constexpr int button_margin = 2;

struct ReportsModule {
    ReportFonts fonts;
    ReportWin window;
};

std::unique_ptr<ReportsModule> reports;
const OnReset reset_reports{exit_reports_module};

/// The pixels are used as they are stored, in the game's palette; the picture's own colours are dropped.
void load_background(GRPort& port, int picture)
{
    CTable dropped;
    QXPumpMedia();
    if (picture == credits_file_picture) {
        port.LoadGIFFile("scredits.gif", Colour::first_picture_colour, Colour::sheet_colour_count, &dropped);
    } else {
        // Report numbers start at 1, so the science report, 6, loads resource 55. A picture of -90
        // loads resource 90.
        const int resource = picture > 0 ? first_background_resource + picture - 1 : -picture;
        port.LoadGIFResource(resource, Colour::first_picture_colour, Colour::sheet_colour_count, &dropped);
    }
    QXPumpMedia();
}

int placing_extent(int asked, int own)
{
    // With an own extent of 600, asking 0 gives 600, asking -50 gives 650 and asking 500 gives
    // 500.
    return asked > 0 ? asked : own - asked;
}

Rect button_rect(const ReportWin& window, ButtonPlace place)
{
    // Worked out from the standard size of 600 by 400, whatever the size of this window: Whole
    // spans x 2 to 598, Left 2 to 299 and Right 301 to 598, with y from 374 to 398.
    const int middle = standard_report_size.width / 2;
    const int bottom = standard_report_size.height - button_margin;
    const Rect rect{place == ButtonPlace::Right ? middle + 1 : button_margin, bottom - button_height,
                    place == ButtonPlace::Left ? middle - 1 : standard_report_size.width - button_margin, bottom};
    return rect.moved(window.client_x, window.client_y);
}

} // namespace

void init_reports_module()
{
    if (reports)
        return;
    reports = std::make_unique<ReportsModule>();
    host::at_stop(exit_reports_module);
}

void exit_reports_module()
{
    // The font is dropped without a look at whose it is, so text drawn later needs a font set
    // first.
    if (reports)
        text_style.font = nullptr; // It may be one of those that go now.
    reports.reset();
}

ReportWin& report_window()
{
    init_reports_module();
    return reports->window;
}

const ReportFonts& report_fonts()
{
    init_reports_module();
    return reports->fonts;
}

void open_report_window(ReportWin& window, int picture, Report report, Modality modality, Size size, Size place)
{
    // This has to precede the resets below, because the old report number is what tells it that
    // there is something to close.
    close_report_window(window);
    window.controls_built = false;
    window.nation_shown = 1;
    window.scroll_pos = 0;
    window.second_value = 0;
    window.report_number = report;
    window.report_modal = modality == Modality::Modal;
    window.scroll_bar_width = host::Metrics::scroll_bar_size;

    // Loaded before the sizes are settled, since they may fall back on the picture's width and
    // height.
    load_background(window.background_picture, picture);
    window.report_width = size.width > 0 ? size.width : window.background_picture.width();
    window.report_height = size.height > 0 ? size.height : window.background_picture.height();
    window.place_width = placing_extent(place.width, window.report_width);
    window.place_height = placing_extent(place.height, window.report_height);

    constexpr int border = default_border_width;
    // A placing extent larger than the window moves it up or left by half the difference: a window
    // 600 wide placed as 650 stands 25 pixels further left. The height of the main window's frame
    // is taken off the screen before centring.
    const Point corner{screen_width / 2 - (window.place_width + 2 * border) / 2,
                       (screen_height - QXFrameHeight(main_window)) / 2 - (window.place_height + 2 * border) / 2};
    // Creating the window also forgets the click routine of the report before.
    window.create({}, window.report_modal ? FrameFlag::TopLevel : FrameFlags{}, corner,
                  {window.report_width, window.report_height}, 0, border, border);
}

void open_report_window(ReportWin& window, Report report, Modality modality)
{
    open_report_window(window, report_picture(report), report, modality);
}

void close_report_window(ReportWin& window)
{
    // Makes a second call harmless, and a call before the first report too.
    if (window.report_number == Report::None)
        return;
    window.report_number = Report::None;
    window.on_pre_paint = nullptr;
    window.RemoveAllControls();
    window.background_picture.SetSize(0, 0);
    window.close();
}

SButton& add_report_button(ReportWin& window, int index, ButtonPlace place, Label caption,
                           std::function<void()> clicked)
{
    qx_button_font = &popup_settings().button_font;
    // Index 0 is the close button. An index past the array makes at() throw.
    SButton& button = window.report_buttons.at(index);
    button.Create(window, ReportWin::close_button_id + index, button_rect(window, place), label_text(caption),
                  [clicked = std::move(clicked)](int) { clicked(); });
    return button;
}

void add_report_close_button(ReportWin& window, ButtonPlace place)
{
    window.default_button = window.cancel_button = &add_report_button(window, 0, place, Label::Close, on_report_close);
}

void on_report_close()
{
    ReportWin* window = current_window_as<ReportWin>();
    if (!window)
        return;
    // A modal report is still inside RunModal here, so this merely ends that loop and
    // run_modal_report does the closing.
    if (window->report_modal)
        window->EndModal();
    else
        close_report_window(*window);
}

void present_report(ReportWin& window, std::function<void()> draw)
{
    // The routine must be in place before Repaint, and the focus comes last because the first
    // drawing may still add controls.
    window.on_pre_paint = std::move(draw);
    window.Repaint();
    QXShowWindow(window);
    window.FocusFirstControl();
}

void run_modal_report(ReportWin& window)
{
    window.RunModal();
    close_report_window(window);
}

void refresh_report_if_showing(Report report)
{
    // Tests the pointer instead of calling report_window(), which would create the module just to
    // find nothing showing.
    if (reports && reports->window.report_number == report)
        reports->window.Repaint();
}

void report_copy_background(ReportWin& window, int x, int y, int width, int height)
{
    // The same x and y serve picture and client area, so a page can restore one patch of itself.
    blit_rect(window.background_picture, window, x, y, {window.client_x + x, window.client_y + y}, width, height);
}

void report_draw_background(ReportWin& window)
{
    // Without a picture, the last drawing must still be wiped.
    if (!window.background_picture.has_bitmap())
        fill_rect(window, window.client_rect, Colour::Backdrop);
    report_copy_background(window, 0, 0, window.report_width, window.report_height);
}

void begin_report_drawing(ReportWin& window)
{
    window.layout();
    window.paint_frame();
    report_draw_background(window);
    set_text_port(&window);
}

void end_report_drawing(ReportWin& window)
{
    window.controls_built = true;
    window.CopyToScreen(window, window.bounds(), {});
    QXValidateRect(window);
}

} // namespace qor
