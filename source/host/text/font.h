// Fonts and text. Glyphs are hinted and one bit deep, because every target is an 8-bit palette picture.
// Text is Windows-1252, one byte a character; "&" is an ordinary character.
#pragma once

#include "base/geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

class Painter;

/// What a font is made from.
struct FontRequest {
    std::string face; ///< a family name; "System" and unknown names get a sans-serif face
    int height = 14;  ///< character (em) height in pixels; the cell is somewhat taller
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
};

/// One character's picture as horizontal runs, measured from the pen position at the top of the cell.
struct Glyph {
    struct Run {
        std::int16_t y, left, right;
    };
    std::vector<Run> runs;
    int advance = 0;
};

/// A typeface at one size and style. Glyphs are rendered on first use and kept.
class Font {
public:
    /// Null when the machine has no usable font at all.
    static std::shared_ptr<const Font> create(const FontRequest& request);
    virtual ~Font() = default;

    /// The cell height: ascent plus descent.
    int height() const { return ascent_ + descent_; }
    int ascent() const { return ascent_; }
    /// The gap that the designer wants between the cells of two lines.
    int external_leading() const { return external_leading_; }

    virtual const Glyph& glyph(char character) const = 0;
    int width(char character) const { return glyph(character).advance; }
    /// There is no kerning, so the width of a text is the sum of its parts' widths.
    int width(std::string_view text) const;

protected:
    int ascent_ = 0;
    int descent_ = 0;
    int external_leading_ = 0;
};

using FontRef = std::shared_ptr<const Font>;

/// The font of menus, message boxes and controls that were given no other.
const FontRef& interface_font();
/// Its bold twin, for window captions.
const FontRef& caption_font();
/// Whether both can be made. Without them the first window that needs one ends the program.
bool interface_fonts_available();

/// Makes the faces in a font file available to `Font::create`. False when the file holds none.
bool add_font_file(const std::string& path);
/// False when the file had not been added. Fonts already made from it stay usable.
bool remove_font_file(const std::string& path);
/// Every family name that `Font::create` knows, added files first.
std::vector<std::string> font_families();

/// 8-bit pixels to draw on. `clip` must lie within the picture.
struct TextTarget {
    std::uint8_t* pixels = nullptr; ///< the pixel (0, 0)
    std::ptrdiff_t pitch = 0;       ///< bytes from one row to the row below; negative for bottom-up pictures
    Rect clip;
};

enum class TextAlign { Left, Centre, Right };

enum class TextFlow {
    SingleLine, ///< one line, centred vertically
    LineBreaks, ///< from the top, with a new line at each CR, LF or CR LF
    WordWrap,   ///< the same, and also between words where the box is too narrow
};

/// Draws one line on a transparent background, with the top left of its cell at `origin`.
void draw_text(const TextTarget& target, const Font& font, std::string_view text, Point origin, std::uint8_t colour);

/// Draws a text laid out in `box` and cut to it.
void draw_text(const TextTarget& target, const Font& font, std::string_view text, const Rect& box, TextAlign align,
               TextFlow flow, std::uint8_t colour);

/// The same two through a painter, for windows.
void draw_text(Painter& painter, const Font& font, std::string_view text, Point origin, std::uint8_t colour);
void draw_text(Painter& painter, const Font& font, std::string_view text, const Rect& box, TextAlign align,
               TextFlow flow, std::uint8_t colour);

/// The lines of a text, without their line ends.
std::vector<std::string_view> split_lines(std::string_view text);

/// The lines of a text wrapped to `width`, without the spaces at the wraps. A word wider than that stays whole.
std::vector<std::string_view> wrap_text(const Font& font, std::string_view text, int width);

/// The widest line and the total height of a text wrapped to `width`.
Size measure_wrapped(const Font& font, std::string_view text, int width);

/// The text, or as much of it as fits in `width` followed by "...".
std::string shorten_to_fit(const Font& font, std::string_view text, int width);

} // namespace qor::host
