// The shell as the rules see it: the real forms of the interfaces of engine/outside/.
#pragma once

#include "engine/outside/dialogs.h"
#include "engine/outside/map_display.h"
#include "engine/outside/message_loop.h"
#include "engine/outside/sounds.h"

#include <memory>

namespace qor {

std::unique_ptr<Dialogs> make_dialogs();
std::unique_ptr<MapDisplay> make_map_display();
std::unique_ptr<MessageLoop> make_message_loop();
std::unique_ptr<Sounds> make_sounds();

} // namespace qor
