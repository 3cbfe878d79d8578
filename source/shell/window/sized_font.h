// A font that follows a zoom or a window's size, and is remade only when that asks for another height.
#pragma once

#include "klomb/font.h"

namespace qor {

/// For objects that last as long as the program: the font is given up when the host stops.
class SizedFont : public Font {
public:
    explicit SizedFont(int family, int style = FontStyle::Plain) : family_(family), style_(style) {}

    const Font& set_size(int size);

private:
    int family_;
    int style_;
    int size_ = 0;
};

} // namespace qor
