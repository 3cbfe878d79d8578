/*
 * Works out and draws the two columns of the throne room. The markers on the left come from the
 * nation's power rank, and the plaques on the right from the advances it knows, ranked by the size
 * of their prerequisite trees. Those sizes are cached for all nations, since they depend on the
 * rules alone. Plaque faces are cut from a sheet by era and category, and lettering is added only
 * if the viewing nation may read it.
 */
#include "screens/leaders/plaques.h"

#include "base/resettable.h"
#include "base/strings.h"
#include "host/text/letter_case.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "screens/leaders/leader_art.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

#include <algorithm>
#include <span>

namespace qor {
namespace {

constexpr int most_steps = 100;
constexpr std::size_t plaque_count = 6;
constexpr std::size_t most_words = 5;

// The sheet has a column for each era.
constexpr Size plaque_size{108, 30};
constexpr int marker_top = 156;
// Indexed by the advance's category. The rows of the sheet are 31 pixels apart, the marker's at
// 156 included.
constexpr std::array face_top_by_category{32, 63, 94, 1, 125};

constexpr Point first_marker{45, 130};
constexpr Point first_plaque{485, 130};
constexpr Rect first_text_rect{531, 137, 589, 157};
constexpr int row_step = 31;
constexpr int font_size = 11;
constexpr std::array<int, picture_era_count> text_colour_by_era{19, 98, 19, 37};

/// 0 until worked out.
std::array<int, advance_slots> depth_cache{};
const OnReset reset_depth_cache{[] { depth_cache = {}; }};

/// Every level of nesting is a step too, so a cycle in edited rules ends with the count.
void count_prerequisites(int advance, int& steps)
{
    // A prerequisite shared by two branches is counted once for each path to it. The count is
    // shared by the whole recursion, so the limit holds for the tree and not for each branch.
    for (const int prerequisite : {advances[advance].prereq1, advances[advance].prereq2}) {
        if (prerequisite > 0 && prerequisite < advance_slots && steps <= most_steps)
            count_prerequisites(prerequisite, ++steps);
    }
}

bool load_sheet(GRPort& sheet)
{
    return load_library_picture(sheet, LeaderPicture::Plaques, nullptr);
}

Sprite cut_plaque(const GRPort& sheet, int era, int top)
{
    Sprite sprite;
    // Columns are one pixel apart and start at 1, so era 2 begins at 2 * 109 + 1 = 219.
    sprite.ExtractRectKeyed(sheet, Colour::AlsoTransparent,
                            Rect::from_size({era * (plaque_size.width + 1) + 1, top}, plaque_size));
    return sprite;
}

bool may_read_plaques(int nation)
{
    return has_intelligence_on(viewing_nation, nation) || game.difficulty == Difficulty::Easiest;
}

std::vector<std::string> capital_words(std::string_view name)
{
    std::vector<std::string> words;
    // Words after the fifth are dropped. Trimming before each round skips repeated spaces, so no
    // empty word is added.
    for (name = trimmed(name); !name.empty() && words.size() < most_words;) {
        std::string& word = words.emplace_back(name.substr(0, name.find(' ')));
        std::ranges::transform(word, word.begin(), host::upper_case);
        name = trimmed(name.substr(word.size()));
    }
    return words;
}

std::string fitted_line(const Font& font, std::span<const std::string> words)
{
    constexpr int room = first_text_rect.width();
    std::string line;
    for (const std::string& word : words)
        line += line.empty() ? word : " " + word;
    if (QXTextWidth(font.handle, line) <= room)
        return line;
    // Room for the dots is taken off first, so that the cut text and the dots fit the width
    // together.
    return std::string(cut_to_width(font, line, room - QXTextWidth(font.handle, "..."))) + "...";
}

void draw_lettering(GRPort& port, const Font& font, std::span<const std::string> lines, const Rect& rect, int colour)
{
    if (lines.size() == 1) {
        QXSetColor(colour);
        port.DrawStringInRectWithFont(font, lines[0], rect, TextAlign::Center);
        return;
    }
    // Two lines are set closer than the font's height, 3 pixels less, to fit around the middle of
    // the plaque. With a font height of 12, the first starts at 137 + 10 - 12 + 1 = 136 and the
    // second at 145.
    Point at{rect.left, rect.top + rect.height() / 2 - font.height + 1};
    for (const std::string& line : lines) {
        draw_plain_text(port, font, line, at, colour);
        at.y += font.height - 3;
    }
}

} // namespace

int advance_depth(int advance)
{
    int& depth = depth_cache[advance];
    // An advance without prerequisites has depth 1, so 0 can stand for "not worked out". One with
    // two prerequisites that have none themselves gets 3.
    if (depth < 1) {
        int steps = 0;
        count_prerequisites(advance, steps);
        depth = 1 + steps;
    }
    return depth;
}

std::vector<int> deepest_advances(int nation)
{
    std::vector<int> kept;
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (!knows_advance(nation, advance))
            continue;
        const int depth = advance_depth(advance);
        // When all six places are taken, a newcomer must be deeper than the last one kept; an
        // equal depth does not displace it.
        if (kept.size() == plaque_count) {
            if (depth <= advance_depth(kept.back()))
                continue;
            kept.pop_back();
        }
        // Keeps the list sorted from deep to shallow. Among equals the newcomer goes in front.
        kept.insert(std::ranges::find_if(kept, [&](int other) { return advance_depth(other) <= depth; }), advance);
    }
    return kept;
}

std::vector<std::string> plaque_lines(const Font& font, std::string_view name)
{
    const std::vector<std::string> all_words = capital_words(name);
    const std::span words(all_words);
    std::size_t fitting = 0;
    for (int width = 0; fitting < words.size(); ++fitting) {
        // Each word is measured with a space after it. In the 58 pixels of a line, words of 30, 20
        // and 25 add up to 30, 50 and 75, so two go on the first line and the third on the second.
        width += QXTextWidth(font.handle, words[fitting] + " ");
        if (width > first_text_rect.width())
            break;
    }
    // A first word that is too wide still gets the first line, where it is cut short with dots. An
    // empty name gives a single empty line.
    const std::size_t on_first_line = std::max<std::size_t>(fitting, 1);
    if (on_first_line >= words.size())
        return {fitted_line(font, words)};
    return {fitted_line(font, words.first(on_first_line)), fitted_line(font, words.subspan(on_first_line))};
}

bool draw_power_markers(GRPort& port, int nation)
{
    // A rank of 4 gives three markers, at heights 130, 161 and 192. A rank of 1 gives none, and
    // the sheet is not even loaded.
    const int count = game.power_rank[nation] - 1;
    if (count == 0)
        return true;
    GRPort sheet;
    if (!load_sheet(sheet))
        return false;
    const Sprite marker = cut_plaque(sheet, nation_picture_era(nation), marker_top);
    for (int row = 0; row < count; ++row)
        marker.Draw(port, first_marker.x, first_marker.y + row * row_step);
    return true;
}

bool draw_advance_plaques(GRPort& port, int nation)
{
    const std::vector<int> deepest = deepest_advances(nation);
    if (deepest.empty())
        return true;
    GRPort sheet;
    if (!load_sheet(sheet))
        return false;

    const int era = nation_picture_era(nation);
    const Font font(FontFamily::Serif, font_size);
    int down = 0;
    for (const int advance : deepest) {
        // A category outside the table gets no face, but its lettering and its row are kept.
        if (const int category = advances[advance].category;
            category >= 0 && category < std::ssize(face_top_by_category))
            cut_plaque(sheet, era, face_top_by_category[category]).Draw(port, first_plaque.x, first_plaque.y + down);
        if (may_read_plaques(nation)) {
            const std::vector<std::string> lines = plaque_lines(font, heap_string(advances[advance].name));
            const Rect rect = first_text_rect.moved(0, down);
            // The black copy is a shadow: the coloured one follows, one pixel up and to the left.
            draw_lettering(port, font, lines, rect, Colour::Black);
            draw_lettering(port, font, lines, rect.moved(-1, -1), text_colour_by_era[era]);
        }
        down += row_step;
    }
    return true;
}

} // namespace qor
