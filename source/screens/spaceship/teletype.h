// Types lines of the form "Heading: figure" into a window, a character at a time and in two colours.
#pragma once

#include "base/geometry.h"

#include <string>
#include <vector>

namespace qor {

class GameWin;
struct Font;

class Teletype {
public:
    Teletype(GameWin& window, const Font& font) : window_(window), font_(font) {}

    void load(std::vector<std::string> lines) { lines_ = std::move(lines); }
    /// Goes back to the first character.
    void start_at(Point corner);

    bool is_done() const { return line_ >= lines_.size(); }
    void type_character();
    void type_the_rest();

private:
    GameWin& window_;
    const Font& font_;
    std::vector<std::string> lines_; ///< None is empty.
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    int margin_ = 0;
    Point cursor_;
};

} // namespace qor
