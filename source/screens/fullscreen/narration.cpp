/*
 * Reads numbered sections of the game text and shows them one after another over a saved copy of a
 * picture. Each round restores the text area from that copy, draws the substituted text into the
 * window's port, dissolves it onto the display and waits. The string slots used by the text must
 * therefore be filled before tell is called.
 */
#include "screens/fullscreen/narration.h"

#include "host/graphics/palette.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "qx/pc/pctimer.h"
#include "screens/fullscreen/full_screen.h"
#include "shell/art/dissolve.h"
#include "shell/menus/main_window.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int narration_font_size = 18;

} // namespace

std::optional<std::vector<std::string>> section_lines(std::string_view key)
{
    if (!open_text_section(game_text_base, key))
        return std::nullopt;
    std::vector<std::string> lines;
    // The next section begins with '@', which ends this one. A section with nothing but blank
    // lines gives an empty list, which is not the same as a missing section.
    while (next_text_line() && !text_line.starts_with('@'))
        lines.push_back(text_line);
    close_text_file();
    // The gap before the next section would push a centred last line aside.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string as_paragraph(const std::vector<std::string>& lines)
{
    std::string paragraph;
    for (const std::string& line : lines)
        paragraph += line + ' ';
    return paragraph;
}

Narration::Narration(GameWin& window, int font_style)
    : window_(window), font_(FontFamily::Serif, narration_font_size, font_style),
      clean_picture_(window.width(), window.height())
{
    // The copy is taken once, so the window must already have its size and hold its picture when
    // the Narration is made.
    window.CopyToPort(clean_picture_, window.bounds(), window.bounds());
}

void Narration::tell(std::string_view name, int section_count, const Rect& area, int colour)
{
    // With "CENTAURI" and 3 it tells CENTAURI0 to CENTAURI2. Closing the program is noticed
    // between sections, not during the wait.
    for (int number = 0; number < section_count && !program_is_closing(); ++number) {
        const auto lines = section_lines(fmt::format("{}{}", name, number));
        if (!lines)
            continue;
        clean_picture_.CopyToPort(window_, area, area);
        draw_shadowed_paragraph(window_, font_, substitute_text(as_paragraph(*lines)), area, colour,
                                host::Color::Black);
        dissolve_rect(window_, area, dissolve_cell, Dissolve::Random);
        QXWait(reading_time);
    }
}

} // namespace qor
