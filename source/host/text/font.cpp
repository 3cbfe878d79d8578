/*
 * Turns outline faces into one-bit glyphs made of horizontal runs. Font::create() has
 * locate_face() choose a file, then returns a kept font or has open_font() load one through the
 * shared FreeType library. The resulting OutlineFont works out its cell measures at once, but
 * renders a character only when glyph() first asks for it. The two interface fonts are made on
 * first use and then held; if one cannot be made, the program ends.
 */
#include "host/text/font.h"

#include "base/strings.h"
#include "host/text/font_catalogue.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

namespace qor::host {
namespace {

constexpr int largest_height = 1000;
constexpr int interface_height = 13;
constexpr int spaces_per_tab = 4;

using Library = std::shared_ptr<FT_LibraryRec_>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

/// Every font shares the library, since global fonts can outlive this file's own statics.
Library freetype()
{
    static const Library library = []() -> Library {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0)
            return nullptr;
        // The classic interpreter also fits stems and advances horizontally, which one-bit text needs.
        const FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(opened, "truetype", "interpreter-version", &version);
        return {opened, FT_Done_FreeType};
    }();
    return library;
}

/// Rounds one of FreeType's 26.6 fixed-point lengths.
int to_pixels(FT_Pos length)
{
    // A pixel is 64 units and 32 is half of one: 90 units give 1 pixel, 100 give 2.
    return static_cast<int>((length + 32) >> 6);
}

void add_run(Glyph& glyph, int y, int left, int right)
{
    glyph.runs.push_back(
        {static_cast<std::int16_t>(y), static_cast<std::int16_t>(left), static_cast<std::int16_t>(right)});
}

void add_bitmap_runs(Glyph& glyph, const FT_Bitmap& bitmap, Point corner)
{
    const int width = static_cast<int>(bitmap.width);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        // The leftmost pixel is the highest bit of a byte, so x = 10 tests 0x20 in byte 1. The
        // width test comes first and keeps the scan from running past the row.
        const auto inked = [&](int x) { return x < width && (row[x / 8] & (0x80 >> x % 8)) != 0; };
        for (int x = 0; x < width; ++x) {
            const int left = x;
            while (inked(x))
                ++x;
            // The right edge is exclusive. Ink at 1 and 2 gives the run 1 to 3, and the outer loop
            // may then step over pixel 3, already known to be blank.
            if (x > left)
                add_run(glyph, corner.y + y, corner.x + left, corner.x + x);
        }
    }
}

class OutlineFont final : public Font {
public:
    OutlineFont(Library library, Face face, FontRequest request)
        : library_(std::move(library)), face_(std::move(face)), request_(std::move(request))
    {
        const auto scaled = [&](int units) { return FT_MulFix(units, face_->size->metrics.y_scale); };
        // With the 32 that to_pixels() adds, 31 makes 63, so any fraction rounds up: 64 units stay
        // 1 pixel and 65 become 2.
        const auto rounded_up = [&](int units) { return to_pixels(scaled(units) + 31); };
        ascent_ = rounded_up(face_->ascender);
        descent_ = rounded_up(-face_->descender);
        // What the line spacing has left over after ascent and descent. The descender is negative
        // below the baseline, so adding it subtracts.
        external_leading_ = std::max(0, to_pixels(scaled(face_->height - face_->ascender + face_->descender)));
        rule_thickness_ = std::max(1, to_pixels(scaled(face_->underline_thickness)));
    }

    const Glyph& glyph(char character) const override
    {
        // The cast keeps accented letters, which are negative where char is signed, from indexing
        // before the array.
        auto& cached = glyphs_[static_cast<unsigned char>(character)];
        if (!cached)
            cached = render(character);
        return *cached;
    }

private:
    Glyph render(char character) const
    {
        if (character == '\t')
            return {.runs = {}, .advance = spaces_per_tab * width(' ')};

        Glyph glyph;
        const bool is_control = static_cast<unsigned char>(character) < ' ';
        constexpr FT_Int32 load_flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;
        // Control characters, and those that fail to load, get no runs and no advance, so they
        // take no room in a text.
        if (is_control || FT_Load_Char(face_.get(), to_unicode(character), load_flags) != 0)
            return glyph;

        const FT_GlyphSlotRec& slot = *face_->glyph;
        glyph.advance = to_pixels(slot.advance.x);
        // bitmap_top counts upwards from the baseline, runs downwards from the top of the cell:
        // with an ascent of 12 and a top of 9, the first row is 3.
        add_bitmap_runs(glyph, slot.bitmap, {slot.bitmap_left, ascent_ - slot.bitmap_top});
        // The underline leaves one thickness free below the baseline, but moves up where the
        // descent is too small to hold it.
        if (request_.underline)
            add_rule(glyph, std::min(ascent_ + rule_thickness_, height() - rule_thickness_));
        // A third of the height above the baseline, rounded up: 5 rows for a height of 13.
        if (request_.strike_out)
            add_rule(glyph, ascent_ - (request_.height + 2) / 3);
        return glyph;
    }

    void add_rule(Glyph& glyph, int top) const
    {
        for (int y = top; y < top + rule_thickness_; ++y)
            add_run(glyph, y, 0, glyph.advance);
    }

    // Members are destroyed in reverse order, so the face is released before this share of the
    // library it belongs to.
    Library library_;
    Face face_;
    FontRequest request_;
    int rule_thickness_ = 1;
    mutable std::array<std::optional<Glyph>, 256> glyphs_;
};

/// Without a font not even an error box can be shown, so the complaint goes to the terminal.
FontRef essential_font(bool bold)
{
    FontRef font = Font::create({.face = "Arial", .height = interface_height, .bold = bold});
    if (!font) {
        std::fputs("No usable font is installed. Please install the Liberation fonts (fonts-liberation).\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return font;
}

FontRef open_font(const FaceLocation& location, const FontRequest& request)
{
    const Library library = freetype();
    FT_Face opened = nullptr;
    if (!library || FT_New_Face(library.get(), location.path.c_str(), location.index, &opened) != 0)
        return nullptr;

    Face face(opened, FT_Done_Face);
    FontRequest fitted = request;
    fitted.height = std::clamp(request.height, 1, largest_height);
    if (FT_Set_Pixel_Sizes(opened, 0, static_cast<FT_UInt>(fitted.height)) != 0)
        return nullptr;
    return std::make_shared<OutlineFont>(library, std::move(face), std::move(fitted));
}

} // namespace

FontRef Font::create(const FontRequest& request)
{
    const auto location = locate_face(request);
    if (!location)
        return nullptr;

    // Drawing at two zooms in turn remakes its fonts each time, and hinting their glyphs afresh is slow.
    constexpr std::size_t most_kept = 128;
    // Bold and italic are not in the key because they have already played their part in choosing
    // the path and index.
    static std::map<std::tuple<std::string, int, int, bool, bool>, FontRef> kept;
    // The clearing must come before the reference below is taken, or it would leave that dangling.
    // Fonts still in use survive, as their holders share them.
    if (kept.size() >= most_kept)
        kept.clear();
    FontRef& font = kept[{location->path, location->index, request.height, request.underline, request.strike_out}];
    if (!font)
        font = open_font(*location, request);
    return font;
}

int Font::width(std::string_view text) const
{
    int total = 0;
    for (const char character : text)
        total += width(character);
    return total;
}

const FontRef& interface_font()
{
    static const FontRef font = essential_font(false);
    return font;
}

const FontRef& caption_font()
{
    static const FontRef font = essential_font(true);
    return font;
}

// Asks Font::create() directly, because interface_font() and caption_font() would end the program
// on failure.
bool interface_fonts_available()
{
    return Font::create({.face = "Arial", .height = interface_height}) &&
           Font::create({.face = "Arial", .height = interface_height, .bold = true});
}

} // namespace qor::host
