#include "screens/picture_library.h"

#include "klomb/drawing/port.h"
#include "klomb/pictures/resource_tags.h"
#include "shell/media/media_paths.h"
#include "shell/window/colours.h"

namespace qor {

bool PictureLibrary::open(std::string path)
{
    return resolve_media_path(path) && file_.Open(path);
}

bool PictureLibrary::load(GRPort& port, int number, CTable& colours, int colour_count) const
{
    // The loader would raise the fatal report for a missing picture.
    return file_.IsOpen() && LoadedResource(ResourceTag::Gif, number).Found() &&
           port.LoadGIFResource(number, Colour::first_picture_colour, colour_count, &colours);
}

Sprite cut_out(const GRPort& sheet, const Rect& area)
{
    Sprite sprite;
    sprite.ExtractRectKeyed(sheet, Colour::AlsoTransparent, area);
    sprite.ChangeColor(Colour::Transparent, Colour::AlsoTransparent);
    return sprite;
}

} // namespace qor
