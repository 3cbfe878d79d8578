// How far a nation's spaceship has come.
#pragma once

namespace qor {

void reset_spaceship(int nation);
bool spaceship_started(int nation);
bool spaceship_launched(int nation);
bool spaceship_arrived(int nation);

} // namespace qor
