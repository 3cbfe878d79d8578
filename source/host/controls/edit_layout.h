// An edit box's text broken into lines, and the geometry of its positions. Unlike wrapped labels, lines here keep
// every character: spaces stay at the end of their line, and a word too long for a line is split.
#pragma once

#include "host/controls/edit_box.h"

#include <optional>
#include <vector>

namespace qor::host {

class EditLayout {
public:
    /// A single line; or several, wrapped at `wrap_width` if there is one.
    EditLayout(std::string text, FontRef font, bool multi_line, std::optional<int> wrap_width);

    int line_count() const { return static_cast<int>(lines_.size()); }
    /// Without its line break.
    TextRange line(int index) const { return lines_[index]; }
    /// A position at a wrap belongs to the later line.
    int line_at(int position) const;
    /// The last position that belongs to the line.
    int line_end(int index) const;

    std::string_view text(TextRange range) const;
    int widest_line() const;
    /// From the start of its line.
    int x_of(int position) const;
    /// The nearest position; the line is kept within range.
    int position_at(int index, int x) const;

    /// One character on, or back, with CR LF counting as one.
    int step(int position, int direction) const;
    /// The start of the next word, or of this or the previous one.
    int step_word(int position, int direction) const;
    TextRange word_at(int position) const;

private:
    int length() const { return static_cast<int>(text_.size()); }
    bool in_word(int position) const;
    void add_paragraph(TextRange paragraph, std::optional<int> wrap_width);

    std::string text_;
    FontRef font_;
    std::vector<TextRange> lines_; ///< Never empty.
};

} // namespace qor::host
