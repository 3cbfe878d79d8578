// Chooses a picture of the city sheet for the sprite editor. It has no rules of its own to change.
#pragma once

namespace qor {

void run_city_picture_editor();

} // namespace qor
