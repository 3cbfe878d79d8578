// Hands SDL's keyboard events to the host, as keys and as Windows-1252 characters.
#pragma once

#include <SDL_events.h>

namespace qor::host {

void deliver_key(const SDL_KeyboardEvent& event);
void deliver_text(const SDL_TextInputEvent& event);

} // namespace qor::host
