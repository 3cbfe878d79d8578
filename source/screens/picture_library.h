// A resource library of pictures that share one palette, for screens that quietly stay shut when their art is missing.
#pragma once

#include "klomb/drawing/ctable.h"
#include "klomb/drawing/sprite.h"
#include "qx/pc/resources.h"

#include <string>

namespace qor {

class PictureLibrary {
public:
    /// Every entry between the display's own ten at each end.
    static constexpr int all_colours = 236;

    /// Takes a media path. False when there is no such library.
    bool open(std::string path);
    /// Also takes the picture's first `colour_count` colours into `colours`.
    bool load(GRPort& port, int number, CTable& colours, int colour_count = all_colours) const;

private:
    ResourceFile file_;
};

/// A piece of a sheet, with both of the sheets' transparent indices see-through.
Sprite cut_out(const GRPort& sheet, const Rect& area);

} // namespace qor
