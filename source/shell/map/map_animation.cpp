/*
 * Plays unit moves, explosions and the nuclear blast over map windows that are already painted. A
 * `Stage` copies the map beneath the moving part; each frame is drawn into the view's port, shown
 * on the screen, and then wiped from the port alone, so the screen keeps it until something is
 * shown over it. `FrameClock` spaces the frames. Moves and explosions run in step in all open
 * views that show the squares, while the blast plays in the main view only.
 */
#include "shell/map/map_animation.h"

#include "engine/outside/message_loop.h"
#include "host/clock.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "qx/pc/pump.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/placed_window.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int slide_ms = 256;

constexpr Size explosion_size{32, 32};
constexpr int explosion_frame_ms = 64;
constexpr int ticks_after_explosion = 10;

constexpr Size blast_size{91, 72};
constexpr int blast_frame_ms = 100;

/// Spaces frames evenly, however long each took to draw.
class FrameClock {
public:
    // The time is measured from the end of the last wait, so time spent drawing counts towards it.
    // Media is pumped at least once even when the frame is already late.
    void wait(int duration_ms)
    {
        do
            QXPumpMedia();
        while (host::milliseconds() - last_frame_ < duration_ms);
        last_frame_ = host::milliseconds();
    }

private:
    std::int64_t last_frame_ = host::milliseconds();
};

/// The part of a view on which something moves, with a copy of the map beneath it.
class Stage {
public:
    // The map in the port must be up to date and free of the moving piece, since this copy is what
    // `restore` puts back. The view is kept by pointer and must outlive the stage.
    Stage(MapWin& view, const Rect& box) : view_(&view), box_(box), background_(box.width(), box.height())
    {
        blit_clipped(view, background_, box.top_left(), view.client_rect.top_left(), {}, {}, box.size());
    }

    MapWin& view() const { return *view_; }

    void play_frame(const Sprite& frame) const
    {
        const SpriteZoom scale(view_->zoom());
        frame.Draw(*view_, box_.left, box_.top);
        show(box_);
    }

    // Cut to the box, the only part that has a background copy, and to the window's client area.
    void show(const Rect& rect) const { show_rect(*view_, rect.intersected(box_).intersected(view_->client_rect)); }
    void show_all() const { show(box_); }

    /// In the port only.
    void restore() const
    {
        blit_clipped(background_, *view_, {}, {}, box_.top_left(), view_->client_rect.top_left(), box_.size());
    }

private:
    MapWin* view_;
    Rect box_;
    GRPort background_;
};

// The size follows the view's zoom and is centred on the square. A 32 by 32 picture on a square of
// 64 by 32 starts 16 pixels in from the left and level with the top.
Stage stage_on_square(MapWin& view, int x, int y, Size size)
{
    size = {zoomed(size.width, view.zoom()), zoomed(size.height, view.zoom())};
    const Point corner = view.tile_to_pixel(x, y) + Point{view.half_w - size.width / 2, view.half_h - size.height / 2};
    return {view, Rect::from_size(corner, size)};
}

struct SlidePace {
    int stride = 0; ///< Pixels a step for each column crossed, in the first view.
    int steps = 0;
    int delay_ms = 0;
};

// With tile_h 32 and a stride of 2, the slide takes 32 / 2 + 1 = 17 steps of 256 / 17 = 15 ms.
SlidePace slide_pace(const MapWin& view, int unit)
{
    int stride = std::max((2 * (view.zoom() + zoom_unit) + 4) / zoom_unit, 1);
    if (stride == 3)
        stride = 4;
    // Worked out before the stride is doubled: a human player's aircraft takes 9 steps instead of
    // 17 at the same delay, and so flies about twice as fast.
    const int delay_ms = slide_ms / (view.tile_h / stride + 1);
    if (unit_domain(unit) == Domain::Air && is_human(units[unit].owner))
        stride *= 2;
    return {stride, std::max(view.tile_h / stride + 1, 1), delay_ms};
}

struct Slide {
    Stage stage;
    Rect start; ///< The unit's cell.
    int stride = 0;
};

/// Both ends are measured from a square that the view shows: the other may lie across the world's seam.
Slide plan_slide(MapWin& view, Point from, int direction, int stride)
{
    const Point travel{direction_offsets[direction].x * view.half_w, direction_offsets[direction].y * view.half_h};
    const Point to = step_from(from.x, from.y, direction);
    // When only the destination is visible, the start is found by going back from it.
    const Point corner = view.is_tile_visible(from.x, from.y) ? view.picture_position(from.x, from.y)
                                                              : view.picture_position(to.x, to.y) - travel;
    // The stage spans both ends of the move, so one background copy serves all the steps.
    const Rect start = Rect::from_size(corner, {view.unit_w, view.unit_h});
    return {Stage(view, start.united(start.moved(travel))), start, stride};
}

void play_step(const Slide& slide, int unit, int direction, int step)
{
    MapWin& view = slide.stage.view();
    const int distance = step * slide.stride;
    // Rows are half as far apart as columns, hence the halved y. Step 16 at a stride of 2 is 32
    // pixels: an offset of (1, -1) moves the cell 32 to the right and 16 up.
    const Rect cell =
        slide.start.moved(distance * direction_offsets[direction].x, distance * direction_offsets[direction].y / 2);
    {
        // Keeps the drawing inside the unit's cell and off the window's frame.
        const ScopedClip clip(view, cell.intersected(view.client_rect));
        draw_unit(view, unit, {UnitDrawFlag::StackShield, UnitDrawFlag::HealthBar}, cell.left, cell.top, view.zoom());
    }
    // With enough around it to wipe the step before.
    slide.stage.show(cell.inflated(2 * slide.stride, 2 * slide.stride));
    // The screen still shows the unit, which avoids a flicker between steps.
    slide.stage.restore();
}

} // namespace

void blit_clipped(const GRPort& source, GRPort& destination, Point from, Point source_origin, Point to,
                  Point destination_origin, Size size)
{
    // How much to skip at the left and top so that neither side starts before its origin. With
    // `to.x` at -5 and an origin of 0, the copy starts 5 further in on both sides and is 5
    // narrower.
    const Point cut{std::max({source_origin.x - from.x, destination_origin.x - to.x, 0}),
                    std::max({source_origin.y - from.y, destination_origin.y - to.y, 0})};
    const Size left{size.width - cut.x, size.height - cut.y};
    if (!left.empty())
        blit_rect(source, destination, from.x + cut.x, from.y + cut.y, to + cut, left.width, left.height);
}

void animate_unit_move(int unit, int x, int y, int direction)
{
    const Point to = step_from(x, y, direction);
    // Both squares are redrawn before the stages copy them as background.
    redraw_map_area(x, y, 0, viewing_nation, false);
    redraw_map_area(to.x, to.y, 0, viewing_nation, false);

    std::vector<MapWin*> showing;
    for (MapWin* view : open_views())
        if (view->is_tile_visible(x, y) || view->is_tile_visible(to.x, to.y))
            showing.push_back(view);
    if (showing.empty())
        return;
    // The first view sets the pace; the others cover their own squares in as many steps.
    const SlidePace pace = slide_pace(*showing.front(), unit);
    std::vector<Slide> slides;
    for (MapWin* view : showing)
        slides.push_back(
            plan_slide(*view, {x, y}, direction, view == showing.front() ? pace.stride : view->tile_h / pace.steps));

    FrameClock clock;
    for (int step = 0; step < pace.steps; ++step) {
        // All views draw the step before the single wait, so they move together.
        for (const Slide& slide : slides)
            play_step(slide, unit, direction, step);
        // Without move animation the steps are still drawn, just without delays. The last step
        // needs no wait, as nothing follows it.
        if (step < pace.steps - 1 && !option_on(GameOption::NoMoveAnimation))
            clock.wait(pace.delay_ms);
    }
}

// Returns false, without any delay, when no open view shows the square.
bool animate_explosion(int x, int y)
{
    std::vector<Stage> stages;
    for (MapWin* view : open_views()) {
        if (view->is_tile_visible(x, y))
            stages.push_back(stage_on_square(*view, x, y, explosion_size));
    }
    if (stages.empty())
        return false;

    FrameClock clock;
    for (const Sprite& frame : art_sprites.explosion_sprites) {
        for (const Stage& stage : stages)
            stage.play_frame(frame);
        // Between showing and restoring, one wait serves all the stages.
        clock.wait(explosion_frame_ms);
        for (const Stage& stage : stages)
            stage.restore();
    }
    message_loop().wait_ticks(ticks_after_explosion);
    return true;
}

void animate_nuclear_blast(int x, int y)
{
    FrameClock clock;
    const Stage stage = stage_on_square(main_map_view(), x, y, blast_size);
    for (const Sprite& frame : art_sprites.nuclear_blast_frames) {
        stage.play_frame(frame);
        clock.wait(blast_frame_ms);
        stage.restore();
    }
    // The last `restore` touched only the port, so the final frame has to be cleared from the
    // screen here.
    stage.show_all();
}

} // namespace qor
