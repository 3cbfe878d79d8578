// A story told over a picture: numbered sections of the game text, each dissolved in and held for a while.
#pragma once

#include "klomb/drawing/port.h"
#include "klomb/font.h"

#include <optional>
#include <string>
#include <vector>

namespace qor {

class GameWin;

inline constexpr int dissolve_cell = 4;
/// In `QXWait`'s units: 5.76 seconds.
inline constexpr int reading_time = 360;

/// The lines of a section of the game text, markers and all; nothing when there is no such section.
std::optional<std::vector<std::string>> section_lines(std::string_view key);
/// Each line followed by a blank.
std::string as_paragraph(const std::vector<std::string>& lines);

class Narration {
public:
    /// Each text replaces the one before on the picture that `window` holds now.
    Narration(GameWin& window, int font_style);

    const Font& font() const { return font_; }

    /// Tells the sections `name`0 and on. A missing one takes no time.
    void tell(std::string_view name, int section_count, const Rect& area, int colour);

private:
    GameWin& window_;
    Font font_;
    GRPort clean_picture_;
};

} // namespace qor
