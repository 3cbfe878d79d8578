/*
 * Paints one map square as a stack of sprites, from back to front. `draw_map_tile` sets the sprite
 * scale, then either draws the unseen sprite or hands the square to a `TilePainter`, which reads
 * terrain and improvements once and paints ground, resource, roads, mine, landmarks and finally
 * the fade towards unseen neighbours. The order of the calls is the order of the layers, so moving
 * one changes what covers what. Zoom limits and `terrain_only` take layers out. Neighbouring
 * squares decide how coasts, rivers, forests, hills and roads join up.
 */
#include "shell/map/draw_tile.h"

#include "base/resettable.h"
#include "model/map/geometry.h"
#include "model/map/grassland.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/tile_metrics.h"
#include "shell/window/colours.h"

namespace qor {
namespace {

// Detail drops out as the squares shrink. Each is the smallest zoom that still shows it.
constexpr int zoom_with_detail = -3; ///< Coasts, works, roads, resources and the edge of the unknown.
constexpr int zoom_with_blending = -4;
constexpr int zoom_with_landmarks = -4;
constexpr int zoom_with_rivers = -6;

// One bit for each of sides 0 to 3: 1 + 2 + 4 + 8.
constexpr int all_four_sides = 15;

const OnReset reset_terrain_only{[] { terrain_only = false; }};

/// How a land square meets the four that share an edge with it. The masks have a bit for each, from the north-east on.
struct Surroundings {
    // Neighbours of the same terrain. It picks the forest, mountain or hill sprite, and 0 is the
    // one that joins nothing.
    int same_mask = 0;
    // Neighbours that a river flows on to, ocean included.
    int river_mask = 0;
    std::array<int, 4> blend{none, none, none, none}; ///< Rows of `blend_quarters`.
};

// A neighbour of the same terrain gets a mask bit and no blend. Forest on sides 0 and 2 of a
// forest gives 1 | 4 = 5, and only sides 1 and 3 can then be blended.
Surroundings survey_edges(int x, int y, int terrain)
{
    Surroundings around;
    for (const auto [nx, ny, side] : edge_neighbours(x, y)) {
        const int other = tile_terrain(nx, ny);
        if (other == terrain)
            around.same_mask |= 1 << side;
        else if (other < terrain_count)
            around.blend[side] = other == Terrain::Ocean ? BlendSource::Coast : other;
        if (other == Terrain::Ocean || has_river(nx, ny))
            around.river_mask |= 1 << side;
    }
    return around;
}

// One air unit is enough, whoever owns it.
bool holds_aircraft(int x, int y)
{
    for (const int unit : units_at(x, y)) {
        if (unit_domain(unit) == Domain::Air)
            return true;
    }
    return false;
}

/// Paints the layers of a square that is on the map and has been seen.
class TilePainter {
public:
    // Terrain and improvements are read here, so the square must be known to be on the map before
    // a painter is made.
    TilePainter(GRPort& port, Point at, int x, int y, int viewer, int zoom)
        : port_(port), at_(at), x_(x), y_(y), viewer_(viewer), zoom_(zoom), metrics_(zoom),
          terrain_(tile_terrain(x, y)), works_(improvements_seen_by(x, y, viewer))
    {
    }

    void paint(int radius_index) const
    {
        if (terrain_ == Terrain::Ocean)
            paint_ocean();
        else
            paint_land();
        if (detailed())
            paint_special();
        if (shows_works()) {
            paint_roads();
            // The masked flags must equal `Mine` exactly: a square that has another of the
            // `farmland_flags` as well gets no mine.
            if ((works_ & farmland_flags) == TileFlag::Mine)
                put(art_sprites.mine_sprite);
        }
        if (zoom_ >= zoom_with_landmarks)
            paint_landmarks();
        // Last, so that the fade also covers the roads and works at the square's edges.
        if (detailed() && viewer_ >= 0)
            paint_edge_of_unknown(radius_index);
    }

private:
    bool detailed() const { return zoom_ >= zoom_with_detail; }
    bool shows_works() const { return detailed() && !terrain_only; }

    void put(const Sprite& sprite, Point offset = {}) const { sprite.Draw(port_, at_.x + offset.x, at_.y + offset.y); }

    void blend(int source, int side) const
    {
        // The top-left corner of each side's quarter of the bounding box, clockwise from the
        // north-east. Side 1, the south-east, starts at half the width and half the height.
        const Point corners[] = {
            {metrics_.half_w, 0}, {metrics_.half_w, metrics_.half_h}, {0, metrics_.half_h}, {0, 0}};
        put(art_sprites.blend_quarters[source][side], corners[side]);
    }

    void paint_ocean() const
    {
        // Without detail one whole sprite does, and neither the coast nor river mouths are looked
        // up.
        if (!detailed())
            return put(art_sprites.terrain_sprites[Terrain::Ocean]);

        constexpr Point places[] = {{1, 0}, {2, 1}, {1, 2}, {0, 1}}; // In quarters of the square's size.
        const CoastQuarters coast = coast_quarters(x_, y_);
        // The coast index, 0 to 7, picks the shape and the quarter picks the piece. With quarter_w
        // 16 and quarter_h 8, the east piece goes to (32, 8).
        for (int quarter = 0; quarter < 4; ++quarter) {
            put(art_sprites.ocean_quarters[coast.coast_index[quarter]][quarter],
                {places[quarter].x * metrics_.quarter_w, places[quarter].y * metrics_.quarter_h});
        }
        // The mouth is drawn on the ocean square, over its coast. The river's own square meets it
        // through `river_mask`, which counts ocean as a river.
        for (const auto [nx, ny, side] : edge_neighbours(x_, y_)) {
            if (has_river(nx, ny))
                put(art_sprites.river_mouth_sprites[side]);
        }
    }

    void paint_land() const
    {
        // Rivers still show at zooms too small for blending. The neighbours are not read there, so
        // the river sprite is the one that reaches all four sides, forests and hills join nothing,
        // and no side is blended.
        const Surroundings around =
            zoom_ >= zoom_with_blending ? survey_edges(x_, y_, terrain_) : Surroundings{.river_mask = all_four_sides};
        if (terrain_ < terrain_count)
            put(art_sprites.terrain_sprites[terrain_]);
        // Over the ground but beneath forests, mountains and hills, whose sprites must not be
        // faded by a neighbour's terrain.
        for (int side = 0; side < 4; ++side) {
            if (around.blend[side] != none)
                blend(around.blend[side], side);
        }

        if (terrain_ == Terrain::Forest)
            put(art_sprites.forest_sprites[around.same_mask]);
        else if (terrain_ == Terrain::Mountains)
            put(art_sprites.mountain_sprites[around.same_mask]);
        else if (terrain_ == Terrain::Hills)
            put(art_sprites.hill_sprites[around.same_mask]);

        if (shows_works() && has_farmland(works_))
            put(art_sprites.farmland_sprite);
        if (zoom_ >= zoom_with_rivers && !terrain_only && has_river(x_, y_))
            put(art_sprites.river_sprites[around.river_mask]);
        // After the river, so plain irrigation lies over it, while the square's own farmland above
        // went beneath.
        if (shows_works())
            paint_irrigation();
        if (detailed() && terrain_ == Terrain::Grassland && has_grassland_shield(x_, y_))
            put(art_sprites.grassland_special_sprite);
    }

    /// A city's square carries on the fields that lie in front of it.
    TileFlags fields_before_city() const
    {
        // The flags of both squares are gathered into one set. A square counts only if it has
        // `Irrigation`, so a lone mine is not carried over. These are the actual improvements, not
        // the viewer's memory of them.
        TileFlags fields;
        for (const int direction : {Direction::SouthEast, Direction::SouthWest}) {
            const Point square = step_from(x_, y_, direction);
            if (is_on_map(square.x, square.y) && tile_has(square.x, square.y, TileFlag::Irrigation))
                fields.set(tile_improvements(square.x, square.y) & farmland_flags);
        }
        return fields;
    }

    void paint_irrigation() const
    {
        // `fields` stays empty without a city. The square's own farmland is not handled here
        // because `paint_land` has drawn it already.
        const TileFlags fields = has_city(works_) ? fields_before_city() : TileFlags{};
        if ((works_ & farmland_flags) == TileFlag::Irrigation || fields == TileFlag::Irrigation)
            put(art_sprites.irrigation_sprite);
        else if (has_farmland(fields))
            put(art_sprites.farmland_sprite);
    }

    void paint_special() const
    {
        // Resources count from 1 and 0 is none, so resource 1 uses column 0.
        if (const int special = special_resource_at(x_, y_); special != 0 && terrain_ < terrain_count)
            put(art_sprites.special_sprites[terrain_][special - 1]);
    }

    // Each link is an arm towards one neighbour, sprite 1 + direction; sprite 0 is the piece for a
    // square without links. An arm is rail only if both ends have rail, and a city counts as
    // having both road and rail. From a railroad, a neighbour in direction 2 with just a road gets
    // road sprite 3.
    void paint_roads() const
    {
        const bool city = city_owner_at(x_, y_) >= 0;
        if (!city && !works_.has(TileFlag::Road))
            return;
        const bool rail = city || works_.has(TileFlag::Railroad);

        bool any_road = false;
        std::array<bool, direction_count> rail_to{};
        for (const auto [nx, ny, direction] : neighbours(x_, y_)) {
            const TileFlags there = improvements_seen_by(nx, ny, viewer_);
            rail_to[direction] = rail && there.has_any({TileFlag::Railroad, TileFlag::City});
            if (!there.has_any({TileFlag::Road, TileFlag::City}))
                continue;
            any_road = true;
            if (!rail_to[direction])
                put(art_sprites.road_sprites[1 + direction]);
        }
        // A second pass, so that rails lie over all the roads.
        bool any_rail = false;
        for (int direction = 0; direction < direction_count; ++direction) {
            if (rail_to[direction]) {
                any_rail = true;
                put(art_sprites.railroad_sprites[1 + direction]);
            }
        }
        // A railroad whose neighbours have only roads still gets its lone rail piece on top of the
        // road arms. A city never gets a lone piece.
        if (!city && !(rail ? any_rail : any_road))
            put(rail ? art_sprites.railroad_sprites[0] : art_sprites.road_sprites[0]);
    }

    void paint_landmarks() const
    {
        // Pollution stays visible when `terrain_only` is set.
        if (works_.has(TileFlag::Pollution))
            put(art_sprites.pollution_sprite);
        if (terrain_only)
            return;
        if (hut_at(x_, y_))
            put(art_sprites.hut_sprite);

        // These pictures start half a square above the box and reach over the squares behind.
        const Point raised{0, -metrics_.half_h};
        if (has_fortress(works_))
            put(art_sprites.fortress_sprite, raised);
        if (has_airbase(works_)) {
            put(holds_aircraft(x_, y_) ? art_sprites.airbase_planes_sprite : art_sprites.airbase_sprite, raised);
            // The recolouring works on pixels already in the port, so it must follow the drawing
            // of the airbase.
            port_.ChangeColor(Rect::from_size(at_ + raised, {metrics_.unit_w, metrics_.unit_h}), Colour::OwnerMain,
                              colours_of(tile_occupant(x_, y_)).main);
        }
    }

    // Off the map counts as unknown only on a city's map. There a neighbour beyond the city's
    // reach is unknown too, even if the viewer has seen it.
    bool is_unknown_beyond(int side, int radius_index) const
    {
        const Point step = diagonal_offsets[side];
        const Point square{wrap_x(x_ + step.x), y_ + step.y};
        const bool in_city_map = radius_index >= 0;
        if (!is_on_map(square.x, square.y))
            return in_city_map;
        if (in_city_map) {
            const Point from_city = radius_offsets[radius_index] + step;
            if (real_distance_of_offset(from_city.x, from_city.y) > city_reach)
                return true;
        }
        return !tile_seen_by(square.x, square.y, viewer_);
    }

    void paint_edge_of_unknown(int radius_index) const
    {
        for (int side = 0; side < 4; ++side) {
            if (is_unknown_beyond(side, radius_index))
                blend(BlendSource::Unseen, side);
        }
    }

    GRPort& port_;
    Point at_;
    int x_;
    int y_;
    int viewer_;
    int zoom_;
    TileMetrics metrics_;
    int terrain_;
    // As the viewer knows them, which may differ from what is there now.
    TileFlags works_;
};

} // namespace

TileFlags improvements_seen_by(int x, int y, int viewer)
{
    return viewer > barbarians ? tile_memory_at(x, y, viewer) : tile_improvements(x, y);
}

void draw_map_tile(GRPort& port, Point at, int x, int y, int viewer, int zoom, int radius_index)
{
    // It must live until the last sprite is drawn.
    const SpriteZoom scale(zoom);
    // The map test comes before `tile_seen_by` and before the painter, which both look the square
    // up.
    if (radius_index >= city_radius_size || !is_on_map(x, y) || !tile_seen_by(x, y, viewer))
        art_sprites.unseen_sprite.Draw(port, at.x, at.y);
    else
        TilePainter(port, at, x, y, viewer, zoom).paint(radius_index);
}

// Even directions lie between two quarters and mark both; odd ones point straight at one quarter.
// Direction 0 sets `land_after` in quarter 0 and `land_before` in quarter 1. Direction 7 gives (7
// / 2 + 1) % 4 = 0 and sets `land_ahead` in the north quarter.
CoastQuarters coast_quarters(int x, int y)
{
    constexpr int land_before = 1;
    constexpr int land_ahead = 2;
    constexpr int land_after = 4;

    CoastQuarters coast;
    // Off the map the result is all zeros, as for open sea.
    if (!is_on_map(x, y))
        return coast;
    for (int direction = 0; direction < direction_count; ++direction) {
        const Point square = step_from(x, y, direction);
        if (is_on_map(square.x, square.y) && is_ocean(square.x, square.y))
            continue;
        ++coast.land_count;
        const int next_quarter = (direction / 2 + 1) % 4;
        if (direction % 2 == 1) {
            coast.coast_index[next_quarter] |= land_ahead;
        } else {
            coast.coast_index[direction / 2] |= land_after;
            coast.coast_index[next_quarter] |= land_before;
        }
    }
    return coast;
}

} // namespace qor
