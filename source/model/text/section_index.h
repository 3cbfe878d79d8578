// Remembers where the sections of the popup text file start, so that a look-up need not scan it. The index only saves
// time: a section is found with or without it.
#pragma once

#include <string_view>

namespace qor {

inline constexpr int game_text_index_size = 8192;

/// Indexes the headers of `base`.TXT (whatever the language; the scenario's copy if there is one) until `pool_size`
/// bytes are used. False when there is no such file.
bool index_text_file(std::string_view base, int pool_size = game_text_index_size);
void drop_text_index();

/// The offset of the line `header` ("@KEY") in `file_name` ("GAME.TXT"); -1 when the index does not know it.
int find_indexed_section(std::string_view file_name, std::string_view header);

/// Whether the index was built from just these contents. Two folders can hold different files of one name.
bool is_indexed_text(std::string_view contents);

} // namespace qor
