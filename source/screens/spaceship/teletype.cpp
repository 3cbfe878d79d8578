/*
 * Types text one character a call, into the window and straight on to the screen, with line_,
 * column_ and cursor_ marking the place reached, so start_at can replay the loaded lines from
 * another corner.
 */
#include "screens/spaceship/teletype.h"

#include "host/graphics/palette.h"
#include "screens/fullscreen/full_screen.h"
#include "shell/window/drawing.h"

namespace qor {

void Teletype::start_at(Point corner)
{
    line_ = column_ = 0;
    margin_ = corner.x;
    cursor_ = corner;
}

void Teletype::type_character()
{
    if (is_done())
        return;
    const std::string_view line = lines_[line_];
    const std::string_view character = line.substr(column_, 1);
    // In "Mass: 5" columns 0 to 4 are red. A line with no colon is red throughout, as find then
    // returns npos.
    const bool in_heading = column_ <= line.find(':');
    const Rect cell = Rect::from_size(cursor_, {QXTextWidth(font_.handle, character), font_.height});
    draw_plain_text(window_, font_, character, cursor_, in_heading ? host::Color::Red : host::Color::Cyan);
    window_.CopyToScreen(window_, cell, cursor_);

    cursor_.x = cell.right;
    if (++column_ == line.size()) {
        ++line_;
        column_ = 0;
        cursor_ = {margin_, cell.bottom};
    }
}

void Teletype::type_the_rest()
{
    while (!is_done())
        type_character();
}

} // namespace qor
