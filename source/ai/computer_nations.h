// The computer nations, ready to be plugged into the rules.
#pragma once

#include "engine/outside/computer_player.h"

namespace qor {

ComputerPlayer& computer_nations();

} // namespace qor
