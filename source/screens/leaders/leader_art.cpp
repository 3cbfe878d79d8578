/*
 * Cuts one portrait from a library picture, starting one pixel in from the top left, and merges
 * just the portrait's range of colours into the shared palette.
 */
#include "screens/leaders/leader_art.h"

#include "klomb/drawing/port.h"
#include "shell/window/colours.h"

namespace qor {

bool load_leader_portrait(int portrait, Sprite& sprite, CTable& palette)
{
    GRPort picture;
    CTable colours;
    if (!load_library_picture(picture, LeaderPicture::FirstPortrait + portrait, &colours))
        return false;
    copy_colours(colours, palette, portrait_colours);
    sprite.ExtractRectKeyed(picture, Colour::AlsoTransparent, Rect::from_size({1, 1}, portrait_rect.size()));
    return true;
}

} // namespace qor
