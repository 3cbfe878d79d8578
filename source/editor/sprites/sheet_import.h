// Bringing pictures in from a sheet file: one cell into the sprite editor, or a whole family into the game.
#pragma once

namespace qor {

class Canvas;
class EventWin;

/// Asks for a sheet of the canvas's kind, and lets the designer pick from its cells. Its pixels keep their indices.
void choose_import_file(EventWin& sprite_editor, Canvas& canvas);

} // namespace qor
