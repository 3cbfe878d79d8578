// Everything above the rules that they call. The program plugs in the real ones, a test only what it watches.
#pragma once

#include "engine/outside/computer_player.h"
#include "engine/outside/dialogs.h"
#include "engine/outside/map_display.h"
#include "engine/outside/message_loop.h"
#include "engine/outside/screens.h"
#include "engine/outside/sounds.h"

namespace qor {

/// A null member stands for that interface's defaults.
struct Outside {
    Dialogs* dialogs = nullptr;
    MapDisplay* map_display = nullptr;
    Screens* screens = nullptr;
    Sounds* sounds = nullptr;
    MessageLoop* message_loop = nullptr;
    ComputerPlayer* computer_player = nullptr;
};

/// The objects must stay alive while they are plugged in.
extern Outside outside;

} // namespace qor
