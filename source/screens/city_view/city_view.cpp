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
#include "screens/picture_library.h"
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
constexpr int LargeGreen = 1;
constexpr int LargeOldHouses = 116;
constexpr int LargeNewHouses = 231;
constexpr int SmallGreen = 346;
constexpr int SmallOldHouses = 429;
constexpr int SmallNewHouses = 512;
} // namespace FillerRow
constexpr int last_era_of_old_houses = 1;

constexpr Size panorama_size{1280, 480};
constexpr int backdrop_overhang = 5;
constexpr int backdrop_colour = 0;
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
        return cut_out(fillers, Rect::from_size({1 + number * (size.width + 1), row}, size));
    }

    Sprite picture_of(Lot lot) const
    {
        using namespace FillerRow;
        switch (lot.use) {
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
    bool build();
    void run();

private:
    int panorama_number(SiteKind site) const;
    void create_windows();
    void draw();
    void draw_title();
    void on_key_down(int key);
    bool pointer_at_left() const { return host::pointer_position().x < screen_.width / 8; }
    bool pointer_at_right() const { return host::pointer_position().x > screen_.width * 7 / 8; }
    void scroll_left();
    void scroll_right();
    void scroll_by(int step);

    int city_;
    Size screen_ = QXScreenRect().size();
    int width_ = std::min(screen_.width, panorama_size.width);
    int scroll_x_ = (panorama_size.width - screen_.width) / 2; ///< The panorama's x at the window's left edge.
    Font title_font_{FontFamily::Serif, title_font_size, FontStyle::Bold};
    CTable colours_;
    GRPort panorama_;
    EventWin backdrop_;
    GameWin picture_window_;
};

int CityView::panorama_number(SiteKind site) const
{
    const bool ring_road = city_has_improvement(city_, ImprovementId::RingRoad);
    return Picture::FirstPanorama + panoramas_per_site * static_cast<int>(site) +
           (ring_road ? ring_road_panorama : nation_era(cities[city_].owner));
}

bool CityView::build()
{
    const SiteKind site = site_kind(city_);
    PictureLibrary library;
    Sheets sheets;
    GRPort greys;
    if (!library.open("cv.dll") || !library.load(sheets.buildings, Picture::Buildings, colours_) ||
        !library.load(sheets.wonders, Picture::Wonders, colours_) ||
        !library.load(sheets.fillers, Picture::Fillers, colours_) ||
        !library.load(greys, Picture::Greys, game_palette(), Colour::grey_count) ||
        !library.load(panorama_, panorama_number(site), colours_))
        return false;
    sheets.new_houses = nation_picture_era(cities[city_].owner) > last_era_of_old_houses;

    const TownPlan plan = plan_town(city_);
    for (int position = 0; position < town_position_count; ++position) {
        const Point at = town_position(site, position);
        sheets.picture_of(plan[position]).Draw(panorama_, at.x, at.y);
    }
    create_windows();
    draw();
    picture_window_.Repaint();
    QXPumpPaint();
    return true;
}

void CityView::create_windows()
{
    backdrop_.CreateWithParent("", WindowFlag::Popup, {}, {screen_.width, screen_.height + backdrop_overhang},
                               game_palette(), main_window);
    QXSetBackColor(backdrop_, backdrop_colour);
    const Point corner{(screen_.width - width_) / 2, (screen_.height - panorama_size.height) / 2};
    picture_window_.CreateWithParent("", WindowFlag::Popup, corner, {width_, panorama_size.height}, colours_,
                                     backdrop_);
    picture_window_.SetSize(width_, panorama_size.height);
    picture_window_.on_left_click = [this](Point) { picture_window_.EndModal(); };
    picture_window_.on_key_down = [this](int key) { on_key_down(key); };
    picture_window_.on_mouse_move = [this](Point) {
        if (pointer_at_right())
            scroll_right();
        else if (pointer_at_left())
            scroll_left();
    };
}

void CityView::draw()
{
    panorama_.CopyToPort(picture_window_, Rect::from_size(scroll_x_, 0, screen_.width, panorama_size.height),
                         picture_window_.bounds());
    draw_title();
}

void CityView::draw_title()
{
    std::string title(cities[city_].name.view());
    append_colon(title);
    append_space(title);
    append_year(title, game.year);
    const Rect area{0, 0, width_, title_height};
    QXSetColor(Colour::TitleShadow);
    picture_window_.DrawStringInRectWithFont(title_font_, title, area.moved(1, 1), TextAlign::Center);
    QXSetColor(Colour::Title);
    picture_window_.DrawStringInRectWithFont(title_font_, title, area, TextAlign::Center);
}

void CityView::on_key_down(int key)
{
    if (key == KeyCode::Enter || key == KeyCode::Space || key == KeyCode::Escape)
        picture_window_.EndModal();
    else if (screen_.width >= panorama_size.width)
        return;
    else if (key == KeyCode::Keypad4 || key == KeyCode::Left)
        scroll_left();
    else if (key == KeyCode::Keypad6 || key == KeyCode::Right)
        scroll_right();
}

void CityView::scroll_left()
{
    while (scroll_x_ >= 0 && !program_is_closing() &&
           (host::key_down_now(host::Key::Keypad4) || host::key_down_now(host::Key::Left) || pointer_at_left()))
        scroll_by(-scroll_step);
}

void CityView::scroll_right()
{
    while (scroll_x_ <= panorama_size.width - screen_.width && !program_is_closing() &&
           (host::key_down_now(host::Key::Keypad6) || host::key_down_now(host::Key::Right) || pointer_at_right()))
        scroll_by(scroll_step);
}

void CityView::scroll_by(int step)
{
    draw();
    picture_window_.CopyToScreen(picture_window_, picture_window_.bounds(), {});
    QXValidateRect(picture_window_);
    scroll_x_ += step;
    // Unpaced, the whole panorama would pass in an instant.
    QXWait(1);
}

void CityView::run()
{
    QXShowWindow(backdrop_);
    QXPumpPaint();
    backdrop_.palette = &colours_;
    QXSelectPalette(backdrop_, colours_.hpalette());
    QXShowWindow(picture_window_);
    QXFocusWindow(picture_window_);
    QXCaptureMouse(picture_window_);
    picture_window_.RunModal();

    QXReleaseMouse();
    QXHideWindow(picture_window_);
    backdrop_.palette = &game_palette();
    QXSelectPalette(backdrop_, game_palette().hpalette());
    QXHideWindow(backdrop_);
    QXPumpPaint();
}

} // namespace

void show_city_view(int city)
{
    CityView view(city);
    if (view.build())
        view.run();
}

} // namespace qor
