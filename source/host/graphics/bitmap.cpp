#include "host/graphics/bitmap.h"

namespace qor::host {

Bitmap::Bitmap(Size size, Pixel color)
    : size_(size.empty() ? Size{} : size),
      pixels_(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), color)
{
}

} // namespace qor::host
