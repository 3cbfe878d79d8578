// The chain of questions that sets up a new game, and the making of its world.
#pragma once

namespace qor {

enum class WorldType { Generated, PremadeRound, PremadeFlat };

/// Of a leader, a people or a title.
inline constexpr int max_name_length = 23;

/// The map's size, or the premade map, must be in place. **True when the game is ready to be played.**
bool new_game_setup(WorldType world);

/// Greets the nation's leader and lists what the nation knows.
void show_init_popup(int nation);

} // namespace qor
