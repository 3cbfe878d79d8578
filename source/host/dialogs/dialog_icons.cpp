/*
 * Draws its pictures from code and text instead of image files. A message box icon is a shape
 * function sampled over a square, painted first as a grey shadow and then in colour with an
 * outline, and topped with a character or a cross. A file chooser icon is parsed from rows of
 * letters.
 */
#include "host/dialogs/dialog_icons.h"

#include "host/graphics/glyph_picture.h"
#include "host/graphics/palette.h"
#include "host/text/font.h"

#include <algorithm>
#include <cstdlib>

namespace qor::host {
namespace {

constexpr int shadow_offset = 2;
constexpr int badge_size = box_icon_size - shadow_offset;

/// Whether a shape covers a point. Points are in half pixels from the badge's centre, so that shapes are symmetrical.
using Shape = bool (*)(int x, int y);

bool disc(int x, int y)
{
    // In half pixels the badge's width in pixels serves as its radius. In the top row y is -31, so
    // x reaches 7 either way and 8 pixels are set.
    return x * x + y * y < badge_size * badge_size;
}

bool triangle(int x, int y)
{
    // The sides spread from 2 pixels at y = -29 to 30 pixels at y = 29, where the limit on x trims
    // the corners.
    return std::abs(y) < badge_size - 2 && std::abs(x) < badge_size - 2 && 2 * std::abs(x) < y + badge_size + 2;
}

bool cross(int x, int y)
{
    constexpr int half_stroke = 4;
    constexpr int reach = 30;
    // Takes the points near either diagonal. (13, 13) is the last one on it, since 15 + 15 is not
    // below 30.
    return std::abs(std::abs(x) - std::abs(y)) <= half_stroke && std::abs(x) + std::abs(y) < reach;
}

void draw_shape(Painter& painter, Shape shape, Point corner, Pixel fill, Pixel outline)
{
    for (int row = 0; row < badge_size; ++row) {
        for (int column = 0; column < badge_size; ++column) {
            // Columns 0 to 31 become -31 to 31 in steps of 2, so a neighbouring pixel is 2 away. A
            // pixel with a neighbour outside the shape belongs to the outline.
            const int x = 2 * column + 1 - badge_size;
            const int y = 2 * row + 1 - badge_size;
            const bool interior = shape(x - 2, y) && shape(x + 2, y) && shape(x, y - 2) && shape(x, y + 2);
            if (shape(x, y))
                painter.set_pixel(corner + Point{column, row}, interior ? fill : outline);
        }
    }
}

void draw_badge(Painter& painter, Shape shape, Point corner, Pixel fill)
{
    draw_shape(painter, shape, corner + Point{shadow_offset, shadow_offset}, Color::Grey, Color::Grey);
    draw_shape(painter, shape, corner, fill, Color::Black);
}

/// Centres the character's ink, not its cell, on the badge.
void draw_symbol(Painter& painter, char symbol, Point corner, Pixel colour)
{
    constexpr int symbol_height = 25;
    const FontRef font = Font::create({.face = "Times New Roman", .height = symbol_height, .bold = true});
    if (!font)
        return;
    Rect ink;
    for (const Glyph::Run& run : font->glyph(symbol).runs)
        ink = ink.united({run.left, run.y, run.right, run.y + 1});
    // Ink from 4 to 10 across and 5 to 23 down has its centre at (7, 14), so the text is placed
    // (9, 2) from the badge's corner.
    draw_text(painter, *font, {&symbol, 1}, corner + Point{badge_size / 2, badge_size / 2} - ink.centre(), colour);
}

constexpr std::string_view file_picture = R"(..ddddddd
..dWWWWWdd
..dWWWWWdWd
..dWWWWWdddd
..dWWWWWWWW#
..dWbbbbbbW#
..dWWWWWWWW#
..dWbbbbbbW#
..dWWWWWWWW#
..dWbbbbWWW#
..dWWWWWWWW#
..dWWWWWWWW#
..##########
)";

constexpr std::string_view folder_picture = R"(.yyyyy
yYYYYYy
yyyyyyyyyyyyyy
yWWWWWWWWWWWW#
yWYYYYYYYYYYY#
yWYYYYYYYYYYY#
yWYYYYYYYYYYY#
yWYYYYYYYYYYY#
yWYYYYYYYYYYY#
yWYYYYYYYYYYY#
yWYYYYYYYYYYY#
y#############
)";

constexpr std::string_view parent_folder_picture = R"(.yyyyy
yYYYYYy
yyyyyyyyyyyyyy
yWWWWWWWWWWWW#
yWYYY#YYYYYYY#
yWYY###YYYYYY#
yWY#####YYYYY#
yWYYY#YYYYYYY#
yWYYY#YYYYYYY#
yWYYY######YY#
yWYYYYYYYYYYY#
y#############
)";

} // namespace

void draw_box_icon(Painter& painter, BoxIcon icon, Point corner)
{
    switch (icon) {
    case BoxIcon::None: break;
    case BoxIcon::Information:
    case BoxIcon::Question:
        draw_badge(painter, disc, corner, Color::Navy);
        draw_symbol(painter, icon == BoxIcon::Question ? '?' : 'i', corner, Color::White);
        break;
    case BoxIcon::Exclamation:
        draw_badge(painter, triangle, corner, Color::Yellow);
        draw_symbol(painter, '!', corner + Point{0, shadow_offset}, Color::Black);
        break;
    case BoxIcon::Stop:
        draw_badge(painter, disc, corner, Color::Red);
        draw_shape(painter, cross, corner, Color::White, Color::White);
        break;
    }
}

void draw_entry_icon(Painter& painter, EntryIcon icon, Point corner)
{
    // Parsed once, at the first call. The order must follow EntryIcon, whose value is the index,
    // and a picture that cannot be parsed is not drawn.
    static const std::optional<GlyphPicture> pictures[] = {parse_glyph_picture(file_picture),
                                                           parse_glyph_picture(folder_picture),
                                                           parse_glyph_picture(parent_folder_picture)};
    if (const auto& picture = pictures[static_cast<int>(icon)])
        picture->draw(painter, corner);
}

} // namespace qor::host
