// The editor of the terrains and their special resources: what they yield, what work does to them, and their pictures.
#pragma once

namespace qor {

void run_terrain_editor();

} // namespace qor
