#include "host/graphics/glyph_picture.h"

#include "base/strings.h"
#include "host/graphics/palette.h"

#include <algorithm>

namespace qor::host {
namespace {

constexpr std::size_t largest_extent = 64;
constexpr std::string_view hotspot_keyword = "hotspot ";

std::optional<Pixel> pixel_for(char letter)
{
    constexpr std::string_view static_colors = "#rgybvclpswmdRGYBVCW"; // in palette order
    if (letter == '.')
        return GlyphPicture::clear;
    const std::size_t index = static_colors.find(letter);
    if (index == static_colors.npos)
        return std::nullopt;
    return static_cast<Pixel>(index < static_colors_per_end ? index : index + palette_size - static_colors.size());
}

Point parse_point(std::string_view text)
{
    text = trimmed(text);
    return {leading_number(text), leading_number(text.substr(std::min(text.find(' '), text.size())))};
}

} // namespace

std::optional<GlyphPicture> parse_glyph_picture(std::string_view text)
{
    GlyphPicture picture;
    std::vector<std::string_view> rows;
    std::size_t width = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.starts_with(hotspot_keyword)) {
            picture.hotspot = parse_point(line.substr(hotspot_keyword.size()));
        } else if (!line.empty() && !line.starts_with(';')) {
            rows.push_back(line);
            width = std::max(width, line.size());
        }
    }
    if (width > largest_extent || rows.size() > largest_extent)
        return std::nullopt;

    picture.pixels = Bitmap({static_cast<int>(width), static_cast<int>(rows.size())}, GlyphPicture::clear);
    if (!picture.pixels.bounds().contains(picture.hotspot))
        return std::nullopt;
    for (int y = 0; y < picture.pixels.height(); ++y) {
        Pixel* out = picture.pixels.view().row(y);
        for (const char letter : rows[y]) {
            const auto pixel = pixel_for(letter);
            if (!pixel)
                return std::nullopt;
            *out++ = *pixel;
        }
    }
    return picture;
}

} // namespace qor::host
