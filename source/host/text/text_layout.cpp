// Breaking texts into lines and drawing them.
#include "host/graphics/painter.h"
#include "host/text/font.h"

#include <algorithm>

namespace qor::host {
namespace {

constexpr auto npos = std::string_view::npos;

/// Appends at least one line, so that an empty paragraph keeps its room.
void wrap_paragraph(const Font& font, std::string_view text, int width, std::vector<std::string_view>& lines)
{
    // Spaces count with the word after them, so the search skips them first. If only spaces are
    // left, both searches find nothing and the end of the text is the answer.
    const auto end_of_word = [&](std::size_t from) {
        return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
    };
    do {
        // The first word is taken without a check. One wider than `width` therefore gets a line of
        // its own, and the loop still moves forward.
        std::size_t end = end_of_word(0);
        int used = font.width(text.substr(0, end));
        while (end < text.size()) {
            const std::size_t next = end_of_word(end);
            used += font.width(text.substr(end, next - end));
            if (used > width)
                break;
            end = next;
        }
        lines.push_back(text.substr(0, end));
        // Drops the spaces at the break, so "ab  cd" broken after "ab" goes on with "cd". Spaces
        // that open the paragraph stay in its first line.
        text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
    } while (!text.empty());
}

int aligned_left(const Rect& box, int text_width, TextAlign align)
{
    switch (align) {
    // Text wider than the box gives a negative offset and sticks out on both sides; the callers'
    // clipping cuts it.
    case TextAlign::Centre: return box.left + (box.width() - text_width) / 2;
    case TextAlign::Right: return box.right - text_width;
    case TextAlign::Left: break;
    }
    return box.left;
}

/// Calls `fill` with each one-row rectangle of ink.
template <typename Fill>
void for_each_run(const Font& font, std::string_view text, Point origin, Fill fill)
{
    for (const char character : text) {
        const Glyph& glyph = font.glyph(character);
        for (const Glyph::Run& run : glyph.runs)
            fill(Rect{run.left, run.y, run.right, run.y + 1}.moved(origin));
        origin.x += glyph.advance;
    }
}

// Shared by both kinds of target. Lines are not checked against the bottom of the box here, so the
// target has to be clipped to it beforehand.
template <typename Target>
void draw_lines(Target& target, const Font& font, std::string_view text, const Rect& box, TextAlign align,
                TextFlow flow, Pixel colour)
{
    int y = box.top;
    std::vector<std::string_view> lines{text};
    switch (flow) {
    case TextFlow::SingleLine: y += (box.height() - font.height()) / 2; break;
    case TextFlow::LineBreaks: lines = split_lines(text); break;
    case TextFlow::WordWrap: lines = wrap_text(font, text, box.width()); break;
    }
    for (const std::string_view line : lines) {
        draw_text(target, font, line, {aligned_left(box, font.width(line), align), y}, colour);
        y += font.height();
    }
}

} // namespace

void draw_text(const TextTarget& target, const Font& font, std::string_view text, Point origin, Pixel colour)
{
    for_each_run(font, text, origin, [&](const Rect& run) {
        // This clip is the only bound on the write, so it must lie within the surface. `pitch`
        // counts in elements of `pixels`, not in rows.
        if (const Rect shown = run.intersected(target.clip); !shown.empty())
            std::fill_n(target.pixels + shown.top * target.pitch + shown.left, shown.width(), colour);
    });
}

void draw_text(const TextTarget& target, const Font& font, std::string_view text, const Rect& box, TextAlign align,
               TextFlow flow, Pixel colour)
{
    const TextTarget boxed{target.pixels, target.pitch, target.clip.intersected(box)};
    draw_lines(boxed, font, text, box, align, flow, colour);
}

void draw_text(Painter& painter, const Font& font, std::string_view text, Point origin, Pixel colour)
{
    for_each_run(font, text, origin, [&](const Rect& run) { painter.fill(run, colour); });
}

void draw_text(Painter& painter, const Font& font, std::string_view text, const Rect& box, TextAlign align,
               TextFlow flow, Pixel colour)
{
    Painter boxed = painter.clipped(box);
    draw_lines(boxed, font, text, box, align, flow, colour);
}

// The lines are views into `text`, which must outlive them. Empty text gives no lines, and a break
// at the very end adds none.
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == npos)
            break;
        // A "\r\n" pair is one break, so "a\r\n\nb" gives "a", an empty line and "b".
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

std::vector<std::string_view> wrap_text(const Font& font, std::string_view text, int width)
{
    std::vector<std::string_view> lines;
    for (const std::string_view paragraph : split_lines(text))
        wrap_paragraph(font, paragraph, width, lines);
    return lines;
}

// Uses the same wrapping and line height as drawing with `WordWrap`, so the two agree. The width
// can exceed the one given when a single word does.
Size measure_wrapped(const Font& font, std::string_view text, int width)
{
    Size size{0, 0};
    for (const std::string_view line : wrap_text(font, text, width)) {
        size.width = std::max(size.width, font.width(line));
        size.height += font.height();
    }
    return size;
}

std::string shorten_to_fit(const Font& font, std::string_view text, int width)
{
    int used = font.width(text);
    if (used <= width)
        return std::string(text);
    constexpr std::string_view ellipsis = "...";
    // Takes characters off the end until text and dots fit together. With text 80 wide, dots 12,
    // characters 8 each and room for 60, the sum falls from 92 to 60 after four. If the dots alone
    // are too wide, they are still returned.
    for (used += font.width(ellipsis); used > width && !text.empty(); text.remove_suffix(1))
        used -= font.width(text.back());
    return std::string(text).append(ellipsis);
}

} // namespace qor::host
