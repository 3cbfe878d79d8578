// The picture in the sprite editor, and what can be done to it, apart from any window.
//
// A colour given to it may be `see_through`, which stands for the picture's background colour.
#pragma once

#include "editor/sprites/sprite_editor.h"
#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite.h"

#include <array>
#include <vector>

namespace qor {

enum class BrushSize { Small, Medium, Large };

/// A brush is two rectangles that cross.
std::array<Rect, 2> brush_shape(BrushSize size, Point at);

/// The pixels that a pen passes on its way. It stops short of `to`, where the next segment begins.
std::vector<Point> pen_segment(Point from, Point to);

class Canvas {
public:
    static constexpr int see_through = 0;

    /// `shield_place` matters only for a unit.
    Canvas(Sprite& edited, SheetKind kind, Point shield_place);

    SheetKind kind() const { return kind_; }
    Size size() const { return work_port_.size(); }
    int pixel(Point at) const { return work_port_.GetPixel(at.x, at.y); }
    int background_colour() const { return background_colour_; }
    int actual_colour(int colour) const { return colour == see_through ? background_colour_ : colour; }

    /// The picture as it stands. The colour of its top-left pixel is the background from now on.
    Sprite cut();

    void take_undo_copy();
    /// Exchanges the picture and the shield's place with their undo copies, so a second undo brings the edit back.
    void undo();

    // None of these takes an undo copy.

    void fill(const Rect& area, int colour);
    /// Leaves the background and the guide.
    void clear();
    void replace_colour(int from, int to);
    void exchange_colours(int first, int second);
    /// Starts afresh from a picture of the same size.
    void load(const Sprite& picture);

    /// Starts afresh from the edited sprite, with nothing to undo.
    void reload();
    /// Replaces the edited sprite.
    void store();

    Point shield;

private:
    Sprite whole_copy() const;

    Sprite& edited_;
    const SheetKind kind_;
    GRPort work_port_;
    int background_colour_ = 0;
    Sprite undo_sprite_;
    Point undo_shield_;
};

} // namespace qor
