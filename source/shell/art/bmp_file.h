// Art sheets as BMP files: 640 x 480, in 256 colours.
#pragma once

#include <string_view>

namespace qor {

class CTable;
class GRPort;

/// Resizes the port and fills it, adding `first` to every pixel; a palette gets `count` colours from `first` on.
/// False, silently, when the file cannot be opened, and after an error box when it is faulty.
bool read_bmp_file(GRPort& port, std::string_view file_name, int first, int count, CTable* palette);
bool write_bmp_file(const GRPort& port, std::string_view file_name, int first, int count, const CTable* palette);

} // namespace qor
