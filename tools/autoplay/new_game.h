// Sets a game up as the main menu does, with the options in place of its dialogs.
#pragma once

#include "autoplay/options.h"

namespace qor::autoplay {

/// Standard rules on a random world. False when the human nation finds no land.
[[nodiscard]] bool set_up_new_game(const Options& options);

} // namespace qor::autoplay
