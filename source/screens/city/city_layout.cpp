// The city window's size, zoom, background, regions and title.
#include "base/paths.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "model/text/text_builders.h"
#include "model/text/text_settings.h"
#include "screens/city/city_win.h"
#include "shell/art/art_sprites.h"
#include "shell/window/desktop.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

constexpr std::string_view background_file = "CITY.GIF";

// The least port that each zoom needs, without the side borders and the bottom one.
constexpr Size normal_zoom_room{635, 444};
// One and a half times the normal room: 635 gives 952.5, taken as 953, and 444 gives 666.
constexpr Size large_zoom_room{953, 666};

constexpr int small_title_bar_height = 18;
constexpr int small_title_font_size = 12;
constexpr int title_font_size = 16;
constexpr int text_font_size = 12;

/// In a scenario the population gives way to what the city is worth as an objective.
void append_importance(std::string& text, int city)
{
    if (!in_scenario()) {
        text += fmt::format(", {} ", label_text(Label::Population));
        append_city_population(text, city);
        return;
    }
    // No points add nothing, one point adds the bare word, and three points add the word followed
    // by "x3".
    const int points = scenario_has(ScenarioFlag::Objectives) ? city_objective_points(city) : 0;
    if (points != 0)
        text += ", " + label_text(Label::Objective);
    if (points > 1)
        text += fmt::format("x{}", points);
}

} // namespace

void CityWin::compute_rect()
{
    const Size size{scale(design_size.width) + 2 * default_border_width,
                    scale(design_size.height) + scale(standard_title_bar_height) + default_border_width};
    const Point corner{QXClientWidth(main_window) / 2 - size.width / 2,
                       QXClientHeight(main_window) / 2 - size.height / 2};
    window_layout.city_window = Rect::from_size(corner, {size.width + border_cx2, size.height + border_cy2});
    // An empty `built_origin_` differs from every point, so the next `fit` rebuilds the controls
    // even if the new size happens to give the same origin.
    built_origin_.reset();
}

void CityWin::choose_zoom()
{
    const auto holds = [this](Size room) {
        return width() >= room.width + 2 * border_width && height() >= room.height + border_width;
    };
    // The larger zoom is tested first, because a window with room for it has room for the normal
    // one too. Small is the fallback and has no least size.
    zoom = holds(large_zoom_room) ? CityZoom::Large : holds(normal_zoom_room) ? CityZoom::Normal : CityZoom::Small;
}

// The order matters. The zoom comes first because `scale` depends on it, the margin must be known
// before the regions since `origin()` includes it, and the controls are compared with the origin
// last.
void CityWin::fit()
{
    choose_zoom();
    const bool small = zoom == CityZoom::Small;
    const int caption_size = small ? small_title_font_size : scale(title_font_size);
    title_bar_height = small ? small_title_bar_height : scale(standard_title_bar_height);
    QXSetDragHeight(*this, title_bar_height);
    caption_font.Create(FontFamily::Serif, caption_size);
    small_caption_font.Create(FontFamily::Serif, caption_size * 2 / 3);
    title_font = &caption_font;
    small_title_font = &small_caption_font;
    font.Create(FontFamily::Sans, scale(text_font_size), zoom < CityZoom::Large ? FontStyle::Bold : FontStyle::Plain);
    layout();

    const Size design = scale(design_size);
    // The background's size stands for the zoom it was built at, so the picture is loaded again
    // only after a change of zoom or after `destroy_city_window` has emptied it.
    if (background.size() != design)
        build_background();
    // A client area narrower or lower than the design gets no margin instead of a negative one. At
    // normal zoom a client width of 700 leaves (700 - 636) / 2 = 32.
    margin = {std::max((client_width - design.width) / 2, 0), std::max((client_height - design.height) / 2, 0)};
    lay_out_regions();
    if (built_origin_ != origin())
        build_controls();
}

void CityWin::build_background()
{
    background.SetSize(scale(design_size.width), scale(design_size.height));
    background.FillClip(Colour::Backdrop);

    // The picture is shown in the game's colours, whatever its own are. Without it the plain fill serves.
    GRPort picture;
    // The scenario's own picture takes precedence; the game's is tried only if that one fails to
    // load.
    for (const std::string& folder : {scenario_folder, game_folder}) {
        if (picture.LoadGIFFile(join_path(folder, background_file), Colour::first_picture_colour,
                                Colour::sheet_colour_count, nullptr))
            break;
    }
    Sprite sprite;
    sprite.ExtractRectKeyed(picture, Colour::Transparent, Rect::from_size(design_size));
    // The sprite is cut at design size, so drawing it at zoom / Normal gives a half, the whole or
    // one and a half of it, which matches the port sized above.
    const ScopedScale to_zoom(zoom, CityZoom::Normal);
    sprite.Draw(background, 0, 0);
}

void CityWin::lay_out_regions()
{
    const auto place = [this](int x, int y, int width, int height) {
        // Adding 1 before halving rounds odd products up. A height of 61 becomes 31 at small zoom
        // and 92 at large, where `scale` would give 30 and 91; at normal zoom it stays 61.
        const auto rounded_up = [this](int length) { return (zoom * length + 1) / CityZoom::Normal; };
        return Rect::from_size(rounded_up(x), rounded_up(y), rounded_up(width), rounded_up(height)).moved(origin());
    };
    regions = {
        .citizens = place(0, 0, 436, 61),
        .resources = place(0, 61, 436, 153),
        .food = place(436, 0, 200, 167),
        .production = place(436, 167, 200, 189),
        .buttons = place(436, 356, 200, 65),
        .support = place(0, 212, 192, 78),
        .improvements = place(0, 290, 192, 131),
        .panel = place(192, 212, 244, 209),
        .radius_map = place(7, 65, 188, 137),
        .improvement_list = place(6, 306, 166, 108),
        .support_title = place(7, 216, 181, 69),
        .panel_title = place(197, 216, 233, 198),
    };
}

void CityWin::paint_margins()
{
    const Rect client = client_rect;
    // The right and bottom bars run from the design area to the client's edge, so they take an odd
    // pixel: 65 spare columns leave 32 on the left and 33 on the right. Where both margins exist
    // the corners are filled twice, in the same black.
    const Rect design = Rect::from_size(origin(), scale(design_size));
    if (margin.x > 0) {
        fill_rect(*this, {client.left, client.top, design.left, client.bottom}, Colour::Black);
        fill_rect(*this, {design.right, client.top, client.right, client.bottom}, Colour::Black);
    }
    if (margin.y > 0) {
        fill_rect(*this, {client.left, client.top, client.right, design.top}, Colour::Black);
        fill_rect(*this, {client.left, design.bottom, client.right, client.bottom}, Colour::Black);
    }
}

void CityWin::update_title()
{
    std::string text = fmt::format("{} {}", label_text(Label::CityOf), cities[city].name.view());
    // At small zoom the title is just the city's name, without year, importance or treasury.
    if (zoom > CityZoom::Small) {
        append_comma(text);
        append_year(text, game.year);
        append_importance(text, city);
        text += fmt::format(" ({}: ", label_text(Label::Treasury));
        append_gold(text, nations[cities[city].owner].treasury);
        append_close_paren(text);
    }
    set_title(text);
}

} // namespace qor
