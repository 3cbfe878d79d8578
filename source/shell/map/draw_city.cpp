// A city: a picture for its style, size and walls, with its owner's flag and a box that gives its size.
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/tile_metrics.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int industrial_style = 4;
constexpr int modern_style = 5;

bool all_cities_revealed()
{
    return game.reveal_all != 0 || scenario_has(ScenarioFlag::MapRevealed);
}

int remembered_size(const City& city)
{
    // A viewer without a nation slot has no entry to read and gets 0, which viewer_sees_city takes
    // as not seen.
    return is_nation_slot(viewing_nation) ? city.size_seen[viewing_nation] : 0;
}

int picture_style(int owner)
{
    // Tested before Industry, or a nation that knows all three advances would stop at the
    // industrial style.
    if (knows_advance(owner, AdvanceId::MotorCars) && knows_advance(owner, AdvanceId::Transistors))
        return modern_style;
    if (knows_advance(owner, AdvanceId::Industry))
        return industrial_style;
    if (is_human(owner))
        return nation_names[owner].city_style;
    const int tribe = nations[owner].tribe;
    // A tribe number outside the table gives none instead of reading past its end.
    return tribe >= 0 && tribe < tribe_count ? tribes[tribe].city_style : none;
}

int size_class(int city, int size, int style)
{
    // The largest size in each class but the last.
    using Limits = std::array<int, city_size_class_count - 1>;
    const Limits limits = style == modern_style       ? Limits{4, 10, 18}
                          : style == industrial_style ? Limits{4, 7, 10}
                                                      : Limits{3, 5, 7};
    // Counts the limits below the size, so a size equal to a limit stays in the lower class. Size
    // 8 is class 1 in the modern style, 2 in the industrial and 3 in the others.
    const int by_size = static_cast<int>(std::lower_bound(limits.begin(), limits.end(), size) - limits.begin());

    const int owner = cities[city].owner;
    // A palace lifts the picture by one class, which gives a capital away. It therefore shows for
    // the viewer's own cities, and for nations not led by a human only up to Normal difficulty.
    const bool palace_shows = owner == viewing_nation || (game.difficulty <= Difficulty::Normal && !is_human(owner));
    const bool grander = palace_shows && city_has_improvement(city, ImprovementId::Palace);
    return std::min(by_size + (grander ? 1 : 0), city_size_class_count - 1);
}

void draw_size_box(GRPort& port, int size, Point at, int colour, int zoom)
{
    const Font& font = select_unit_font(zoom);
    set_text_font(font);
    const std::string text = std::to_string(size);
    const int width = text_width(text);
    // Makes the box as wide as one 8 or two, so that narrow digits do not shrink it. If "11" takes
    // 8 pixels and "88" takes 12, spare is 4 and the text moves 2 to the right. For wider text it
    // stays 0.
    const int spare = std::max(text_width(text.size() > 1 ? "88" : "8") - width, 0);

    const Rect box = Rect::from_size(at, {width + spare + 5, font.height + 2});
    const Rect inside = box.inflated(-1, -1);
    draw_outline(port, box, Colour::Black);
    fill_rect(port, inside, colour);
    set_text_colours(Colour::Black, Colour::Black, 1, 0);
    draw_text(port, text, inside.left + spare / 2 + 1, inside.top);
}

} // namespace

bool viewer_sees_city(int city)
{
    const City& record = cities[city];
    if (record.owner == viewing_nation || all_cities_revealed())
        return true;
    // The map check must come first, as the square is looked up next. A remembered size of 0 means
    // that the viewer has no picture of the city to show.
    return is_on_map(record.x, record.y) && tile_seen_by(record.x, record.y, viewing_nation) &&
           record.known_by.has(viewing_nation) && remembered_size(record) != 0;
}

bool viewer_knows_city(int city)
{
    // Looser than viewer_sees_city about the square and the remembered size, which do not count
    // here, but a scenario's revealed map does not count either.
    return game.reveal_all != 0 || cities[city].known_by.has(viewing_nation) || cities[city].owner == viewing_nation;
}

void draw_city(GRPort& port, int city, CityDrawFlags flags, int x, int y, int zoom)
{
    const SpriteZoom scale(zoom);
    if (city < 0 || city > max_cities || !is_nation_slot(cities[city].owner))
        return;
    const City& record = cities[city];
    const int style = picture_style(record.owner);
    if (style < 0 || style >= city_picture_styles)
        return;

    // Otherwise the viewer gets the size last seen. It also chooses the picture, so growth since
    // then shows in neither the box nor the buildings.
    const bool true_size = record.owner == viewing_nation || all_cities_revealed() || flags.has(CityDrawFlag::TrueSize);
    const int size = true_size ? record.size : remembered_size(record);
    const bool walled =
        city_has_improvement(city, ImprovementId::Walls) || nation_has_wonder(record.owner, WonderId::Walls);
    const int picture = city_picture_index(style, size_class(city, size, style), walled);
    // Anchors are measured on the picture at full size, so they are zoomed before the city's
    // position is added.
    const auto placed = [&](Point anchor) { return Point{x + zoomed(anchor.x, zoom), y + zoomed(anchor.y, zoom)}; };

    art_sprites.city_sprites[picture].Draw(port, x, y);
    const bool garrisoned = is_on_map(record.x, record.y) && units_owner_at(record.x, record.y) >= 0;
    if (garrisoned && !flags.has(CityDrawFlag::NoFlag)) {
        const Point pole = placed(art_sprites.flag_pos[picture]);
        art_sprites.flag_sprites[record.owner * 2].Draw(port, pole.x, pole.y);
    }
    // This flag also leaves out the disorder picture, which takes the place of the size box.
    if (flags.has(CityDrawFlag::NoSizeBox))
        return;

    const int colour = colours_of(record.owner).main;
    if (record.flags.has(CityFlag::Disorder)) {
        const TileMetrics metrics(zoom);
        art_sprites.disorder_sprite.Draw(port, x, y);
        // Recolours what is already on the port, so it must follow the drawing. Every pixel of
        // OwnerMain in the rectangle takes the owner's colour.
        port.ChangeColor(Rect::from_size(x, y, metrics.unit_w, metrics.unit_h), Colour::OwnerMain, colour);
    } else {
        draw_size_box(port, size, placed(art_sprites.size_box_pos[picture]), colour, zoom);
    }
}

} // namespace qor
