/*
 * Reads a sheet into a port, choosing the decoder by extension, and reports a failure as false.
 */
#include "editor/sprites/sheet_file.h"

#include "base/files.h"
#include "base/strings.h"
#include "klomb/pictures/pictures.h"
#include "shell/art/bmp_file.h"
#include "shell/window/colours.h"

namespace qor {

bool read_sheet_file(GRPort& port, std::string_view path, CTable* palette)
{
    const PictureColors colours{Colour::first_picture_colour, Colour::sheet_colour_count, palette};
    if (ends_with_ignoring_case(path, ".BMP"))
        return read_bmp_file(port, path, colours.first, colours.count, palette);
    // Whatever is not named BMP is tried as GIF, so callers that want other extensions refused ask
    // `has_sheet_extension` first.
    const std::optional<Bytes> contents = read_file(path);
    return contents && decode_gif(port, *contents, colours) == PictureResult::Loaded;
}

bool has_sheet_extension(std::string_view path)
{
    return ends_with_ignoring_case(path, ".BMP") || ends_with_ignoring_case(path, ".GIF");
}

} // namespace qor
