// Pictures from resource libraries, for screens that quietly stay shut when their art is missing.
#pragma once

#include "klomb/drawing/ctable.h"
#include "klomb/drawing/sprite.h"
#include "qx/pc/resources.h"
#include "shell/window/colours.h"

#include <string_view>

namespace qor {

/// A run of palette entries.
struct ColourRange {
    int first = 0;
    int count = 0;
};

/// The greys of frames and texts.
inline constexpr ColourRange interface_colours{Colour::Black, Colour::grey_count};
/// Every entry between the display's own ten at each end.
inline constexpr ColourRange all_picture_colours{Colour::first_picture_colour, Colour::picture_colour_count};

/// False when there is no such library.
bool open_picture_library(ResourceFile& library, std::string_view media_path);

/// Loads a picture of any open library, and `range` of its colours into `palette` if there is one. False, without a
/// report, when there is no such picture.
bool load_library_picture(GRPort& port, int number, CTable* palette, ColourRange range = all_picture_colours);

void copy_colours(const CTable& from, CTable& to, ColourRange range);

/// A piece of a sheet, with both of the sheets' transparent indices see-through.
Sprite cut_out(const GRPort& sheet, const Rect& area);

} // namespace qor
