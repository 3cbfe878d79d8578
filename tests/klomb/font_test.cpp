#include "host/dialogs/message_box.h"
#include "host/text/font_catalogue.h"
#include "klomb/truetype.h"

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
    EXPECT_EQ(QXTextRect(sans.handle, "12 3456 7", 30), (Rect{0, 0, 32, 48}));

    const Font bold(FontFamily::Sans, 14, FontStyle::Bold);
    const Font serif(FontFamily::Serif, 14);
    EXPECT_GT(QXTextWidth(bold.handle, "Granary built"), QXTextWidth(sans.handle, "Granary built"));
    EXPECT_LT(QXTextWidth(serif.handle, "Granary built"), QXTextWidth(sans.handle, "Granary built"));
}

TEST(Fonts, FreedHandlesAreHarmless)
{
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
        EXPECT_EQ(QXFontHeight(font.handle), 32);
    }
    EXPECT_FALSE(host::remove_font_file(path)) << "the font took its file with it";

    const FontFileHandle file = QXAddFontFile(path);
    ASSERT_NE(file, 0);
    EXPECT_EQ(QXFontFromFile(file, -1), 0);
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
    host::intercept_message_boxes({});
    EXPECT_THAT(report, testing::HasSubstr("hFilename"));
}

} // namespace
} // namespace qor
