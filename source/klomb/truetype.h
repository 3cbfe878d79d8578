// Fonts that come from a font file of the program's own instead of from the machine.
#pragma once

#include "klomb/font.h"
#include "qx/pc/pcmem.h"

#include <cstdint>
#include <string_view>

namespace qor {

/// Installs a font file for this program. Answers a block holding its name, or 0 when it cannot be installed.
QXHandle QXAddFontResource(std::string_view file_name);
/// Removes the file again and frees the block. Ignores 0.
void QXRemoveFontResource(QXHandle file_name);

/// A font that keeps its file installed for as long as it lives. It has no handle until a face is set.
class TrueTypeFont : public Font {
public:
    /// Raises the fatal box when the file cannot be installed.
    explicit TrueTypeFont(std::string_view file_name);
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;
    ~TrueTypeFont();

    /// Each answers whether the new font was made. Here `height` is the size asked for, not the cell height.
    bool SetFace(std::string_view face, int style, int size);
    bool SetSize(int size);
    bool SetStyle(int style);

private:
    bool Remake();

    QXHandle installed_file = 0;
    host::FontRequest request{.face = {}, .height = 0};
};

/// Names an installed font file together with the fonts found for it; 0 is none.
using FontFileHandle = std::uint16_t;

/// Installs the file and collects its faces. 0 when it cannot be installed or the name exceeds 255 characters.
FontFileHandle QXAddFontFile(std::string_view file_name);
/// Makes a font of each family (64 at most) that is named like the first three characters of the file's name, and
/// answers their number.
int QXCollectFontFaces(FontFileHandle file);
/// A record that borrows one of the collected fonts; 0 when there is no such font.
FontHandle QXFontFromFile(FontFileHandle file, int index);
void QXRemoveFontFile(FontFileHandle file);

} // namespace qor
