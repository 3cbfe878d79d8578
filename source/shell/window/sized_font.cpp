/*
 * Remakes the font only for a new size; starting from size 0 also registers its disposal at host
 * stop.
 */
#include "shell/window/sized_font.h"

#include "host/host.h"

namespace qor {

const Font& SizedFont::set_size(int size)
{
    if (size == size_)
        return *this;
    if (size_ == 0) {
        host::at_stop([this] {
            Dispose();
            size_ = 0;
        });
    }
    Create(family_, size, style_);
    size_ = size;
    return *this;
}

} // namespace qor
