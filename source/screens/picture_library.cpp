/*
 * Opens picture libraries and takes pictures, colours and cut-out sprites from them. A library is
 * opened first, then a picture is loaded into a port, and sprites are cut from that port. The
 * first two steps answer false when they fail.
 */
#include "screens/picture_library.h"

#include "klomb/drawing/port.h"
#include "klomb/pictures/resource_tags.h"
#include "shell/media/media_paths.h"
#include "shell/window/colours.h"

namespace qor {

bool open_picture_library(ResourceFile& library, std::string_view media_path)
{
    std::string path(media_path);
    return resolve_media_path(path) && library.Open(path);
}

bool load_library_picture(GRPort& port, int number, CTable* palette, ColourRange range)
{
    // The loader would raise the fatal report for a missing picture.
    return LoadedResource(ResourceTag::Gif, number).Found() &&
           port.LoadGIFResource(number, range.first, range.count, palette);
}

void copy_colours(const CTable& from, CTable& to, ColourRange range)
{
    to.SetRGB(range.first, range.count, from.GetRGB(range.first, range.count));
}

Sprite cut_out(const GRPort& sheet, const Rect& area)
{
    Sprite sprite;
    sprite.ExtractRectKeyed(sheet, Colour::AlsoTransparent, area);
    // The sprite is keyed on one index, so the sheet's other transparent index is folded into it.
    sprite.ChangeColor(Colour::Transparent, Colour::AlsoTransparent);
    return sprite;
}

} // namespace qor
