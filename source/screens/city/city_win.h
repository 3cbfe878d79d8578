// CityWin: the city window's state, layout and controls, for the files of this folder.
//
// The window is designed for a client area of 636 x 421 units and shown at a half, the whole or one and a half of that.
#pragma once

#include "klomb/controls/controls.h"
#include "klomb/font.h"
#include "model/records/nation_set.h"
#include "model/records/tracked_index.h"
#include "shell/map/tile_metrics.h"
#include "shell/window/qor_win.h"
#include "shell/window/spot.h"

#include <optional>
#include <vector>

namespace qor {

/// Values of `CityWin::zoom`, in halves of the design size.
namespace CityZoom {
inline constexpr int Small = 1;
inline constexpr int Normal = 2;
inline constexpr int Large = 3;
} // namespace CityZoom

/// The kinds of hot spot. The ids count what is shown, from 0.
namespace CitySpot {
enum : int { RadiusMap = 1, Citizen, UnitInCity, ImprovementRow, Production, SupportedUnit };
} // namespace CitySpot

enum class CityVisit {
    None,
    FoundHidden, ///< Leaving hides the window.
    FoundOpen,   ///< Leaving only ends the visit.
};

enum class CityInfo { Units, Map, Happiness };

struct CityRegions {
    Rect citizens;
    Rect resources;
    Rect food;
    Rect production;
    Rect buttons;
    Rect support;
    Rect improvements;
    Rect panel;
    // These lie inside the ones above.
    Rect radius_map;
    Rect improvement_list;
    Rect support_title;
    Rect panel_title;
};

class CityWin : public QorWin {
public:
    static constexpr Size design_size{636, 421};

    /// A design length at the present zoom. The regions alone round upwards instead.
    int scale(int length) const { return zoom * length / CityZoom::Normal; }
    Point scale(Point offset) const { return {scale(offset.x), scale(offset.y)}; }
    Size scale(Size size) const { return {scale(size.width), scale(size.height)}; }
    Rect scale(Point corner, Size size) const { return Rect::from_size(scale(corner), scale(size)); }
    /// The map zoom of squares and of the garrison.
    int tile_zoom() const { return pick(-5, -2, 1); }
    TileMetrics tile() const { return TileMetrics(tile_zoom()); }
    /// One of three values, by the zoom.
    int pick(int small, int normal, int large) const
    {
        return zoom == CityZoom::Small ? small : zoom == CityZoom::Normal ? normal : large;
    }
    /// The top-left corner of the design area.
    Point origin() const { return client_rect.top_left() + margin; }
    bool can_draw() const { return !hidden && !minimized && !suspended && city >= 0; }

    // city_layout.cpp
    /// Stores the centred place for the present zoom in `window_layout`.
    void compute_rect();
    /// Takes the zoom from the window's size, and makes fonts, background, regions and controls to match.
    void fit();
    void paint_margins();
    void update_title();

    // city_controls.cpp
    void build_controls();
    void build_exit_button();
    /// Does nothing unless the current city has been put into, or taken out of, automatic production.
    void build_change_button();
    void destroy_controls();
    void click(Point at);

    int city = none;
    bool hidden = true;
    bool minimized = false;
    bool suspended = false;
    CityVisit visit = CityVisit::None;
    bool visit_ended = false;
    bool exit_needs_rebuild = false;
    bool notice_busy = false;
    CityInfo panel_mode = CityInfo::Units;
    int improvement_scroll = 0;
    int improvement_rows = 1;

    int zoom = CityZoom::Normal;
    Point margin; ///< Half of what the client area has beyond the design area.
    CityRegions regions;
    Spot spots;
    /// By the ids of the support box's spots; tracked, since any unit may die while the box is on show.
    std::vector<TrackedUnit> supported_units;

    Font font;
    Font caption_font;
    Font small_caption_font;
    GRPort background;
    GRPort tile_hit_map;

    SButton buy_button;
    SButton change_button;
    SButton exit_button;
    SButton view_button;
    SButton units_button;
    SButton happiness_button;
    SButton map_button;
    SButton rename_button;
    SImageButton next_button;
    SImageButton previous_button;
    SScrollBar improvement_bar;

private:
    void choose_zoom();
    void build_background();
    void lay_out_regions();
    void build_improvement_bar();
    Rect lower_button_rect(int column, int row) const;
    Rect buy_button_rect() const;

    // What the controls were built for; nothing forces a rebuild.
    std::optional<Point> built_origin_;
    std::optional<bool> change_button_auto_;
};

CityWin& city_win();

/// Makes the shown city the current one. False when there is none.
bool select_shown_city();
/// The same, but also false for a city that the player may look at and not command.
bool select_city_to_command();

} // namespace qor
