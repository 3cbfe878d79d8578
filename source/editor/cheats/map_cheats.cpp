/*
 * Changes the terrain and improvements of the square under the cursor, switches whose view of the
 * map is shown, and writes debugging numbers on tiles. cheat_edit_terrain empties
 * terrain_cheat_checks and then runs cheat_repeat_terrain, so one path serves both: without
 * remembered boxes edit_land asks, otherwise it applies them. A land edit settles the terrain
 * first, then the improvements, and the area is redrawn at the end. Squares off the map or holding
 * a city are left alone.
 */
#include "editor/cheats/map_cheats.h"

#include "base/resettable.h"
#include "editor/cheats/cheat_prompts.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/window/colours.h"

#include <algorithm>

namespace qor {
namespace {

/// The boxes of "TERRAIN" as they were last left.
std::optional<std::uint16_t> terrain_cheat_checks;
const OnReset forget_checks{[] { terrain_cheat_checks.reset(); }};

enum Box { Irrigation, Mine, Road, Railroad, Fortress, Airbase, Pollution, BoxCount };

void add_terrain_option(Popup& popup, int terrain)
{
    popup.add_option(heap_string(terrain_rules[terrain].name), terrain);
}

/// A square that has just risen or sunk joins the lowest-numbered body of its new kind that it touches.
void join_neighbouring_body(int x, int y)
{
    // The search takes a minimum from here, so a square with no neighbour of its own kind keeps
    // overflow_body.
    int body = overflow_body;
    for (const NearSquare square : neighbours(x, y)) {
        if (is_ocean(square.x, square.y) == is_ocean(x, y))
            body = std::min(body, tile_body(square.x, square.y));
    }
    set_tile_body(x, y, body);
}

void change_terrain(int x, int y, int terrain)
{
    // The old kind and the river are read before reset_tile_terrain changes the square. A river
    // survives a change from land to land but not one to ocean, and the body is reassigned just
    // when land and water swap.
    const bool was_ocean = is_ocean(x, y);
    const bool river = has_river(x, y) && terrain != Terrain::Ocean;
    reset_tile_terrain(x, y, terrain);
    set_tile_river(x, y, river);
    if (is_ocean(x, y) != was_ocean)
        join_neighbouring_body(x, y);
}

void choose_any_terrain(int x, int y)
{
    Popup popup;
    popup.load_section(debug_text_base, "TERRAIN1", PopupFlag::Cancel);
    for (int terrain = 0; terrain < terrain_count; ++terrain)
        add_terrain_option(popup, terrain);
    popup.select_option(tile_terrain(x, y));
    const int terrain = popup.run();
    if (terrain < 0 || terrain >= terrain_count || terrain == tile_terrain(x, y))
        return;
    change_terrain(x, y, terrain);
    redraw_map_tile(x, y);
}

/// Offers what irrigating would turn the square into, step by step. False after Cancel.
bool choose_cleared_terrain(int x, int y)
{
    std::vector<int> chain;
    // Follows irrigation_result until it is negative or leads back to a terrain already listed. If
    // 3 gives 2 and 2 gives 2, the chain is 3, 2. A chain of one leaves nothing to choose, and the
    // edit goes on with the terrain unchanged.
    for (int terrain = tile_terrain(x, y); terrain >= 0 && std::count(chain.begin(), chain.end(), terrain) == 0;
         terrain = terrain_rules[terrain].irrigation_result)
        chain.push_back(terrain);
    if (chain.size() == 1)
        return true;

    int terrain = chain.back();
    if (!terrain_cheat_checks) {
        Popup popup;
        popup.load_section(debug_text_base, "TERRAIN1", PopupFlag::Cancel);
        for (const int option : chain)
            add_terrain_option(popup, option);
        terrain = popup.run();
    }
    if (terrain < 0 || terrain >= terrain_count)
        return false;
    change_terrain(x, y, terrain);
    return true;
}

void tick_boxes(TileFlags built)
{
    clear_popup_checks();
    set_popup_check(Irrigation, built.has(TileFlag::Irrigation));
    set_popup_check(Mine, built.has(TileFlag::Mine));
    set_popup_check(Road, built.has(TileFlag::Road));
    set_popup_check(Railroad, built.has(TileFlag::Railroad));
    set_popup_check(Fortress, has_fortress(built));
    set_popup_check(Airbase, has_airbase(built));
    set_popup_check(Pollution, built.has(TileFlag::Pollution));
}

void build_ticked_improvements(int x, int y)
{
    // Indexed by Box, so the two orders must match. Railroad brings Road with it: ticking Railroad
    // alone builds both.
    constexpr std::array<TileFlags, BoxCount> meaning{
        TileFlag::Irrigation, TileFlag::Mine, TileFlag::Road,     TileFlags{TileFlag::Road, TileFlag::Railroad},
        TileFlag::Fortress,   airbase_flags,  TileFlag::Pollution};
    // Keeps the Units flag alone from the old set; the rest comes from the boxes. The square of a
    // city does not get here, as cheat_repeat_terrain turns it away.
    TileFlags built = tile_improvements(x, y) & TileFlag::Units;
    for (int box = 0; box < BoxCount; ++box) {
        if (get_popup_check(box))
            built.set(meaning[box]);
    }
    // Must come before the new set is stored, because tile_has still reads the old one. Adding
    // pollution counts 1 - 0, removing it 0 - 1, and leaving it as it was 0.
    game.polluted_tiles =
        wrap_i16(game.polluted_tiles + built.has(TileFlag::Pollution) - tile_has(x, y, TileFlag::Pollution));
    tile_at(x, y).improvements = built;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (tile_seen_by(x, y, nation))
            update_tile_memory(x, y, nation);
    }
}

void edit_land(int x, int y)
{
    if (!choose_cleared_terrain(x, y))
        return;
    if (terrain_cheat_checks) {
        popup_checks = *terrain_cheat_checks;
    } else {
        tick_boxes(tile_improvements(x, y));
        popup_extra_button = 0;
        if (show_popup(debug_text_base, "TERRAIN", PopupFlag::Cancel) == popup_cancelled)
            return;
        // The extra button swaps to the full terrain list and remembers no boxes, so the next
        // repeat asks again.
        if (popup_extra_button != 0)
            return choose_any_terrain(x, y);
        terrain_cheat_checks = popup_checks;
    }
    build_ticked_improvements(x, y);
}

} // namespace

void cheat_edit_terrain()
{
    terrain_cheat_checks.reset();
    cheat_repeat_terrain();
}

void cheat_repeat_terrain()
{
    const int x = cursor_x;
    const int y = cursor_y;
    if (!is_on_map(x, y) || city_owner_at(x, y) != none)
        return;
    // The boxes are for land, so on an ocean square even a repeat asks for the terrain.
    if (is_ocean(x, y))
        choose_any_terrain(x, y);
    else
        edit_land(x, y);
    redraw_map_area(x, y, 1, viewing_nation, true); // coasts and roads join their neighbours
}

void cheat_reveal_map()
{
    constexpr int whole_map = 98;
    constexpr int normal_view = 99;
    Popup popup;
    popup.load_section(debug_text_base, "REVEALMAP", PopupFlag::Cancel);
    for (int nation = 0; nation < nation_slots; ++nation)
        popup.add_option(nation_adjective(nation), nation);
    popup.add_option(label_text(Label::WholeMap), whole_map);
    popup.add_option(label_text(Label::NormalView), normal_view);
    popup.select_option(game.reveal_all != 0 || game.forced_viewer >= 0 ? normal_view : whole_map);
    const int choice = popup.run();
    if (choice == popup_cancelled)
        return;

    // Choice 98 sets reveal_all without a forced viewer, 99 turns both off, and slot 3 forces the
    // view of nation 3. When no nation is chosen, the view goes back to moving_nation.
    game.reveal_all = choice == whole_map;
    game.forced_viewer = wrap_i8(is_nation_slot(choice) ? choice : none);
    viewing_nation = is_nation_slot(choice) ? choice : game.moving_nation;
    redraw_all_map_views(viewing_nation, true);
}

void draw_tile_number(int x, int y, int number, int colour)
{
    MapWin& view = main_map_view();
    if (!view.is_tile_visible(x, y))
        return;
    const Rect tile = Rect::from_size(view.tile_to_pixel(x, y), {view.tile_w, view.tile_h});
    // The black copies go first, shifted by -1 and 2 pixels, so that the coloured number at 0 lies
    // on top with a dark edge.
    for (const auto& [shift, ink] : {std::pair<int, int>{-1, Colour::Black}, {2, Colour::Black}, {0, colour}}) {
        QXSetColor(ink);
        view.DrawStringInRectWithFont(view.name_font, std::to_string(number), tile.moved(shift, shift),
                                      TextAlign::Center);
    }
    view.CopyToScreen(view, tile, tile.top_left());
}

} // namespace qor
