// The sprite editor's layout, and how its parts are drawn. Every place counts from the corner of the client area.
#pragma once

#include "editor/sprites/canvas.h"
#include "shell/window/colours.h"

#include <optional>

namespace qor {

class QorWin;

inline constexpr Size sprite_editor_size{402, 334};
/// The pixels of a unit's picture at which its shield may hang.
inline constexpr Rect shield_places{5, 0, 48, 15};

/// Row by row, three to a row.
enum class ToolSquare {
    SeeThrough,
    Pen,
    DottedPen,
    Undo,
    PickColour,
    Clear,
    Replace,
    Exchange,
    Import,
    SmallBrush,
    MediumBrush,
    LargeBrush,
    PreviousLeft,
    Colours,
    PreviousRight, ///< For a unit, the shield tool instead.
};

struct ButtonColour {
    int colour = Canvas::see_through;
    int previous = Canvas::see_through;
};

/// What each mouse button paints in.
struct BrushColours {
    ButtonColour left{Colour::White};
    ButtonColour right{Colour::Black};
};

// What lies under a point.
std::optional<ToolSquare> tool_square_at(Point at);
std::optional<int> palette_colour_at(Point at);
std::optional<Point> picture_pixel_at(Point at, Size picture);

/// Draws into the window's port. The `show_` routines also bring their part to the screen.
class SpriteEditorView {
public:
    SpriteEditorView(QorWin& window, Canvas& canvas, const BrushColours& colours)
        : window_(window), canvas_(canvas), colours_(colours)
    {
    }

    void paint();
    void paint_shield_marker();
    /// The marks in the palette, and the indicators.
    void show_colours();
    void show_pixels(const Rect& pixels, int colour);

private:
    Rect in_window(const Rect& area) const;
    /// Where pixels of the picture are shown in the window.
    Rect enlarged(const Rect& pixels) const;
    Rect picture_area() const { return enlarged(Rect::from_size(canvas_.size())); }

    void paint_swatch(const Rect& area, int colour);
    void paint_picture();
    void paint_tools();
    void paint_colours();

    QorWin& window_;
    Canvas& canvas_;
    const BrushColours& colours_;
};

} // namespace qor
