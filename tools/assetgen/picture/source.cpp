/*
 * Draws an SVG picture cell by cell onto one canvas and then turns that canvas into palette
 * indices. The composer does its work in its constructor: it walks the root's children in document
 * order, collects loose elements, and renders each cell on a layer of its own before pasting it.
 * Colouring is a separate second step, because an own palette can only be fitted once the canvases
 * exist. A movie can therefore compose its frames first and colour them alike.
 */
#include "picture/source.h"

#include "painters/painters.h"
#include "picture/canvas.h"
#include "picture/parts.h"

#include <algorithm>

namespace qor::assetgen {
namespace {

struct Cell {
    int left;
    int top;
    int width;
    int height;
};

/// A cell's element together with the grid that it stands in, from which it inherits attributes.
struct Drawing {
    const Element& element;
    const Element& grid;

    bool has(std::string_view attribute) const { return element.has(attribute) || grid.has(attribute); }
    std::string get(std::string_view attribute) const { return element.get(attribute, grid.get(attribute)); }
};

/// A style sheet that hides whatever does not belong to one variant of a drawing.
std::string variant_style(int variant, int count)
{
    // Variant 1 of 3 hides only-0, only-2, without-1 and with-2: each bit of the variant number
    // decides which of a with and without pair goes.
    std::string hidden;
    for (int other = 0; other < count; ++other)
        if (other != variant)
            hidden += fmt::format(".only-{},", other);
    for (int bit = 1; bit < count; bit *= 2)
        hidden += fmt::format(".{}-{},", (variant & bit) != 0 ? "without" : "with", bit);
    // Drops the last comma, which would make the selector invalid. The list is not empty here, as
    // draw_grid asks for a style only with two or more variants.
    hidden.pop_back();
    return "<style>" + hidden + "{display:none}</style>";
}

class Composer {
public:
    Composer(const Element& root, const std::string& path, Sources& sources)
        : parts_(root, path, sources), canvas_(parse_number(root.get("width")), parse_number(root.get("height")))
    {
        for (const Element& child : root.children) {
            if (child.has("data-cell"))
                draw_lone_cell(child);
            else if (child.has("data-grid"))
                draw_grid(child);
            else if (!Parts::is_definition(child))
                loose_elements_ += child.text;
        }
        // Loose elements after the last cell are still waiting at this point.
        draw_loose_elements();
    }

    const Canvas& canvas() const { return canvas_; }

private:
    /// Elements outside cells are gathered and rendered together, so that they blend as in any SVG.
    void draw_loose_elements()
    {
        if (!loose_elements_.empty())
            draw_svg(canvas_, parts_.document(loose_elements_, canvas_.width(), canvas_.height()), Edges::Hard);
        loose_elements_.clear();
    }

    void draw_lone_cell(const Element& element)
    {
        const auto box = parse_numbers(element.get("data-cell"), 4);
        // The element stands in for its own grid, so lookups that fall back to the grid find
        // nothing more.
        draw_cell({element, element}, {box[0], box[1], box[2], box[3]}, {});
    }

    void draw_grid(const Element& grid)
    {
        const auto layout = parse_numbers(grid.get("data-grid"), 5);
        const Cell first{layout[0], layout[1], layout[2], layout[3]};
        const int columns = std::max(layout[4], 1);
        const int gap = parse_number(grid.get("data-gap", "1"));
        // Counts on across children, so each variant takes a cell of its own. With the first cell
        // at 1, 1, cells of 10 by 10, a gap of 1 and 4 columns, place 5 is column 1 of row 1 and
        // starts at 12, 12.
        int place = 0;
        for (const Element& child : grid.children) {
            const int variants = parse_number(child.get("data-variants", "1"));
            for (int variant = 0; variant < variants; ++variant, ++place) {
                Cell cell = first;
                cell.left += place % columns * (cell.width + gap);
                cell.top += place / columns * (cell.height + gap);
                draw_cell({child, grid}, cell, variants > 1 ? variant_style(variant, variants) : "");
            }
        }
    }

    void draw_cell(const Drawing& drawing, const Cell& cell, const std::string& style)
    {
        // What was written before the cell must lie beneath it, so it is rendered now.
        draw_loose_elements();
        Canvas layer(cell.width, cell.height);
        if (drawing.has("data-paint"))
            run_painter(layer, words_of(drawing.get("data-paint")));
        draw_svg(layer, parts_.document(style + drawing.element.text, cell.width, cell.height),
                 drawing.get("data-edges") == "stippled" ? Edges::Stippled : Edges::Hard);
        // With "none", a cell declines an outline that its grid asks for.
        if (const std::string ink = drawing.get("data-outline"); !ink.empty() && ink != "none")
            add_outline(layer, Paint::of(ink == "dark" ? game_palette()[Index::Outline] : parse_colour(ink)));
        paste(canvas_, layer, cell.left, cell.top);
        // Markers go on the canvas after the paste, since they lie outside the layer.
        place_marker(drawing.get("data-anchor"), cell, Index::AnchorMarker);
        place_marker(drawing.get("data-size-box"), cell, Index::SizeBoxMarker);
    }

    /// Marks a point of a cell on the grid lines above it and to its left.
    void place_marker(const std::string& point, const Cell& cell, std::uint8_t index)
    {
        if (point.empty())
            return;
        const auto offset = parse_numbers(point, 2);
        // For a cell at 12, 12 the offsets 5 and 8 mark the points 17, 11 and 11, 20.
        mark(cell.left + offset[0], cell.top - 1, index);
        mark(cell.left - 1, cell.top + offset[1], index);
    }

    void mark(int x, int y, std::uint8_t index)
    {
        // The bounds test has to come first, as it guards the access to the pixel.
        if (!canvas_.contains(x, y) || canvas_.at(x, y).kind == Paint::Kind::Exact)
            fail("the marker at {}, {} falls outside the picture or on another marker", x, y);
        canvas_.at(x, y) = Paint::exact(index);
    }

    Parts parts_;
    Canvas canvas_;
    std::string loose_elements_;
};

IndexRange parse_range(const std::string& text)
{
    const auto ends = parse_numbers(text, 2);
    if (!free_colours.contains(ends[0]) || !free_colours.contains(ends[1]) || ends[0] > ends[1])
        fail("\"{}\" is not a range within {} to {}", text, free_colours.first, free_colours.last);
    return {ends[0], ends[1]};
}

} // namespace

Canvas compose_picture(const std::string& path, Sources& sources)
{
    return Composer(parse_xml(sources.read(path)), path, sources).canvas();
}

Picture Colouring::apply(const Canvas& canvas) const
{
    return quantise(canvas, palette, range, dither, background);
}

Colouring choose_colouring(const std::string& path, Sources& sources, std::span<const Canvas> samples)
{
    const Element root = parse_xml(sources.read(path));
    Colouring colouring{game_palette(), game_colours, parse_number(root.get("data-dither", "0")), Index::Transparent};
    if (root.has("data-colours"))
        colouring.range = parse_range(root.get("data-colours"));
    if (root.has("data-background"))
        colouring.background = static_cast<std::uint8_t>(parse_number(root.get("data-background")));

    // The range has to be settled before this, because fitting uses it.
    if (const std::string from = root.get("data-palette", "game"); from == "own") {
        std::vector<Rgb> colours;
        for (const Canvas& sample : samples)
            std::ranges::copy(colours_of(sample), std::back_inserter(colours));
        colouring.palette = fit_palette(colours, colouring.range);
    } else if (from != "game") {
        // Only the palette is taken over from the other picture; the range, dither and background
        // stay this one's own.
        colouring.palette = make_picture(path_beside(path, from), sources).palette;
    }
    return colouring;
}

Picture make_picture(const std::string& path, Sources& sources)
{
    const Canvas canvas = compose_picture(path, sources);
    return choose_colouring(path, sources, {&canvas, 1}).apply(canvas);
}

} // namespace qor::assetgen
