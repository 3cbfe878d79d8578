/*
 * Draws a popup from its finished layout, from back to front: panel, title, text, pictures and the
 * labels of input fields. It measures little itself and relies on the layout having been made from
 * the same popup, because pictures and input labels are matched to the popup's own by index.
 */
#include "shell/popup/popup_painting.h"

#include "klomb/drawing/sprite.h"
#include "shell/window/drawing.h"
#include "shell/window/zoom.h"

#include <algorithm>

namespace qor {
namespace {

void paint_panel(GRPort& port, const PopupContent& popup, const PopupLayout& layout, const GRPort* backdrop)
{
    const PopupColours& colours = popup.colours;
    const auto fill_background = [&](const Rect& area) {
        // Copies the same rectangle that it fills, so the backdrop must share the port's
        // coordinates.
        if (backdrop)
            backdrop->CopyToPort(port, area, area);
        else
            fill_rect(port, area, colours.background);
    };

    Rect area = layout.bounds;
    if (layout.frame_width != 0) {
        area = draw_bevels(port, area, layout.border_lines, colours.bevel_light, colours.bevel_dark);
        if (const GRPort* tile = popup_settings().frame_tile; tile && tile->has_bitmap())
            tile_pattern(port, *tile, area);
        else
            fill_background(area);

        const int bevels = 2 * layout.border_lines;
        // The outer and the inner bevels each use up part of the frame, so only the rest is taken
        // off here: a frame of 6 with 1 border line moves each side in by 4. Title bar and bottom
        // band are reduced in the same way.
        area = area.inflated(bevels - layout.frame_width, 0);
        area.top += layout.title_bar_height - bevels;
        area.bottom -= layout.bottom_band_height - bevels;
        // Light and dark are swapped against the outer bevels, so the panel looks sunk into a
        // raised frame.
        area = draw_bevels(port, area, layout.border_lines, colours.bevel_dark, colours.bevel_light);
    }
    fill_background(area);
}

void paint_title(GRPort& port, const PopupContent& popup, const PopupLayout& layout)
{
    const int width = QXTextWidth(popup.title_font->handle, popup.title) + 4;
    // In bounds of 200, a title of 56 counts as 60 and starts at 100 - 30 = 70.
    const Point at{layout.bounds.width() / 2 - width / 2, popup.margin_v + layout.border_lines};
    draw_embossed_text(port, *popup.title_font, popup.title, layout.bounds.top_left() + at, popup.colours.title,
                       popup.colours.title_shadow);
}

void draw_text_line(GRPort& port, const PopupContent& popup, std::string text, Point at)
{
    const PopupColours& colours = popup.colours;
    // An underscore stands for a space that must not break: WordWrapper splits only at real
    // spaces, so "10_miles" stays on one line. The text is taken by value because it is changed
    // here.
    std::replace(text.begin(), text.end(), '_', ' ');
    // Drawn first, so that the text covers it. The pixel to the right is the one that
    // `shadow_width` counts.
    if (colours.text != colours.text_shadow)
        draw_plain_text(port, *popup.text_font, text, at + Point{1, 1}, colours.text_shadow);
    draw_plain_text(port, *popup.text_font, text, at,
                    popup.flags.has(PopupFlag::TextInFrameColour) ? colours.frame : colours.text);
}

void paint_picture(GRPort& port, const PopupContent& popup, int index, const Rect& place)
{
    const PopupPicture& picture = popup.pictures[index];
    // A zoom of 0 gives the ratio 1, the picture's own size. The scale stays set until it is put
    // back below, which must happen before the outline and the caption are drawn.
    QXSetScale(popup.picture_zoom + zoom_unit, zoom_unit);
    // The first of the three that is there draws the picture; the popup's callback goes before the
    // picture's own painter and sprite.
    if (popup.on_draw_picture)
        popup.on_draw_picture(port, picture, place.top_left());
    else if (picture.painter)
        picture.painter(port, place.top_left());
    else if (picture.sprite)
        picture.sprite->Draw(port, place.left, place.top);
    QXSetScale(1, 1);

    if (popup.flags.has(PopupFlag::SelectablePictures) && index == popup.selected_picture)
        draw_outline(port, {place.left - 1, place.top - 1, place.right, place.bottom}, popup.colours.frame);
    if (!picture.caption.empty()) {
        // Centres the caption on the picture's height: around y = 50, a line height of 12 starts
        // at 44.
        const int top = place.centre().y - QXLineHeight(popup.text_font->handle) / 2;
        draw_text_line(port, popup, picture.caption, {place.right + popup.caption_gap, top});
    }
}

} // namespace

void paint_popup(GRPort& port, const PopupContent& popup, const PopupLayout& layout, const GRPort* backdrop)
{
    // Transparent drops the frame along with the background, but the title below depends on
    // Frameless alone.
    if (!popup.flags.has(PopupFlag::Transparent))
        paint_panel(port, popup, layout, backdrop);
    if (!popup.flags.has(PopupFlag::Frameless))
        paint_title(port, popup, layout);
    for (const PlacedLine& line : layout.text)
        draw_text_line(port, popup, line.text, line.at);
    for (std::size_t index = 0; index < layout.pictures.size(); ++index)
        paint_picture(port, popup, static_cast<int>(index), layout.pictures[index]);
    // In the font that the layout measured them in.
    for (std::size_t index = 0; index < layout.input_labels.size(); ++index)
        draw_plain_text(port, *popup.text_font, popup.inputs[index].label, layout.input_labels[index],
                        popup.colours.text);
}

} // namespace qor
