/*
 * Draws the sprite editor into its window's port and turns mouse points back into tools, palette
 * colours and picture pixels. Drawing and hit-testing share the same layout constants, so a click
 * lands on what is shown. `paint` redraws picture, tools and colours but not the shield marker,
 * which the caller has to paint afterwards, over the picture. The window, canvas and brush colours
 * are held by reference and must outlive the view.
 */
#include "editor/sprites/sprite_editor_view.h"

#include "editor/edit_win.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

namespace qor {
namespace {

constexpr Point picture_corner{16, 16};
constexpr int zoom = 4;

constexpr Point tools_corner{286, 20};
constexpr int tool_size = 32;
constexpr Size tool_step{36, 38};
constexpr int tool_columns = 3;
// Must match the number of values in `ToolSquare`, since loops cast every index below it to that
// type.
constexpr int tool_count = 15;
constexpr int left_colour_inset = 8;

/// Swatches with their surrounds.
constexpr Rect palette_area{9, 223, 392, 294};
constexpr int swatch_step = 12;
constexpr int swatches_per_row = 32;

constexpr int shield_limit_colour = 106;
constexpr int shield_cross_arm = 2;

// Column and row come from the enum's value: `Import` is 8, so column 2 and row 2, with its corner
// at (286 + 72, 20 + 76).
Rect square_rect(ToolSquare square)
{
    const int index = static_cast<int>(square);
    return Rect::from_size(tools_corner +
                               Point{index % tool_columns * tool_step.width, index / tool_columns * tool_step.height},
                           {tool_size, tool_size});
}

} // namespace

std::optional<ToolSquare> tool_square_at(Point at)
{
    for (int index = 0; index < tool_count; ++index) {
        const auto square = static_cast<ToolSquare>(index);
        // The pixels just right of a square and just below it still count.
        if (Rect::from_size(square_rect(square).top_left(), {tool_size + 1, tool_size + 1}).contains(at))
            return square;
    }
    return std::nullopt;
}

std::optional<int> palette_colour_at(Point at)
{
    if (!palette_area.contains(at))
        return std::nullopt;
    // The area is 383 pixels wide, so the column stays at 31 or below. The point (45, 240) lies
    // (36, 17) inside: row 1, column 3, which is 35 past the first picture colour.
    const Point within = at - palette_area.top_left();
    return Colour::first_picture_colour + within.y / swatch_step * swatches_per_row + within.x / swatch_step;
}

std::optional<Point> picture_pixel_at(Point at, Size picture)
{
    const Point within = at - picture_corner;
    // Tested before dividing, because integer division rounds towards zero: a point one pixel left
    // of the picture would otherwise give -1 / 4 = 0 and count as column 0.
    if (!Rect::from_size({picture.width * zoom, picture.height * zoom}).contains(within))
        return std::nullopt;
    return Point{within.x / zoom, within.y / zoom};
}

Rect SpriteEditorView::in_window(const Rect& area) const
{
    return area.moved(window_.client_rect.top_left());
}

Rect SpriteEditorView::enlarged(const Rect& pixels) const
{
    // The edges are scaled rather than the size, so pixel (3, 1) with edges 3, 1, 4, 2 covers 28,
    // 20, 32, 24 before the move into the window.
    return in_window(
        Rect{pixels.left * zoom, pixels.top * zoom, pixels.right * zoom, pixels.bottom * zoom}.moved(picture_corner));
}

void SpriteEditorView::paint()
{
    // The tools must come before the colours, which paint over the icons of the indicator squares.
    paint_picture();
    paint_tools();
    paint_colours();
}

void SpriteEditorView::paint_swatch(const Rect& area, int colour)
{
    fill_rect(window_, in_window(area), canvas_.actual_colour(colour));
    draw_outline(window_, in_window(area), Colour::Black);
}

void SpriteEditorView::paint_picture()
{
    const Sprite picture = canvas_.cut();
    const Rect area = picture_area();
    // `DrawKeyed` leaves out the see-through pixels, so the background has to be there first.
    fill_rect(window_, area, canvas_.background_colour());
    const ScopedScale zoomed(zoom, 1);
    picture.DrawKeyed(window_, Canvas::see_through, area.left, area.top);
    draw_editor_frame(window_, area);
}

void SpriteEditorView::paint_tools()
{
    const ScopedScale unscaled(1, 1);
    paint_swatch(square_rect(ToolSquare::SeeThrough), Canvas::see_through);
    // Starts at 1 because square 0 is the see-through swatch and has no icon.
    for (int index = 1; index < tool_count; ++index) {
        const Rect square = in_window(square_rect(static_cast<ToolSquare>(index)));
        fill_rect(window_, square, Colour::White);
        art_sprites.editor_icons[index].Draw(window_, square.left, square.top);
        draw_outline(window_, square, Colour::Black);
    }
}

void SpriteEditorView::paint_colours()
{
    for (int index = 0; index < Colour::sheet_colour_count; ++index) {
        const int colour = Colour::first_picture_colour + index;
        const Point offset{index % swatches_per_row * swatch_step, index / swatches_per_row * swatch_step};
        const Rect surround = Rect::from_size(palette_area.top_left() + offset, {swatch_step, swatch_step});
        const bool in_use = colour == colours_.left.colour || colour == colours_.right.colour;
        // Unused surrounds are drawn too: `show_colours` repaints nothing beneath them, so this is
        // what wipes the mark from a colour no longer in use.
        draw_outline(window_, in_window(surround), in_use ? Colour::White : Colour::Background);
        paint_swatch(surround.inflated(-1, -1), colour);
    }

    const Rect both = square_rect(ToolSquare::Colours);
    paint_swatch(square_rect(ToolSquare::PreviousLeft), colours_.left.previous);
    paint_swatch(both, colours_.right.colour);
    // The left colour sits as a 16 by 16 square in the middle of the right colour's 32 by 32.
    paint_swatch(both.inflated(-left_colour_inset, -left_colour_inset), colours_.left.colour);
    // For a unit this square keeps the icon from `paint_tools`, as it is the shield tool there.
    if (canvas_.kind() != SheetKind::Units)
        paint_swatch(square_rect(ToolSquare::PreviousRight), colours_.right.previous);
}

void SpriteEditorView::paint_shield_marker()
{
    const ScopedClip clip(window_, picture_area());
    // The fence lies one pixel outside the allowed places, at 4 to 49 across and down to 16. It
    // has no top side, because the places begin at the picture's top edge.
    const Rect fence = shield_places.inflated(1, 1);
    for (const Rect& side : {Rect{fence.left, 0, shield_places.left, fence.bottom},
                             Rect{fence.left, shield_places.bottom, fence.right, fence.bottom},
                             Rect{shield_places.right, 0, fence.right, fence.bottom}})
        fill_rect(window_, enlarged(side), shield_limit_colour);

    const Rect centre = Rect::from_size(canvas_.shield, {1, 1});
    const std::array bars{enlarged(centre.inflated(shield_cross_arm, 0)),
                          enlarged(centre.inflated(0, shield_cross_arm))};
    // Both black bars go down before either white one, so that the two join into one white cross
    // with a black rim instead of one bar's rim cutting through the other.
    for (const Rect& bar : bars)
        fill_rect(window_, bar, Colour::Black);
    for (const Rect& bar : bars)
        fill_rect(window_, bar.inflated(-1, -1), Colour::White);
}

void SpriteEditorView::show_colours()
{
    paint_colours();
    window_.CopyToScreen(window_, window_.client_rect, window_.client_rect.top_left());
}

void SpriteEditorView::show_pixels(const Rect& pixels, int colour)
{
    // A brush near the edge may reach past the picture; the cut keeps it off the frame and the
    // tools. The canvas itself is not changed here.
    const Rect area = enlarged(pixels).intersected(picture_area());
    fill_rect(window_, area, canvas_.actual_colour(colour));
    window_.CopyToScreen(window_, area, area.top_left());
}

} // namespace qor
