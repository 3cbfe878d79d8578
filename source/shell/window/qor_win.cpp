/*
 * Builds a framed window in stages: create() fixes the measures of the frame and opens the window,
 * layout() derives the rectangles and the click regions, and paint_frame() draws from them into
 * the window's own port. create() runs layout() itself, but with no buttons yet, so buttons added
 * later get their regions at the next layout(). Click regions, button pictures and the room left
 * for the title all come from title_button_rect(), which keeps them in agreement.
 */
#include "shell/window/qor_win.h"

#include "base/resettable.h"
#include "klomb/drawing/sprite.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int first_title_region_id = 1000;
constexpr int title_padding = 4;

const OnReset reset_frame_tile{[] { qorwin_frame_tile = nullptr; }};

WindowFlags window_flags(bool top_level, bool draggable, bool resizable)
{
    WindowFlags flags{WindowFlag::ThinBorder, top_level ? WindowFlag::Popup : WindowFlag::Child};
    flags.set(WindowFlag::DragBand, draggable);
    flags.set(WindowFlag::SizingEdges, resizable);
    return flags;
}

} // namespace

void set_frame_tile(const GRPort* tile)
{
    qorwin_frame_tile = tile;
}

QorWin::~QorWin()
{
    close();
}

void QorWin::create(std::string_view text, FrameFlags style, Point position, Size size, int edge, int title_bar,
                    int border)
{
    title = std::string(text.substr(0, max_title_length));
    title_font = &frame_fonts().title;
    small_title_font = &frame_fonts().small_title;
    text_font = &frame_fonts().text;
    creation_flags = style;
    edge_width = edge;
    title_bar_height = style.has(FrameFlag::DefaultFrame) ? default_title_bar_height : title_bar;
    border_width = style.has(FrameFlag::DefaultFrame) ? default_border_width : border;
    remove_title_regions();
    title_button_count = 0;
    on_title_button = nullptr;

    // The title bar takes the place of the top border, so the height gains only one border. With a
    // border of 6 and a title bar of 20, a client area of 400 by 300 needs a window of 412 by 326.
    if (!style.has(FrameFlag::SizeIncludesFrame))
        size = {size.width + 2 * border_width, size.height + title_bar_height + border_width};
    // Comes after the frame is added, so that the whole window is centred and not just its client
    // area.
    if (style.has(FrameFlag::Centred))
        position = {screen_width / 2 - size.width / 2, screen_height / 2 - size.height / 2};

    CreateWithParent("", window_flags(style.has(FrameFlag::TopLevel), title_bar_height != 0, edge_width != 0), position,
                     size, game_palette(), main_window);
    if (title_bar_height != 0)
        QXSetDragHeight(*this, title_bar_height);
    if (edge_width != 0)
        QXSetEdgeWidth(*this, edge_width);
    layout();
}

// Destroys the regions before the window they were made in. The destructor comes through here too,
// even after an earlier close().
void QorWin::close()
{
    remove_title_regions();
    QXDisposeWindow(*this);
    GRPort::SetSize(0, 0);
}

void QorWin::remove_title_regions()
{
    for (TitleButton& button : title_buttons)
        button.region.Destroy();
}

void QorWin::layout()
{
    frame_rect = bounds();
    client_rect = {border_width, title_bar_height, width() - border_width, height() - border_width};
    client_x = client_rect.left;
    client_y = client_rect.top;
    client_width = client_rect.width();
    client_height = client_rect.height();

    for (int index = 0; index < title_button_count && has_window(); ++index) {
        SRegion& region = title_buttons[index].region;
        const Rect place = title_button_rect(index);
        // Owners lay out at every repaint, and a region made anew in the middle of a click would lose it.
        if (region.window && region.rect == place)
            continue;
        region.Create(*this, first_title_region_id + index, place, [this, index](int) {
            // Works on a copy, because the handler may replace the callback or destroy this object
            // while the function is still running.
            if (const auto callback = on_title_button)
                callback(title_buttons[index].id);
        });
    }
}

void QorWin::add_title_button(const Sprite& sprite, int id)
{
    if (title_button_count == max_title_buttons)
        return;
    TitleButton& button = title_buttons[title_button_count++];
    button.id = id;
    button.size = sprite.size();
    button.sprite = &sprite;
}

// Lengths shrink or grow with the title bar and round down: in a bar half the standard height, a
// picture 15 wide takes 7. The widths are added up from the left, so a button's place depends on
// those before it.
Rect QorWin::title_button_rect(int index) const
{
    const auto scaled = [this](int length) { return length * title_bar_height / standard_title_bar_height; };
    int left = default_border_width;
    for (int before = 0; before < index; ++before)
        left += scaled(title_buttons[before].size.width) + frame_gap;
    const Size size{scaled(title_buttons[index].size.width), scaled(title_buttons[index].size.height)};
    return Rect::from_size({left, title_bar_height / 2 - size.height / 2}, size);
}

void QorWin::set_title(std::string_view text)
{
    title = std::string(text.substr(0, max_title_length));
    if (!has_window())
        return;
    // The whole frame is painted into the port, but only the band above the client area is copied
    // to the screen. Without a window the text is just kept for the next painting.
    paint_frame();
    const Rect band{0, 0, frame_rect.right, client_rect.top};
    CopyToScreen(*this, band, band.top_left());
    QXValidateRect(*this, band);
}

void QorWin::paint_frame()
{
    if (!has_bitmap())
        return;
    // An earlier call leaves the clip on the client area, which would cut the frame away.
    ResetClip();
    paint_bands();

    Rect panel = draw_bevels(*this, frame_rect, frame_bevel_lines, frame_light_colour, frame_dark_colour);
    const int band = border_width - 2 * frame_bevel_lines;
    panel = {panel.left + band, panel.top + top_band_height() - 2 * frame_bevel_lines, panel.right - band,
             panel.bottom - band};
    // Light and dark change places here, so the frame looks raised outside and sunken inside.
    draw_bevels(*this, panel, frame_bevel_lines, frame_dark_colour, frame_light_colour);

    for (int index = 0; index < title_button_count; ++index) {
        const Rect place = title_button_rect(index);
        QXSetScale(top_band_height(), standard_title_bar_height);
        title_buttons[index].sprite->Draw(*this, place.left, place.top);
        // The scale is not tied to one Draw call, so it is put back before anything else is drawn.
        QXSetScale(1, 1);
    }
    paint_title();
    SetClip(client_rect);
}

// Must run before the bevels, which cover the outermost pixels that these strips also paint. The
// strips overlap in the corners, where the side ones win because they come last.
void QorWin::paint_bands()
{
    constexpr int bevel = frame_bevel_lines;
    const int band = border_width - 2 * bevel;
    const Size outer = frame_rect.size();
    for (const Rect& area : {Rect::from_size(0, bevel, outer.width, top_band_height() - 2 * bevel),
                             Rect::from_size(0, outer.height - band - bevel, outer.width, band),
                             Rect::from_size(bevel, 0, band, outer.height),
                             Rect::from_size(outer.width - band - bevel, 0, band, outer.height)}) {
        if (qorwin_frame_tile && qorwin_frame_tile->has_bitmap())
            tile_pattern(*this, *qorwin_frame_tile, area, area.top_left());
        else
            fill_rect(*this, area, Colour::Background);
    }
}

void QorWin::paint_title()
{
    if (title.empty())
        return;
    const int outer_width = frame_rect.width();
    const int buttons_end =
        title_button_count > 0 ? title_button_rect(title_button_count - 1).right + frame_gap : default_border_width;
    const auto width_in = [this](const Font& font) { return QXTextWidth(font.handle, title) + title_padding; };
    // Centres on the whole window, but never starts left of the end of the buttons. In a window
    // 200 wide, a title of 120 would start at 40, yet starts at 50 if the buttons reach that far.
    const auto start_in = [&](const Font& font) { return std::max(outer_width / 2 - width_in(font) / 2, buttons_end); };

    const Font* font = title_font;
    std::string_view shown = title;
    Point at{start_in(*font), frame_bevel_lines + 1};
    // A title that would run past the right edge is placed anew in the small font, lowered by half
    // the difference in height to stay on the same middle line, and cut only if it is still too
    // wide.
    if (at.x + width_in(*font) > outer_width) {
        font = small_title_font;
        at = {start_in(*font), at.y + (title_font->height - font->height) / 2};
        shown = cut_to_width(*font, shown, outer_width - at.x - title_padding);
    }
    draw_embossed_text(*this, *font, shown, at, Colour::Title, Colour::TitleShadow);
}

} // namespace qor
