// The art that is prepared once for a run: the table of greys, and the tile behind the high council.
#pragma once

namespace qor {

class CTable;
class GRPort;

void load_startup_art();
void release_startup_art();

/// The council's backdrop tile, 64 x 32, and the colours it came with.
GRPort& art_tile();
CTable& art_palette();

} // namespace qor
