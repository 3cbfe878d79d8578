/*
 * Splits a text into the lines shown and converts between positions, lines and pixels. The
 * constructor cuts the text at its line breaks and add_paragraph() wraps each piece, which leaves
 * at least one line, in ascending order; the lookups rely on both. Ranges leave out the line
 * break, and a wrapped line ends exactly where the next one starts.
 */
#include "host/controls/edit_layout.h"

#include <algorithm>

namespace qor::host {

EditLayout::EditLayout(std::string text, FontRef font, bool multi_line, std::optional<int> wrap_width)
    : text_(std::move(text)), font_(std::move(font))
{
    int start = 0;
    for (int position = 0; multi_line && position < length(); position = step(position, 1)) {
        if (text_[position] == '\r' || text_[position] == '\n') {
            // For "ab", CR LF, "cd" the ranges are 0 to 2 and 4 to 6. A break at the very end adds
            // an empty last line.
            add_paragraph({start, position}, wrap_width);
            start = step(position, 1);
        }
    }
    add_paragraph({start, length()}, multi_line ? wrap_width : std::nullopt);
}

void EditLayout::add_paragraph(TextRange paragraph, std::optional<int> wrap_width)
{
    int start = paragraph.start;
    int word_start = start;
    int used = 0;
    for (int position = start; wrap_width && position < paragraph.end; ++position) {
        used += font_->width(text_[position]);
        if (text_[position] == ' ') {
            // Spaces never cause a wrap; they only mark where the next word starts.
            word_start = position + 1;
        } else if (used > *wrap_width && position > start) {
            // With characters 10 wide and a width of 50, "abc defg" overflows at the "e" and wraps
            // at 4, after the space. A word too long for a line is cut at the overflowing
            // character, and position > start leaves each line at least one character.
            const int wrap = word_start > start ? word_start : position;
            lines_.push_back({start, wrap});
            start = word_start = wrap;
            used = font_->width(text({start, position + 1}));
        }
    }
    lines_.push_back({start, paragraph.end});
}

int EditLayout::line_at(int position) const
{
    const auto later = std::upper_bound(lines_.begin() + 1, lines_.end(), position,
                                        [](int wanted, TextRange line) { return wanted < line.start; });
    return static_cast<int>(later - lines_.begin()) - 1;
}

int EditLayout::line_end(int index) const
{
    const int end = lines_[index].end;
    // The end of a wrapped line already counts as the next line, so the last place on this one is
    // a character earlier: 3 for a line from 0 to 4.
    return line_at(end) == index ? end : end - 1;
}

std::string_view EditLayout::text(TextRange range) const
{
    // A view into text_, valid only as long as this layout is neither changed nor destroyed.
    return std::string_view(text_).substr(range.start, range.end - range.start);
}

int EditLayout::widest_line() const
{
    int widest = 0;
    for (const TextRange range : lines_)
        widest = std::max(widest, font_->width(text(range)));
    return widest;
}

int EditLayout::x_of(int position) const
{
    return font_->width(text({lines_[line_at(position)].start, position}));
}

int EditLayout::position_at(int index, int x) const
{
    index = std::clamp(index, 0, line_count() - 1);
    int position = lines_[index].start;
    for (const int end = line_end(index); position < end; ++position) {
        const int width = font_->width(text_[position]);
        // The nearer side of a character wins: with widths of 10, an x of 14 gives the second
        // position and 15 the third.
        if (2 * x < width)
            break;
        x -= width;
    }
    return position;
}

int EditLayout::step(int position, int direction) const
{
    const int next = std::clamp(position + direction, 0, length());
    // Between CR and LF is no place for the caret. With the pair at 2 and 3, a step from 2 goes to
    // 4 and a step back from 4 to 2.
    const bool splits_break = next > 0 && next < length() && text_[next - 1] == '\r' && text_[next] == '\n';
    return splits_break ? next + direction : next;
}

bool EditLayout::in_word(int position) const
{
    return position >= 0 && position < length() && static_cast<unsigned char>(text_[position]) > ' ';
}

int EditLayout::step_word(int position, int direction) const
{
    do
        position = step(position, direction);
    while (position > 0 && position < length() && (in_word(position - 1) || !in_word(position)));
    return position;
}

TextRange EditLayout::word_at(int position) const
{
    TextRange word{position, position};
    // in_word() is false outside the text, which ends both loops. Between two spaces the range
    // stays empty.
    while (in_word(word.start - 1))
        --word.start;
    while (in_word(word.end))
        ++word.end;
    return word;
}

} // namespace qor::host
