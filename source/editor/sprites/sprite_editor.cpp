/*
 * Runs the modal sprite editor, turning mouse input into changes of a `Canvas` and showing them
 * through a `SpriteEditorView`. A press goes to the picture, a tool square or the palette,
 * whichever lies under the pointer; on the picture, the current tool decides what happens. A pen
 * press starts a stroke that mouse moves continue until the button is released. Drawing stays in
 * the canvas until Ok stores it, sets the shield's place and calls the save function. The brush
 * colours are shared by successive editors.
 */
#include "editor/sprites/sprite_editor.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "editor/editor_dialog.h"
#include "editor/sprites/sheet_import.h"
#include "editor/sprites/sprite_editor_view.h"
#include "shell/art/art_sprites.h"

#include <utility>

namespace qor {
namespace {

enum class Tool { PickColour, Pen, DottedPen, Shield };

/// Cursor resources.
enum class Cursor { Arrow = 513, Pen = 516, Dropper = 517 };

/// Kept from one picture to the next.
BrushColours brush_colours;
const OnReset reset_brush_colours{[] { brush_colours = {}; }};

/// Null for a picture that has no shield.
Point* shield_place_for(SheetKind kind)
{
    const EditWin* const editor = editor_workspace.editor;
    // Also null for a unit when no editor window is open, since the current unit's number comes
    // from there.
    return kind == SheetKind::Units && editor ? &art_sprites.shield_pos[editor->current] : nullptr;
}

class SpriteEditor final : public EditorDialog {
public:
    SpriteEditor(Sprite& sprite, std::string_view caption, SheetKind kind, SaveBack save_back);

private:
    void mouse_down(Point at, ButtonColour& button);
    void mouse_up();
    void mouse_move(Point at);

    void click_picture(Point pixel, ButtonColour& button);
    void click_square(ToolSquare square, ButtonColour& button);
    void rework_picture(ToolSquare square);
    void import_picture();

    void choose_colour(ButtonColour& button, int colour);
    void choose_pen(Tool pen);
    void set_tool(Tool tool);
    void set_cursor(Cursor cursor);
    void place_shield(Point pixel);
    void continue_stroke(Point pixel);
    void paint_brush(Point pixel);

    void on_ok();
    void paint_contents() override;

    const SaveBack save_back_;
    // Must be declared before `canvas_`, whose initialiser reads it; `view_` in turn comes after
    // the canvas it refers to.
    Point* const shield_place_;
    Canvas canvas_;
    SpriteEditorView view_{*this, canvas_, brush_colours};

    // May be a tool for a single use, such as PickColour, while `drawing_tool_` remembers the pen
    // to go back to.
    Tool current_tool_ = Tool::Pen;
    Tool drawing_tool_ = Tool::Pen; ///< The pen chosen last, to which most clicks return.
    BrushSize brush_size_ = BrushSize::Small;
    Cursor cursor_ = Cursor::Arrow;
    std::optional<int> stroke_colour_; ///< While a button is held.
    std::optional<Point> last_pixel_;  ///< Forgotten when the pointer leaves the picture.
};

SpriteEditor::SpriteEditor(Sprite& sprite, std::string_view caption, SheetKind kind, SaveBack save_back)
    : EditorDialog(editor_workspace.editor, caption, sprite_editor_size), save_back_(save_back),
      shield_place_(shield_place_for(kind)), canvas_(sprite, kind, shield_place_ ? *shield_place_ : Point{})
{
    add_bottom_row({{Label::Ok, [this] { on_ok(); }}});
    // A double click counts as a press, so the second of two quick clicks also paints.
    on_left_down = on_left_double_click = [this](Point at) { mouse_down(at - origin(), brush_colours.left); };
    on_right_down = [this](Point at) { mouse_down(at - origin(), brush_colours.right); };
    on_left_up = on_right_up = [this](Point) { mouse_up(); };
    on_mouse_move = [this](Point at) { mouse_move(at - origin()); };
}

void SpriteEditor::mouse_down(Point at, ButtonColour& button)
{
    // With the mouse captured, the release arrives even outside the window and the stroke can end.
    QXCaptureMouse(*this);
    if (const std::optional<Point> pixel = picture_pixel_at(at, canvas_.size())) {
        click_picture(*pixel, button);
    } else if (const std::optional<ToolSquare> square = tool_square_at(at)) {
        click_square(*square, button);
    } else if (const std::optional<int> colour = palette_colour_at(at)) {
        // Choosing from the palette also leaves the shield or colour-picking tool.
        set_tool(drawing_tool_);
        choose_colour(button, *colour);
    }
}

void SpriteEditor::mouse_up()
{
    QXReleaseMouse();
    stroke_colour_.reset();
}

void SpriteEditor::mouse_move(Point at)
{
    const std::optional<Point> pixel = picture_pixel_at(at, canvas_.size());
    if (!pixel) {
        set_cursor(palette_colour_at(at) ? Cursor::Dropper : Cursor::Arrow);
        // A stroke that leaves the picture and comes back must not be joined by a line between the
        // two places.
        last_pixel_.reset();
        return;
    }
    if (current_tool_ != Tool::Shield)
        set_cursor(current_tool_ == Tool::PickColour ? Cursor::Dropper : Cursor::Pen);
    if (stroke_colour_)
        continue_stroke(*pixel);
}

void SpriteEditor::click_picture(Point pixel, ButtonColour& button)
{
    switch (current_tool_) {
    case Tool::PickColour:
        choose_colour(button, canvas_.pixel(pixel));
        set_tool(drawing_tool_);
        // The pointer hasn't moved, so the cursor must be changed here instead of in `mouse_move`.
        set_cursor(Cursor::Pen);
        break;
    case Tool::Shield: place_shield(pixel); break;
    case Tool::Pen:
    case Tool::DottedPen:
        // Taken once per press, before the first pixel, so one undo takes back the whole stroke.
        canvas_.take_undo_copy();
        // Must be set before `paint_brush`, which reads it without a check. A colour held here is
        // also what makes `mouse_move` paint.
        stroke_colour_ = button.colour;
        last_pixel_ = pixel;
        paint_brush(pixel);
        break;
    }
}

void SpriteEditor::click_square(ToolSquare square, ButtonColour& button)
{
    if (square == ToolSquare::Undo) {
        canvas_.undo();
        return Repaint();
    }
    // For units this square chooses the shield tool instead of a colour. Placing the shield where
    // it already is brings it within its limits and repaints with the marker.
    if (square == ToolSquare::PreviousRight && canvas_.kind() == SheetKind::Units) {
        set_tool(Tool::Shield);
        return place_shield(canvas_.shield);
    }

    // Done before the switch so that PickColour and the pens can still set their own tool after
    // it.
    set_tool(drawing_tool_);
    switch (square) {
    case ToolSquare::SeeThrough: return choose_colour(button, Canvas::see_through);
    case ToolSquare::Pen: return choose_pen(Tool::Pen);
    case ToolSquare::DottedPen: return choose_pen(Tool::DottedPen);
    case ToolSquare::PickColour: return set_tool(Tool::PickColour);
    case ToolSquare::Clear:
    case ToolSquare::Replace:
    case ToolSquare::Exchange: return rework_picture(square);
    case ToolSquare::Import: return import_picture();
    case ToolSquare::SmallBrush: brush_size_ = BrushSize::Small; break;
    case ToolSquare::MediumBrush: brush_size_ = BrushSize::Medium; break;
    case ToolSquare::LargeBrush: brush_size_ = BrushSize::Large; break;
    // With colour 5 and previous colour 9, a left click gives colour 9 and previous colour 5, so a
    // second click changes them back.
    case ToolSquare::PreviousLeft: return choose_colour(button, brush_colours.left.previous);
    case ToolSquare::PreviousRight: return choose_colour(button, brush_colours.right.previous);
    case ToolSquare::Undo:
    case ToolSquare::Colours: break;
    }
}

void SpriteEditor::rework_picture(ToolSquare square)
{
    canvas_.take_undo_copy();
    if (square == ToolSquare::Clear)
        canvas_.clear();
    else if (square == ToolSquare::Replace)
        canvas_.replace_colour(brush_colours.right.colour, brush_colours.left.colour);
    else
        canvas_.exchange_colours(brush_colours.left.colour, brush_colours.right.colour);
    Repaint();
}

void SpriteEditor::import_picture()
{
    mouse_up(); // The button will be released over the file dialog.
    choose_import_file(*this, canvas_);
    Repaint();
}

void SpriteEditor::choose_colour(ButtonColour& button, int colour)
{
    // The old colour moves to `previous`, and the one that was there is dropped.
    button.previous = std::exchange(button.colour, colour);
    view_.show_colours();
}

void SpriteEditor::choose_pen(Tool pen)
{
    drawing_tool_ = pen;
    set_tool(pen);
}

void SpriteEditor::set_tool(Tool tool)
{
    // Ends a stroke in progress, so later moves don't paint with the new tool.
    stroke_colour_.reset();
    if (std::exchange(current_tool_, tool) == Tool::Shield)
        Repaint(); // Takes the marker away.
}

void SpriteEditor::set_cursor(Cursor cursor)
{
    if (std::exchange(cursor_, cursor) != cursor)
        QXSetCursor(*this, static_cast<int>(cursor), true);
}

void SpriteEditor::place_shield(Point pixel)
{
    // The undo copy includes the shield's place, so one undo moves the shield back.
    canvas_.take_undo_copy();
    // `right` and `bottom` lie just outside the allowed places, hence the 1 taken off.
    canvas_.shield = {clamp(pixel.x, shield_places.left, shield_places.right - 1),
                      clamp(pixel.y, shield_places.top, shield_places.bottom - 1)};
    Repaint();
}

void SpriteEditor::continue_stroke(Point pixel)
{
    // Pointer moves can skip pixels, so Pen fills in the way from the last one. DottedPen starts
    // at the pixel itself and paints only there, as does Pen when it comes back into the picture.
    const Point from = current_tool_ == Tool::Pen ? last_pixel_.value_or(pixel) : pixel;
    for (const Point passed : pen_segment(from, pixel))
        paint_brush(passed);
    last_pixel_ = pixel;
}

void SpriteEditor::paint_brush(Point pixel)
{
    for (const Rect& part : brush_shape(brush_size_, pixel)) {
        canvas_.fill(part, *stroke_colour_);
        // The change is shown directly, without a Repaint of the whole window for each pixel.
        view_.show_pixels(part, *stroke_colour_);
    }
}

void SpriteEditor::on_ok()
{
    // The sprite and the shield's place must be set before `save_back_`, because the functions
    // that write sheets read both from memory.
    canvas_.store();
    if (shield_place_)
        *shield_place_ = canvas_.shield;
    // May be null, and then the change stays in memory.
    if (save_back_)
        save_back_();
    EndModal();
    repaint_main_map_view();
}

void SpriteEditor::paint_contents()
{
    view_.paint();
    // Drawn last, so that it lies over the picture.
    if (current_tool_ == Tool::Shield)
        view_.paint_shield_marker();
}

} // namespace

void edit_sprite(Sprite& sprite, std::string_view title, SheetKind kind, SaveBack save_back)
{
    // `run` returns when the window has closed, so `sprite` must stay alive until then.
    SpriteEditor(sprite, title, kind, save_back).run();
}

} // namespace qor
