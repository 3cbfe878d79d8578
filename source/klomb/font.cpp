/*
 * Creates fonts, keeps them in a table under numeric handles and measures text with them. A
 * request for a family becomes a host font, whose record yields the handle that Font objects hold;
 * the measuring functions look the handle up again on each call. Handle 0 means no font. The text
 * and control fonts are shared pointers to Font objects, which start at the default font and
 * return to it on a reset.
 */
#include "klomb/font.h"

#include "base/resettable.h"
#include "host/handle_table.h"
#include "qx/pc/error_daemon.h"

#include <utility>

namespace qor {

Font qx_default_font;

const Font* qx_text_font = &qx_default_font;
const Font* qx_button_font = &qx_default_font;
const Font* qx_radio_font = &qx_default_font;
const Font* qx_check_font = &qx_default_font;
const Font* qx_edit_font = &qx_default_font;
const Font* qx_list_font = &qx_default_font;

namespace {

constexpr int default_font_size = 14;

auto& records()
{
    return host::lasting<host::HandleTable<FontHandle, QXFontRec>>();
}

void use_default_font()
{
    qx_text_font = qx_button_font = qx_radio_font = qx_check_font = qx_edit_font = qx_list_font = &qx_default_font;
}

const OnReset reset_fonts{[] {
    // The default font object itself stays in place, so the pointers set next remain valid while
    // it holds no font.
    qx_default_font.Dispose();
    use_default_font();
}};

} // namespace

Font::Font(Font&& other) noexcept : handle(std::exchange(other.handle, 0)), height(std::exchange(other.height, 0)) {}

// Swapping hands the old font to `other` in place of disposing of it here, and makes moving a font
// onto itself harmless.
Font& Font::operator=(Font&& other) noexcept
{
    std::swap(handle, other.handle);
    std::swap(height, other.height);
    return *this;
}

void Font::Create(int family, int size, int style)
{
    // The old record has to go first; once the handle is overwritten, nothing here could remove
    // it.
    Dispose();
    handle = QXNewFont(family, size, style);
    // If no font could be made, the handle is 0 and the height becomes 1, not the 0 that Dispose
    // leaves.
    height = QXFontHeight(handle);
}

void Font::Dispose()
{
    handle = QXDisposeFont(handle);
    height = 0;
}

void QXResetFonts()
{
    qx_default_font.Create(FontFamily::System, default_font_size);
    use_default_font();
}

FontHandle QXNewFont(int family, int height, int style)
{
    switch (family) {
    case FontFamily::Serif: return QXCreateFontRec(QXFontRequest("Times New Roman", height, style));
    case FontFamily::Sans: return QXCreateFontRec(QXFontRequest("Arial", height, style));
    // Any other family value also ends up here, and bold is added whatever `style` says.
    default: return QXCreateFontRec(QXFontRequest("System", height, style | FontStyle::Bold)); // a heavy face
    }
}

FontHandle QXDisposeFont(FontHandle font)
{
    records().remove(font);
    // Returning 0 lets a caller clear its handle in the same statement, as Font::Dispose does.
    return 0;
}

host::FontRequest QXFontRequest(std::string_view face, int height, int style)
{
    return {.face = std::string(face),
            .height = height,
            .bold = (style & FontStyle::Bold) != 0,
            .italic = (style & FontStyle::Italic) != 0,
            .underline = (style & FontStyle::Underline) != 0,
            .strike_out = (style & FontStyle::StrikeOut) != 0};
}

FontHandle QXCreateFontRec(const host::FontRequest& request)
{
    return QXBorrowFont(host::Font::create(request));
}

FontHandle QXBorrowFont(host::FontRef font)
{
    // A missing host font quietly gives handle 0, while failing to store an existing one is
    // reported as fatal.
    if (!font)
        return 0;
    const FontHandle handle = records().add({std::move(font)});
    if (handle == 0)
        qx_error_daemon.Fatal(Severity::MemAllocFailed, ERR_MEMALLOCFAILED, R"(..\SOURCE\QX\PC\PCMEM)", 75);
    return handle;
}

FontHandle QXDeleteFontRec(FontHandle font)
{
    return QXDisposeFont(font);
}

host::FontRef QXHostFont(FontHandle font)
{
    const QXFontRec* record = records().find(font);
    // An unknown handle gives a null font, which the measuring functions below answer with fixed
    // values: 1 for heights, 0 for a width and an empty rectangle.
    return record ? record->hfont : nullptr;
}

int QXFontHeight(FontHandle font)
{
    const host::FontRef face = QXHostFont(font);
    return face ? face->height() : 1;
}

int QXLineHeight(FontHandle font)
{
    const host::FontRef face = QXHostFont(font);
    // Adds the gap between lines to the height: 14 with a leading of 2 gives 16.
    return face ? face->height() + face->external_leading() : 1;
}

int QXTextWidth(FontHandle font, std::string_view text)
{
    const host::FontRef face = QXHostFont(font);
    return face ? face->width(text) : 0;
}

Rect QXTextRect(FontHandle font, std::string_view text, int width)
{
    const host::FontRef face = QXHostFont(font);
    return face ? Rect::from_size(host::measure_wrapped(*face, text, width)) : Rect{};
}

} // namespace qor
