// Reading a sheet for the editors, where a faulty file must not end the program and lose the designer's work.
#pragma once

#include <string_view>

namespace qor {

class CTable;
class GRPort;

/// As BMP or GIF, by the extension. The colours go into `palette`, if there is one.
bool read_sheet_file(GRPort& port, std::string_view path, CTable* palette);

bool has_sheet_extension(std::string_view path);

} // namespace qor
