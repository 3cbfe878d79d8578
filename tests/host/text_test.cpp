/*
 * Checks line wrapping, text drawing, Windows-1252 letter case and the marked letters of labels.
 * Wrapping is judged by the lines it returns, drawing by the bounding box of the pixels set in a
 * bitmap. Drawing is tied to measuring by comparing that box with the font's own width and height.
 */
#include "host/graphics/painter.h"
#include "host/text/font.h"
#include "host/text/label.h"
#include "host/text/letter_case.h"

#include <gmock/gmock.h>

namespace qor::host {
namespace {

using testing::ElementsAre;

// Grows a rectangle over each nonzero pixel; a blank bitmap gives an empty one. This counts on
// united ignoring an empty rectangle, or the result would reach back to the origin.
Rect ink_of(const Bitmap& bitmap)
{
    Rect ink;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.at({x, y}) != 0)
                ink = ink.united({x, y, x + 1, y + 1});
    return ink;
}

class Text : public testing::Test {
protected:
    Rect ink_in_box(std::string_view text, Rect box, TextAlign align, TextFlow flow) const
    {
        Bitmap bitmap({200, 100});
        draw_text({bitmap.view().top_row, bitmap.width(), bitmap.bounds()}, *font, text, box, align, flow, 1);
        return ink_of(bitmap);
    }

    FontRef font = Font::create({.face = "Arial", .height = 14, .underline = true});
};

TEST_F(Text, WrapsBetweenWordsAndAtEveryKindOfLineEnd)
{
    const int two_words = font->width("aa aa");
    EXPECT_THAT(wrap_text(*font, "aa aa aa", two_words), ElementsAre("aa aa", "aa"));
    EXPECT_THAT(wrap_text(*font, "aa aa aa", two_words - 1), ElementsAre("aa", "aa", "aa"));
    // A word wider than the limit stays whole, and the spaces at a break are dropped.
    EXPECT_THAT(wrap_text(*font, "unbreakable   a", 1), ElementsAre("unbreakable", "a"));
    // CR LF counts as one line end, leading spaces survive, and the last newline adds no empty
    // line.
    EXPECT_THAT(wrap_text(*font, "a\r\n\n  b\rc\n", 100), ElementsAre("a", "", "  b", "c"));
    EXPECT_EQ(measure_wrapped(*font, "aa aa aa", two_words), (Size{two_words, 2 * font->height()}));
}

// The underline spans exactly the measured width, so the ink shows where the layout put the text.
TEST_F(Text, DrawingAgreesWithMeasuring)
{
    const Rect box{20, 10, 180, 90};
    const int width = font->width("Hello");
    const Rect left = ink_in_box("Hello", box, TextAlign::Left, TextFlow::LineBreaks);
    EXPECT_EQ(left.left, 20);
    EXPECT_EQ(left.width(), width);
    EXPECT_LE(left.bottom, 10 + font->height());
    // The box is 160 wide and 80 high, so right alignment shifts the ink by 160 less the text's
    // width, and centring by half of what is left over.
    EXPECT_EQ(ink_in_box("Hello", box, TextAlign::Right, TextFlow::LineBreaks), left.moved(160 - width, 0));
    EXPECT_EQ(ink_in_box("Hello", box, TextAlign::Centre, TextFlow::SingleLine),
              left.moved((160 - width) / 2, (80 - font->height()) / 2));
}

TEST_F(Text, IsCutToItsBoxAndToThePicture)
{
    EXPECT_TRUE((Rect{5, 5, 15, 12}).contains(ink_in_box("WWWW", {5, 5, 15, 12}, TextAlign::Left, TextFlow::WordWrap)));
    EXPECT_EQ(ink_in_box("WWWW\nWWWW", {-9, -9, 300, 300}, TextAlign::Left, TextFlow::WordWrap).top_left(), Point{});
}

TEST_F(Text, KnowsWindows1252)
{
    EXPECT_EQ(font->width('\x97'), 14) << "an em dash";
    EXPECT_EQ(upper_case('\xE9'), '\xC9');
    EXPECT_EQ(lower_case('\x8C'), '\x9C');
    EXPECT_EQ(upper_case('\xF7'), '\xF7') << "the division sign is no letter";
}

TEST(Label, AnswersToItsMarkOrElseItsFirstLetter)
{
    EXPECT_TRUE(Label("E&xit").answers_to('X'));
    EXPECT_FALSE(Label("E&xit").answers_to('e'));
    // An ampersand before a space is plain text, so the first letter answers here.
    EXPECT_TRUE(Label("Arts & Crafts").answers_to('a'));
    EXPECT_EQ(Label("R&&D & &More").text(), "R&D & More");
    EXPECT_FALSE(Label("").answers_to('a'));
}

} // namespace
} // namespace qor::host
