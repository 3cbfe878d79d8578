// Short texts as saved records store them: ended by a NUL and an end-of-text mark.
#pragma once

#include "base/bytes.h"

#include <string>
#include <string_view>

namespace qor {

/// A text of at most 79 characters ended by a NUL. One more byte, the end mark of `write_zstring`, is dropped.
std::string read_zstring(ByteReader& file);
void write_zstring(std::string_view text, ByteWriter& file);

} // namespace qor
