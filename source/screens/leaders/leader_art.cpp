#include "screens/leaders/leader_art.h"

#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite.h"
#include "qx/pc/resources.h"
#include "shell/media/media_paths.h"
#include "shell/window/colours.h"

namespace qor {

bool open_leader_library(ResourceFile& library)
{
    std::string path = "qor2\\mk.dll";
    return resolve_media_path(path) && library.Open(path);
}

void copy_colours(const CTable& from, CTable& to, ColourRange range)
{
    to.SetRGB(range.first, range.count, from.GetRGB(range.first, range.count));
}

bool load_leader_portrait(int portrait, Sprite& sprite, CTable& palette)
{
    GRPort picture;
    CTable colours;
    if (!picture.LoadGIFResource(LeaderPicture::FirstPortrait + portrait, all_picture_colours.first,
                                 all_picture_colours.count, &colours))
        return false;
    copy_colours(colours, palette, portrait_colours);
    sprite.ExtractRectKeyed(picture, Colour::AlsoTransparent, Rect::from_size({1, 1}, portrait_rect.size()));
    return true;
}

} // namespace qor
