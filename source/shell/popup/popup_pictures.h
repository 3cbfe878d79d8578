// The game's pictures in popups: as illustrations, and in front of the options of a list.
#pragma once

#include "engine/outside/picture.h"
#include "shell/popup/popup_content.h"

namespace qor {

/// Null for units and cities, which are drawn live, and for a number that names no picture.
const Sprite* picture_sprite(const Picture& picture);

/// Adds an illustration and sets the popup's picture zoom to suit it. A picture that does not exist is left out.
void add_game_picture(PopupContent& popup, const Picture& picture, int id = 0, std::string_view caption = {});

/// The option indent that the pictures below need. They are taller than a row, so they stand in two staggered files.
inline constexpr int option_picture_margin = 75;

/// Option draw callbacks, for options whose ids are advances, unit types or improvements. All answer false.
bool draw_advance_option_icon(GRPort& port, const OptionCell& cell);
bool draw_unit_option_picture(GRPort& port, const OptionCell& cell);
bool draw_improvement_option_icon(GRPort& port, const OptionCell& cell);

/// Sets the callback for that kind of picture, and the indent.
void set_option_pictures(PopupContent& popup, Picture::Kind kind);

} // namespace qor
