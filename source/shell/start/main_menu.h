// The main menu, where the program waits between games.
#pragma once

namespace qor {

/// The options of the section "MAINMENU".
namespace MainMenu {
enum : int { RandomWorld, PremadeWorld, CustomWorld, Scenario, LoadGame, HallOfFame, Credits };
} // namespace MainMenu

/// **True when a game is ready to be played**, false when the player left.
bool main_menu();

} // namespace qor
