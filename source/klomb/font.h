// The library's fonts: small handles to the host's fonts, text measurement, and the fonts that text drawing and the
// controls use at present.
#pragma once

#include "base/geometry.h"
#include "host/text/font.h"

#include <cstdint>
#include <string_view>

namespace qor {

/// Names a `QXFontRec`; 0 is no font.
using FontHandle = std::uint16_t;

/// A font lives as long as its last holder, so a record need not know whether it made the font or borrowed it.
struct QXFontRec {
    host::FontRef hfont;
};

/// The `family` of `QXNewFont`.
namespace FontFamily {
inline constexpr int Serif = 0;
inline constexpr int Sans = 1;
inline constexpr int System = 2;
} // namespace FontFamily

/// The `style` bits of `QXNewFont`.
namespace FontStyle {
inline constexpr int Plain = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
inline constexpr int StrikeOut = 8;
} // namespace FontStyle

/// A font handle with its cell height. It owns the handle.
struct Font {
    FontHandle handle = 0;
    int height = 0; ///< `QXFontHeight` of the handle, which is more than the size asked for

    Font() = default;
    Font(int family, int size, int style = FontStyle::Plain) { Create(family, size, style); }
    Font(Font&& other) noexcept;
    Font& operator=(Font&& other) noexcept;
    ~Font() { Dispose(); }

    /// Disposes of the font held, makes a new one and measures it.
    void Create(int family, int size, int style = FontStyle::Plain);
    void Dispose();
};

/// Made by the library's start-up.
extern Font qx_default_font;

/// The fonts of text drawing and of the controls. All start at `qx_default_font`; a font must outlive its use here.
extern const Font* qx_text_font;
extern const Font* qx_button_font;
extern const Font* qx_radio_font;
extern const Font* qx_check_font;
extern const Font* qx_edit_font;
extern const Font* qx_list_font;

/// Makes `qx_default_font` anew and points the six font settings at it.
void QXResetFonts();

/// `height` is the character height in pixels. Answers 0 when the font cannot be made.
FontHandle QXNewFont(int family, int height, int style);
/// Ignores 0 and freed handles. Always answers 0, for the caller to store in place of the handle.
FontHandle QXDisposeFont(FontHandle font);

/// What to ask the host for, given a face name and `FontStyle` bits.
host::FontRequest QXFontRequest(std::string_view face, int height, int style);
/// A record for any face that the machine has; 0 when the font cannot be made.
FontHandle QXCreateFontRec(const host::FontRequest& request);
/// A record that shares a font which exists already.
FontHandle QXBorrowFont(host::FontRef font);
/// Like `QXDisposeFont`.
FontHandle QXDeleteFontRec(FontHandle font);

/// The font behind a handle, to draw with; null for 0 or a freed handle.
host::FontRef QXHostFont(FontHandle font);

/// The cell height; 1 for 0 or a freed handle.
int QXFontHeight(FontHandle font);
/// The cell height plus the gap between lines.
int QXLineHeight(FontHandle font);
int QXTextWidth(FontHandle font, std::string_view text);
/// The rectangle at (0, 0) that the text needs when wrapped in a column `width` wide.
Rect QXTextRect(FontHandle font, std::string_view text, int width);

} // namespace qor
