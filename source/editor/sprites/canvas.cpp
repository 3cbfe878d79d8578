/*
 * Holds one sprite's picture in a working port, where it is painted, recoloured, undone and
 * stored. `reload` reads the edited sprite and `store` writes it, so edits in between touch the
 * port alone. Colours passed to the edits go through `actual_colour`, which turns `see_through`
 * into the current background. The edits take no undo copy, so the caller must take one first.
 */
#include "editor/sprites/canvas.h"

#include "editor/sprites/sheet_cells.h"
#include "shell/window/colours.h"

#include <utility>

namespace qor {
namespace {

// No picture is expected to hold these.
constexpr int scratch_colour = 1;
constexpr int undo_key = 254;

} // namespace

std::array<Rect, 2> brush_shape(BrushSize size, Point at)
{
    // Small gives the same pixel twice, Medium crosses 3x1 with 1x3, and Large crosses 4x2 with
    // 2x4.
    const int core_width = size == BrushSize::Large ? 2 : 1;
    const int arm = size == BrushSize::Small ? 0 : 1;
    const Rect core = Rect::from_size(at, {core_width, core_width});
    return {core.inflated(arm, 0), core.inflated(0, arm)};
}

std::vector<Point> pen_segment(Point from, Point to)
{
    constexpr int steps = 256; // A position counts in this fraction of a pixel.
    std::vector<Point> passed{from};
    for (int step = 1; step < steps; ++step) {
        const Point pixel{(from.x * steps + (to.x - from.x) * step) / steps,
                          (from.y * steps + (to.y - from.y) * step) / steps};
        // Division truncates, so moving left or up reaches `to` early: from x = 3 to 0 the steps
        // give 2, 1, and 0 at step 171. Equal ends still leave one pixel, `from`.
        if (pixel == to)
            break;
        if (pixel != passed.back())
            passed.push_back(pixel);
    }
    return passed;
}

Canvas::Canvas(Sprite& edited, SheetKind kind, Point shield_place) : shield(shield_place), edited_(edited), kind_(kind)
{
    reload();
    take_undo_copy();
}

Sprite Canvas::cut()
{
    Sprite picture;
    picture.ExtractRect(work_port_, work_port_.bounds());
    background_colour_ = picture.transparent();
    return picture;
}

Sprite Canvas::whole_copy() const
{
    Sprite copy;
    // Keyed by 254 instead of the background colour, the copy keeps background pixels too, and
    // undo can paint them back over an edit.
    copy.ExtractRectKeyed(work_port_, undo_key, work_port_.bounds());
    return copy;
}

void Canvas::take_undo_copy()
{
    undo_sprite_ = whole_copy();
    undo_shield_ = shield;
}

void Canvas::undo()
{
    const ScopedScale unscaled(1, 1);
    const Sprite earlier = std::exchange(undo_sprite_, whole_copy());
    earlier.DrawSkipping254(work_port_, 0, 0);
    std::swap(shield, undo_shield_);
}

void Canvas::fill(const Rect& area, int colour)
{
    work_port_.FillColor(area, actual_colour(colour));
}

void Canvas::clear()
{
    const ScopedScale unscaled(1, 1);
    work_port_.FillClip(background_colour_);
    if (const Sprite* guide = cell_guide(kind_))
        guide->Draw(work_port_, 0, 0);
}

void Canvas::replace_colour(int from, int to)
{
    work_port_.ChangeColorInClip(actual_colour(from), actual_colour(to));
}

void Canvas::exchange_colours(int first, int second)
{
    // With colours 5 and 9: 5 becomes 1, 9 becomes 5, then 1 becomes 9. Without the detour both
    // would end up as one colour.
    replace_colour(first, scratch_colour);
    replace_colour(second, first);
    replace_colour(scratch_colour, second);
}

void Canvas::load(const Sprite& picture)
{
    const ScopedScale unscaled(1, 1);
    // Must come before `clear`, which fills with this colour.
    background_colour_ = picture.transparent();
    clear();
    picture.Draw(work_port_, 0, 0);
}

void Canvas::reload()
{
    work_port_.SetSize(edited_.width(), edited_.height());
    load(edited_);
    undo_sprite_ = whole_copy();
}

void Canvas::store()
{
    work_port_.ChangeColorInClip(Colour::AlsoTransparent, Colour::Transparent);
    edited_.ExtractRect(work_port_, work_port_.bounds());
}

} // namespace qor
