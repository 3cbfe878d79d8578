// The food box and the production box: what a city has put by towards growing and towards its next item.
#include "engine/city/current_city.h"
#include "model/text/labels.h"
#include "model/units/unit_queries.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int shield_box_rows = 10;
constexpr int bevel_gap = 3; ///< In pixels.

// In design units, within the regions.
constexpr Point food_box_corner{6, 15};
constexpr Size food_box_size{183, 147};
constexpr Point shield_box_corner{6, 40};
constexpr Size shield_box_size{183, 146};
constexpr int box_inset = 3;
constexpr int column_width = 17;
constexpr Point improvement_picture{80, 16};
constexpr Point unit_picture{73, 1};

struct Store {
    Rect box;
    int columns = 0;
    int column_step = 0;
    int row_step = 0;
};

/// A box with room for that many icons across and down, narrowed to them.
Store lay_out_store(const CityWin& win, const Rect& outer, int columns, int rows)
{
    Store store{.box = outer.inflated(-win.scale(box_inset), -win.scale(box_inset)), .columns = std::max(columns, 1)};
    store.column_step = compute_row_spacing(store.columns, win.scale(column_width), store.box.width()).step;
    store.row_step = compute_row_spacing(rows, win.scale(city_icon_size), store.box.height()).step;
    // Eight columns at step 20 with icons 17 wide take 157, so a box 177 wide has 20 to spare and
    // loses 10 at each side. If the icons need more than the box has, the spare is negative, and
    // max keeps the box from growing.
    const int spare = store.box.width() - (store.columns - 1) * store.column_step - win.scale(column_width);
    store.box = store.box.inflated(-std::max(spare, 0) / 2, 0);
    return store;
}

// Fills row by row from the top: 23 in 9 columns gives rows of 9, 9 and 5. Stock beyond the last
// row is not drawn, and zero or less draws nothing.
void draw_stock(CityWin& win, const Store& store, CityIcon icon, int stock, int rows)
{
    for (int row = 0; row < rows && stock > 0; ++row, stock -= store.columns)
        draw_zoomed_row(win, city_icon(icon), store.box.top_left() + Point{0, row * store.row_step},
                        std::min(stock, store.columns), store.columns, win.scale(column_width), store.box.width());
}

void paint_food_box(CityWin& win)
{
    const Rect& region = win.regions.food;
    set_ink(CityColour::FoodBox);
    draw_text_centred(win, label_text(Label::FoodStore), region.left, region.top, region.width());

    const int rows = city_calc.food_box_factor;
    Store store = lay_out_store(win, win.scale(food_box_corner, food_box_size).moved(region.top_left()),
                                this_city::size() + 1, rows);
    // A reference, so the new bottom reaches store as well. The box is cut off below the last row
    // of icons, but does not grow past its first height.
    Rect& box = store.box;
    box.bottom = std::min(box.bottom, box.top + (rows - 1) * store.row_step + win.scale(city_icon_size));
    draw_bevel(win, box.inflated(bevel_gap, bevel_gap), CityColour::FoodBox, CityColour::FoodShadow);
    draw_stock(win, store, CityIcon::Food, this_city::record().food_box, rows);

    // What lies above the line is kept when the city grows.
    if (this_city::has(ImprovementId::Storehouse) || this_city::owner_has_wonder(WonderId::Storehouses))
        draw_hline(win, box.left + win.scale(2), box.right - win.scale(2) - 1,
                   box.top + store.row_step * (rows / 2) - win.scale(1), CityColour::Food);
}

void draw_item(CityWin& win, int item)
{
    const Rect& region = win.regions.production;
    // A unit item gets its picture and no name. draw_unit works on a unit record, and an item
    // still in production has none, so a scratch one is prepared.
    if (is_unit_item(item)) {
        const Point at = region.top_left() + win.scale(unit_picture);
        draw_unit(win, prepare_scratch_unit(item, this_city::owner()), {}, at.x, at.y, win.pick(-5, -1, 1));
        return;
    }
    set_ink(CityColour::Shields);
    draw_text_centred(win, item_name(item), region.left, region.top, region.width());
    // An improvement without an icon shows just its name.
    if (const Sprite* icon = improvement_icon(improvement_of_item(item)))
        draw_zoomed(win, *icon, region.top_left() + win.scale(improvement_picture));
}

void paint_production_box(CityWin& win)
{
    const Rect& region = win.regions.production;
    // The old spot goes first, or repainting would add another each time. The new one covers the
    // strip above the box, and is set before the early return so that ShieldsToGold has it too.
    win.spots.remove_kind(CitySpot::Production);
    win.spots.add(0, CitySpot::Production, region.top_left(), region.width(), win.scale(shield_box_corner.y));
    const int item = this_city::record().production;
    draw_item(win, item);
    if (item == improvement_item(ImprovementId::ShieldsToGold))
        return;

    // A cheap item gets a shorter box and a dear one a wider.
    const int cost = item_rows(item);
    const bool cheap = cost < shield_box_rows;
    // Ten rows are laid out in either case. An item of cost 4 gets shield_box_factor columns and
    // then loses 6 rows at the bottom; one of cost 16 gets 16 columns and the full height.
    Store store = lay_out_store(win, win.scale(shield_box_corner, shield_box_size).moved(region.top_left()),
                                cheap ? city_calc.shield_box_factor : cost, shield_box_rows);
    // Shortened after the layout, so that the rows keep the spacing of a full box.
    if (cheap)
        store.box.bottom -= (shield_box_rows - cost) * store.row_step;
    draw_bevel(win, store.box.inflated(bevel_gap, bevel_gap), CityColour::ShieldBox, CityColour::ShieldShadow);
    draw_stock(win, store, CityIcon::Shield, this_city::record().shield_box, shield_box_rows);
}

} // namespace

void draw_city_food_box(CityWin& win, bool show)
{
    draw_region(win, win.regions.food, show, paint_food_box);
}

void draw_city_production_box(CityWin& win, bool show)
{
    draw_region(win, win.regions.production, show, paint_production_box);
}

} // namespace qor
