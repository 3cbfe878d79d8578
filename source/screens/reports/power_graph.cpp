// The graph of every nation's power through the game. Unlike the reports, it has a window of its own.
#include "base/numbers.h"
#include "model/calendar.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"
#include "shell/art/sheet.h"
#include "shell/popup/popup.h"

#include <algorithm>

namespace qor {
namespace {

using namespace report;

constexpr int background_resource = 51;
constexpr int button_strip_height = 25;
constexpr int button_strip_colour = Colour::grey(10);

/// Within the client area; the right and bottom edges belong to it.
constexpr Rect graph_area{8, 2, 592, 368};
// Less than the 366 pixels of the area, so the greatest power stops 6 pixels short of the top
// edge.
constexpr int curve_height = 360;
constexpr int sample_width = 4;
constexpr int last_gridded_turn = 600;
// Keeps small powers early in the game from filling the whole height, and keeps the scale from
// being zero when draw_curve divides by it.
constexpr int least_scale = 50;
constexpr Point legend_corner{10, 1};
constexpr int legend_pitch = 14;

// Gathers the scale and the nations once on construction, then draws in layers: the grid, the
// shadows of the curves, and last the coloured curves with the legend. It keeps a reference to the
// window, which must outlive it.
class PowerGraph {
public:
    explicit PowerGraph(QorWin& window) : window_(window), area_(graph_area.moved(window.client_rect.top_left()))
    {
        for (int nation = first_nation; nation < nation_slots; ++nation) {
            // The greatest power in the samples drawn sets the scale for all nations alike, so the
            // curves can be compared.
            for (int sample = 0; sample < sample_count_; ++sample)
                scale_ = std::max<int>(scale_, power_history[sample][nation]);
            // Nations that have died keep their curve and their name in the legend.
            if (is_alive(nation) || game.ever_alive_mask.has(nation))
                nations_.push_back(nation);
        }
    }

    void draw()
    {
        draw_outline_corners(window_, area_.top_left(), area_.right, area_.bottom, Colour::Black);
        draw_grid();
        {
            // The shadows of all nations are drawn before the first coloured curve, so no shadow
            // covers another nation's line. The clip cuts off what the offset of one pixel would
            // push over the edge.
            const ScopedClip within_graph(window_, area_);
            for (const int nation : nations_)
                draw_curve(nation, {1, 1}, Ink::Shadow);
        }
        set_text_font(report_fonts().report_font_14b);
        Point legend = window_.client_rect.top_left() + legend_corner;
        for (const int nation : nations_) {
            set_text_colours(colours_of(nation).main, Ink::DeepShadow, 2, 1);
            draw_text(window_, nation_plural(nation), legend.x, legend.y);
            legend.y += legend_pitch;
            draw_curve(nation, {}, colours_of(nation).main);
        }
    }

private:
    void draw_grid()
    {
        // Matches turns_per_sample_ so that the lines stand 50 pixels apart in both cases: 25 * 4
        // / 2 with objectives and 50 * 4 / 4 without.
        const int step = scenario_has(ScenarioFlag::Objectives) ? 25 : 50;
        set_text_font(report_fonts().report_font_12b);
        set_text_colours(Ink::Plain, Ink::DeepShadow, 2, 1);
        for (int turn = 0; turn <= std::min<int>(game.turn, last_gridded_turn); turn += step) {
            const int x = turn * sample_width / turns_per_sample_;
            draw_vline(window_, area_.left + x, area_.top, area_.bottom, Colour::Black);
            // Every second line carries a year, which leaves 100 pixels for each text.
            if (turn % (2 * step) == 0)
                draw_text(window_, year_text(turn_to_year(turn + 1)), window_.client_x + x, area_.bottom + margin);
        }
    }

    void draw_curve(int nation, Point offset, int colour)
    {
        const Point origin = Point{area_.left, area_.bottom} + offset;
        // The pen starts on the base line, and the first sample has the same x, so each curve
        // begins with an upright stroke from zero.
        Point from = origin;
        for (int sample = 0; sample < sample_count_; ++sample) {
            // The y is negated because it grows downwards on the screen. At a scale of 200, sample
            // 10 with a power of 100 lies 40 pixels to the right of the origin and 180 above it.
            const Point to =
                origin + Point{sample * sample_width, -power_history[sample][nation] * curve_height / scale_};
            draw_line(window_, from.x, from.y, to.x, to.y, colour);
            from = to;
        }
    }

    QorWin& window_;
    Rect area_;
    // Must be declared before sample_count_, whose initialiser divides by it; members are
    // initialised in the order of declaration. The constructor's body can then rely on both.
    int turns_per_sample_ = scenario.flags.has(ScenarioFlag::Objectives) ? 2 : 4;
    // Whole samples only: turn 11 at four turns each gives 2. The upper bound keeps the loops
    // within the recorded history, and at 0 no curve is drawn.
    int sample_count_ = clamp(game.turn / turns_per_sample_, 0, std::tuple_size_v<PowerHistory>);
    int scale_ = least_scale; ///< The power that reaches the top.
    std::vector<int> nations_;
};

void draw_background(QorWin& window)
{
    const Sheet picture = Sheet::read_resource(background_resource);
    // Fills the whole client area first; the picture then covers all but the strip for the button
    // at the bottom.
    fill_rect(window, window.client_rect, button_strip_colour);
    blit_rect(picture.port, window, 0, 0, window.client_rect.top_left(), standard_report_size.width,
              standard_report_size.height);
}

} // namespace

void show_power_graph()
{
    QorWin window;
    window.create(label_text(Label::PowerGraphTitle),
                  {FrameFlag::Centred, FrameFlag::DefaultFrame, FrameFlag::TopLevel}, {},
                  {standard_report_size.width, standard_report_size.height + button_strip_height});
    window.paint_frame();
    draw_background(window);
    PowerGraph(window).draw();
    QXShowWindow(window);
    QXFocusWindow(window);

    // An empty popup within the window supplies the button, and waits for it.
    Popup popup;
    popup.init({PopupFlag::Transparent, PopupFlag::Frameless, PopupFlag::FixedSize},
               {.window = &window, .rect = window.client_rect});
    popup.run();
}

} // namespace qor
