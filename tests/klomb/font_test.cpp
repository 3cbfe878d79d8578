/*
 * Tests font handles, text measuring and fonts loaded from files, on real font files found through
 * the host's catalogue. Some expected numbers are exact, so they depend on the metrics of the face
 * that stands behind the sans family. Handles and files have separate lifetimes, and much of the
 * testing is about using one after the other is gone.
 */
#include "base/files.h"
#include "base/numbers.h"
#include "host/dialogs/message_box.h"
#include "host/text/font_catalogue.h"
#include "klomb/truetype.h"
#include "support/files/temp_folder.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

TEST(Fonts, MeasureByCharacterHeight)
{
    const Font sans(FontFamily::Sans, 14);
    EXPECT_EQ(sans.height, 16);
    EXPECT_GE(QXLineHeight(sans.handle), sans.height);
    EXPECT_EQ(QXTextWidth(sans.handle, ""), 0);
    EXPECT_EQ(QXTextWidth(sans.handle, "1234"), 4 * 8);
    // Digits are 8 wide, so 3456 takes 32 and exceeds the limit of 30. A word is not broken, so
    // the rectangle widens to 32, and three lines of 16 make 48.
    EXPECT_EQ(QXTextRect(sans.handle, "12 3456 7", 30), (Rect{0, 0, 32, 48}));

    const Font bold(FontFamily::Sans, 14, FontStyle::Bold);
    const Font serif(FontFamily::Serif, 14);
    EXPECT_GT(QXTextWidth(bold.handle, "Granary built"), QXTextWidth(sans.handle, "Granary built"));
    EXPECT_LT(QXTextWidth(serif.handle, "Granary built"), QXTextWidth(sans.handle, "Granary built"));
}

TEST(Fonts, FreedHandlesAreHarmless)
{
    // The temporary Font ends with this statement, so the copied handle names a font that is
    // already freed.
    const FontHandle freed = Font(FontFamily::Serif, 16).handle;
    ASSERT_NE(freed, 0);
    EXPECT_EQ(QXFontHeight(freed), 1);
    EXPECT_EQ(QXFontHeight(0), 1);
    EXPECT_EQ(QXDisposeFont(freed), 0);
}

TEST(Fonts, ComeFromFiles)
{
    const std::string path = host::locate_face({.face = "Arial"}).value().path;
    {
        TrueTypeFont font(path);
        ASSERT_TRUE(font.SetFace("Liberation Sans", FontStyle::Plain, 14));
        ASSERT_TRUE(font.SetSize(28));
        EXPECT_EQ(font.height, 28);
        // The member keeps the requested size of 28, while the handle reports the character
        // height, 32, in the same proportion as 14 to 16.
        EXPECT_EQ(QXFontHeight(font.handle), 32);
    }
    EXPECT_FALSE(host::remove_font_file(path)) << "the font took its file with it";

    const FontFileHandle file = QXAddFontFile(path);
    ASSERT_NE(file, 0);
    EXPECT_EQ(QXFontFromFile(file, -1), 0);
    // Faces count from 0, so the number of faces is the first index out of range.
    EXPECT_EQ(QXFontFromFile(file, QXCollectFontFaces(file)), 0);
    QXRemoveFontFile(file);
    EXPECT_EQ(QXAddFontFile(std::string(256, '/') + path), 0);
}

TEST(Fonts, MissingFileIsReported)
{
    std::string report;
    host::intercept_message_boxes([&](const host::MessageBoxSpec& box) {
        report = box.text;
        return host::BoxAnswer::Ok;
    });
    EXPECT_EQ(TrueTypeFont("no such file.ttf").handle, 0);
    // The handler refers to the local `report`, so it is taken off before the test returns.
    host::intercept_message_boxes({});
    EXPECT_THAT(report, testing::HasSubstr("hFilename"));
}

/// Cuts the family names of a TrueType file down to their first three letters.
std::string with_short_family(std::string font)
{
    const auto word = [&](std::size_t at) { return wrap_u8(font[at]) << 8 | wrap_u8(font[at + 1]); };
    const std::size_t entry = font.find("name");
    // A table directory entry holds a tag, a checksum and then the 32-bit offset at byte 8, high
    // byte first.
    const std::size_t table = word(entry + 8) << 16 | word(entry + 10);
    for (int index = 0; index < word(table + 2); ++index) {
        const std::size_t record = table + 6 + 12 * index;
        const bool is_family = word(record + 6) == 1;
        const bool one_byte_letters = word(record) == 1;
        if (is_family)
            font[record + 9] = one_byte_letters ? 3 : 6;
    }
    return font;
}

TEST(Fonts, AFileYieldsTheFamilyNamedLikeItsFirstThreeLetters)
{
    // The file's first three letters match the shortened family name except for their case.
    const test::GameFolder folder;
    folder.write("LIBRARY.TTF",
                 with_short_family(std::string(text_of(*read_file(host::locate_face({.face = "Arial"})->path)))));
    const FontFileHandle file = QXAddFontFile("LIBRARY.TTF");
    ASSERT_EQ(QXCollectFontFaces(file), 1);
    // Disposing of a font leaves its file loaded, so a second font can be made from it.
    QXDisposeFont(QXFontFromFile(file, 0));
    const FontHandle again = QXFontFromFile(file, 0);
    EXPECT_GT(QXTextWidth(again, "still there"), 0);
    QXDisposeFont(again);
    QXRemoveFontFile(file);
}

} // namespace
} // namespace qor
