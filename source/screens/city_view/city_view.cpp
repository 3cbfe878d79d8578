/*
 * Composes a picture of a city by painting its buildings onto a landscape, and shows it full
 * screen until a click or a dismissing key. show_city_view runs the view only if every picture
 * could be loaded. Building picks a panorama, takes the lots from plan_town and cuts a sprite for
 * each from Sheets, which are dropped once the lots are painted. From then on one finished
 * panorama is left, and scrolling moves view_scroll_x_ and copies another stretch of it to the
 * window. Keys and pointer moves start the same two scroll loops.
 */
#include "screens/city_view/city_view.h"

#include "host/input/input.h"
#include "klomb/windows/game_win.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/nations/era.h"
#include "model/records/tables.h"
#include "model/text/text_builders.h"
#include "qx/pc/pctimer.h"
#include "screens/city_view/town_plan.h"
#include "screens/fullscreen/full_screen.h"
#include "shell/art/art_sprites.h"
#include "shell/menus/main_window.h"
#include "shell/window/colours.h"
#include "shell/window/desktop.h"

#include <algorithm>

namespace qor {
namespace {

namespace Picture {
constexpr int Buildings = 300;
constexpr int Wonders = 305;
constexpr int Fillers = 310;
constexpr int FirstPanorama = 340;
constexpr int Greys = 399;
} // namespace Picture
constexpr int panoramas_per_site = 5;
constexpr int ring_road_panorama = 3;

/// The tops of the rows of the fillers' sheet.
namespace FillerRow {
// Large rows are 115 pixels apart and small ones 83, so the small ones begin at 231 + 115 = 346.
constexpr int LargeGreen = 1;
constexpr int LargeOldHouses = 116;
constexpr int LargeNewHouses = 231;
constexpr int SmallGreen = 346;
constexpr int SmallOldHouses = 429;
constexpr int SmallNewHouses = 512;
} // namespace FillerRow
constexpr int last_era_of_old_houses = 1;

constexpr Size panorama_size{1280, 480};
constexpr int title_font_size = 36;
constexpr int title_height = 40;
constexpr int scroll_step = 4;

struct Sheets {
    GRPort buildings;
    GRPort wonders;
    GRPort fillers;
    bool new_houses = false;

    Sprite filler(Size size, int row, int number) const
    {
        // Fillers stand side by side with one pixel between them and one at the edge: at width 50,
        // number 2 starts at 1 + 2 * 51 = 103.
        return cut_out(fillers, Rect::from_size({1 + number * (size.width + 1), row}, size));
    }

    Sprite picture_of(Lot lot) const
    {
        using namespace FillerRow;
        switch (lot.use) {
        // An empty lot gives a blank sprite, which build_city_view draws like the others.
        case Lot::Use::Empty: break;
        case Lot::Use::Improvement: return cut_out(buildings, improvement_picture_area(lot.number));
        case Lot::Use::Wonder: return cut_out(wonders, wonder_picture_area(lot.number));
        case Lot::Use::SmallGreen: return filler(small_lot_size, SmallGreen, lot.number);
        case Lot::Use::LargeGreen: return filler(large_lot_size, LargeGreen, lot.number);
        case Lot::Use::SmallHouses:
            return filler(small_lot_size, new_houses ? SmallNewHouses : SmallOldHouses, lot.number);
        case Lot::Use::LargeHouses:
            return filler(large_lot_size, new_houses ? LargeNewHouses : LargeOldHouses, lot.number);
        }
        return {};
    }
};

class CityView {
public:
    explicit CityView(int city) : city_(city) {}

    /// False when the library or one of its pictures is missing.
    bool build_city_view();
    void run_city_view();

private:
    int panorama_number(SiteKind site) const;
    void create_windows();
    void redraw_city_view();
    void draw_city_view_title();
    void on_key_down(int key);
    // On a display 1024 wide the edges are x below 128 and x above 896.
    bool pointer_at_left() const { return host::pointer_position().x < display_width_ / 8; }
    bool pointer_at_right() const { return host::pointer_position().x > display_width_ * 7 / 8; }
    void scroll_city_view_left();
    void scroll_city_view_right();
    void scroll_by(int step);

    int city_;
    // Must be declared before width_ and view_scroll_x_, which are computed from it. At 800 the
    // view starts at (1280 - 800) / 2 = 240.
    int display_width_ = QXScreenRect().width();
    int width_ = std::min(display_width_, panorama_size.width);
    int view_scroll_x_ = (panorama_size.width - display_width_) / 2; ///< The panorama's x at the window's left edge.
    Font view_title_font_{FontFamily::Serif, title_font_size, FontStyle::Bold};
    FullScreen screen_;
    GRPort panorama_;
    GameWin picture_window_;
};

int CityView::panorama_number(SiteKind site) const
{
    // Each site has five panoramas in a row. Site 2 in era 1 gives 340 + 10 + 1 = 351, and with a
    // ring road 353 whatever the era.
    const bool ring_road = city_has_improvement(city_, ImprovementId::RingRoad);
    return Picture::FirstPanorama + panoramas_per_site * static_cast<int>(site) +
           (ring_road ? ring_road_panorama : nation_era(cities[city_].owner));
}

bool CityView::build_city_view()
{
    const SiteKind site = site_kind(city_);
    Sheets sheets;
    GRPort greys;
    if (!screen_.open_library("cv.dll") || !screen_.load_picture(sheets.buildings, Picture::Buildings) ||
        !screen_.load_picture(sheets.wonders, Picture::Wonders) ||
        !screen_.load_picture(sheets.fillers, Picture::Fillers) ||
        !load_library_picture(greys, Picture::Greys, &game_palette(), interface_colours) ||
        !screen_.load_picture(panorama_, panorama_number(site)))
        return false;
    sheets.new_houses = nation_picture_era(cities[city_].owner) > last_era_of_old_houses;

    const TownPlan plan = plan_town(city_);
    for (int position = 0; position < town_position_count; ++position) {
        const Point at = town_position(site, position);
        // Painted into the panorama itself, so scrolling has a single picture to copy. Later
        // positions cover earlier ones where they overlap.
        sheets.picture_of(plan[position]).Draw(panorama_, at.x, at.y);
    }
    // The windows must exist before the first redraw, which copies into picture_window_.
    create_windows();
    redraw_city_view();
    picture_window_.Repaint();
    QXPumpPaint();
    return true;
}

void CityView::create_windows()
{
    screen_.create_backdrop(main_window);
    screen_.create_picture_window(picture_window_, {width_, panorama_size.height});
    picture_window_.on_left_click = [this](Point) { picture_window_.EndModal(); };
    picture_window_.on_key_down = [this](int key) { on_key_down(key); };
    picture_window_.on_mouse_move = [this](Point) {
        if (pointer_at_right())
            scroll_city_view_right();
        else if (pointer_at_left())
            scroll_city_view_left();
    };
}

void CityView::redraw_city_view()
{
    panorama_.CopyToPort(picture_window_, Rect::from_size(view_scroll_x_, 0, display_width_, panorama_size.height),
                         picture_window_.bounds());
    // The copy above wipes the title, so it is drawn again for each frame.
    draw_city_view_title();
}

void CityView::draw_city_view_title()
{
    std::string title(cities[city_].name.view());
    append_colon(title);
    append_space(title);
    append_year(title, game.year);
    const Rect area{0, 0, width_, title_height};
    QXSetColor(Colour::TitleShadow);
    picture_window_.DrawStringInRectWithFont(view_title_font_, title, area.moved(1, 1), TextAlign::Center);
    QXSetColor(Colour::Title);
    picture_window_.DrawStringInRectWithFont(view_title_font_, title, area, TextAlign::Center);
}

void CityView::on_key_down(int key)
{
    // Tested before the width, so that the view can also be closed on a display that shows the
    // whole panorama.
    if (is_dismissing_key(key))
        picture_window_.EndModal();
    else if (display_width_ >= panorama_size.width)
        return;
    else if (key == KeyCode::Keypad4 || key == KeyCode::Left)
        scroll_city_view_left();
    else if (key == KeyCode::Keypad6 || key == KeyCode::Right)
        scroll_city_view_right();
}

void CityView::scroll_city_view_left()
{
    // Keeps control while a key is held or the pointer stays at the edge, asking for the input
    // directly. Without program_is_closing a held key could keep it going during shutdown. On a
    // display wider than the panorama the position starts below zero, so the loop ends at once.
    while (view_scroll_x_ >= 0 && !program_is_closing() &&
           (host::key_down_now(host::Key::Keypad4) || host::key_down_now(host::Key::Left) || pointer_at_left()))
        scroll_by(-scroll_step);
}

void CityView::scroll_city_view_right()
{
    while (view_scroll_x_ <= panorama_size.width - display_width_ && !program_is_closing() &&
           (host::key_down_now(host::Key::Keypad6) || host::key_down_now(host::Key::Right) || pointer_at_right()))
        scroll_by(scroll_step);
}

void CityView::scroll_by(int step)
{
    redraw_city_view();
    // The scroll loops do not go back to the message loop between steps, so each frame is copied
    // straight to the screen and the window is then marked as painted.
    picture_window_.CopyToScreen(picture_window_, picture_window_.bounds(), {});
    QXValidateRect(picture_window_);
    view_scroll_x_ += step;
    // Unpaced, the whole panorama would pass in an instant.
    QXWait(1);
}

void CityView::run_city_view()
{
    screen_.show(picture_window_);
    // Returns once a click or a dismissing key has called EndModal.
    picture_window_.RunModal();
    screen_.leave(picture_window_);
}

} // namespace

void show_city_view(int city)
{
    CityView view(city);
    if (view.build_city_view())
        view.run_city_view();
}

} // namespace qor
