/*
 * Makes the map of a new game while a progress popup is up. A random world is seeded, allocated
 * and passed through the shaping stages, each working on what the one before left; a premade map
 * skips all that. Both kinds then go through the same finishing pass, which numbers the bodies,
 * surveys the map and lays the polar ice.
 */
#include "engine/world/world_generator.h"

#include "base/resettable.h"
#include "engine/outside/outside.h"
#include "engine/world/map_survey.h"
#include "engine/world/world_shaping.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/text/labels.h"

namespace qor {

WorldParams world_params;

namespace {

const OnReset reset_params{[] { world_params = {}; }};

Question progress_popup()
{
    Question popup;
    popup.title = label_text(Label::GameTitle);
    popup.width = 256;
    popup.position = Point{-8, -8};
    popup.add_text_line("^").add_text_line("^^" + label_text(Label::ShapingWorld)).add_text_line("^");
    return popup;
}

// Takes a copy, so the doubling for a flat world leaves `world_params` as the player set it.
void shape_random_world(WorldParams params)
{
    reset_start_positions();
    choose_map_seed(message_loop().ticks());
    if (is_flat_world()) {
        params.climate *= 2;
        params.temperature *= 2;
    }
    world_map.flat = (game.rule_flags & RuleFlag::FlatWorld).bits();
    // Must come before raise_land, which sizes its heights by the number of tiles.
    allocate_map();

    lay_base_terrain(params, raise_land(params));
    spread_moisture(params);
    erode(params);
    generate_rivers(params);
}

/// Land that reaches a pole is carried through to the edge before the bodies are numbered.
void freeze_polar_coasts()
{
    const int bottom = world_map.height - 1;
    for (int x = 0; x < world_map.width; x += 2) {
        if (!is_ocean(x + 1, 1))
            reset_tile_terrain(x, 0, Terrain::Arctic);
        if (!is_ocean(x, bottom - 1))
            reset_tile_terrain(x, bottom, Terrain::Arctic);
    }
}

// Overwrites both edge rows whatever lay there. Each tundra round draws one square in each of four
// rows, so a width of 80 gives 40 draws, some of which may hit the same square.
void lay_ice_caps(bool with_tundra)
{
    const int bottom = world_map.height - 1;
    for (int x = 0; x < world_map.width; x += 2) {
        reset_tile_terrain(x, 0, Terrain::Arctic);
        reset_tile_terrain(x, bottom, Terrain::Arctic);
    }
    for (int patch = 0; with_tundra && patch < world_map.width / 8; ++patch) {
        for (const int y : {0, 1, bottom, bottom - 1})
            reset_tile_terrain(2 * roll(world_map.width / 2) + (y & 1), y, Terrain::Tundra);
    }
}

bool land_in_reach(int x, int y)
{
    for (const NearSquare square : city_surroundings(x, y)) {
        if (!is_ocean(square.x, square.y))
            return true;
    }
    return false;
}

void finish_world(bool premade)
{
    if (!is_flat_world())
        freeze_polar_coasts();
    // Numbered before the ice caps are laid: a full row of polar land would otherwise join all
    // continents touching it into one body.
    number_land_bodies();
    build_connectivity_planes();
    compute_site_values();
    if (!is_flat_world())
        lay_ice_caps(!premade);

    // Runs after the ice caps, whose land counts in land_in_reach.
    for (const auto [x, y] : all_squares()) {
        tile_at(x, y).improvements = {};
        // No city could ever work a resource this far out.
        if (is_ocean(x, y) && !has_river(x, y) && special_resource_at(x, y) != 0 && !land_in_reach(x, y))
            set_special_suppressed(x, y, true);
    }
}

} // namespace

void generate_world(bool premade)
{
    dialogs().begin_progress(progress_popup());
    message_loop().pump_paint();
    if (!premade)
        shape_random_world(world_params);
    finish_world(premade);
    message_loop().pump_paint();
    dialogs().end_progress();
}

} // namespace qor
