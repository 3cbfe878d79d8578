/*
 * Turns a picture's kind and number into something a popup can show: a sprite from the game's art,
 * or a painter that draws a unit or city when asked. Illustrations enter through
 * `add_game_picture`, which sends units and cities to a painter and the other kinds through the
 * sprite lookup. Option pictures take another path: `set_option_pictures` installs one of three
 * callbacks, which find a sprite by the option's id and share one drawing routine.
 */
#include "shell/popup/popup_pictures.h"

#include "model/records/tables.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"

#include <iterator>

namespace qor {
namespace {

constexpr int piece_inset = 2;
constexpr int staggered_offset = 38;
constexpr int unit_option_zoom = -2;

template <std::size_t Count>
const Sprite* sprite_at(const Sprites<Count>& sprites, int index)
{
    return index >= 0 && index < std::ssize(sprites) ? &sprites[index] : nullptr;
}

int zoom_of(PictureZoom zoom)
{
    if (zoom == PictureZoom::ByScreen)
        return zoom_for_screen();
    return zoom == PictureZoom::Double ? double_zoom : normal_zoom;
}

void add_map_piece(PopupContent& popup, const Picture& piece, int id, std::string_view caption)
{
    // Captioned pieces make a list, which would not fit the screen at double size.
    const int zoom = caption.empty() ? zoom_for_screen() : normal_zoom;
    // The painter shifts the piece right by `piece_inset`. A captioned piece gets a cell wider by
    // the same amount, which keeps it clear of its caption.
    const Size size{zoomed(unit_cell_size.width, zoom) + (caption.empty() ? 0 : piece_inset),
                    zoomed(unit_cell_size.height, zoom)};
    // The size above already includes the zoom and the painter applies it too, so the popup's own
    // picture zoom stays normal.
    popup.set_picture_zoom(normal_zoom);
    // The painter runs after this function has returned, so it holds copies. It checks the number
    // at each drawing, and a unit or city that is no longer valid leaves its cell blank.
    popup.add_picture(size, id, caption).painter = [piece, zoom](GRPort& port, Point at) {
        if (piece.kind == Picture::Kind::City && is_valid_city(piece.number))
            draw_city(port, piece.number, {}, at.x + piece_inset, at.y, zoom);
        if (piece.kind == Picture::Kind::Unit && (is_valid_unit(piece.number) || piece.number == scratch_unit))
            draw_unit(port, piece.number, UnitDrawFlag::HealthBar, at.x + piece_inset, at.y, zoom);
    };
}

bool draw_option_picture(GRPort& port, const OptionCell& cell, const Sprite* sprite, int height, int zoom)
{
    if (sprite) {
        // The scale is a ratio around `zoom_unit`, so a zoom of -2 draws at (zoom_unit - 2) /
        // zoom_unit of full size. It is global and must go back to 1:1 for whatever is drawn next.
        QXSetScale(zoom + zoom_unit, zoom_unit);
        // Odd options stand 38 pixels further right, which keeps tall pictures in neighbouring
        // rows apart. Each is centred on its row: one 32 high in a row of 20 starts 6 above it.
        sprite->Draw(port, cell.at.x + (cell.index % 2 != 0 ? staggered_offset : 0),
                     cell.at.y - (zoomed(height, zoom) - cell.height) / 2);
        QXSetScale(1, 1);
    }
    return false;
}

} // namespace

const Sprite* picture_sprite(const Picture& picture)
{
    switch (picture.kind) {
    case Picture::Kind::Notice: return sprite_at(art_sprites.popup_pictures, picture.number);
    case Picture::Kind::Nation: return &art_sprites.nation_coloured_pictures[nation_colour_index(picture.number)];
    case Picture::Kind::Government: return sprite_at(art_sprites.popup_icons, picture.number);
    case Picture::Kind::Advance: return advance_icon(picture.number);
    case Picture::Kind::Improvement: return improvement_icon(picture.number);
    case Picture::Kind::UnitType: return unit_sprite(picture.number);
    case Picture::Kind::None:
    case Picture::Kind::Unit:
    case Picture::Kind::City: break;
    }
    return nullptr;
}

void add_game_picture(PopupContent& popup, const Picture& picture, int id, std::string_view caption)
{
    // These kinds must be caught first, because `picture_sprite` answers null for them and they
    // would be left out.
    if (picture.kind == Picture::Kind::Unit || picture.kind == Picture::Kind::City) {
        add_map_piece(popup, picture, id, caption);
    } else if (const Sprite* sprite = picture_sprite(picture)) {
        popup.add_picture(*sprite, id, caption);
        popup.set_picture_zoom(zoom_of(picture.zoom));
    }
}

bool draw_advance_option_icon(GRPort& port, const OptionCell& cell)
{
    return draw_option_picture(port, cell, advance_icon(cell.id), icon_cell_size.height, normal_zoom);
}

bool draw_unit_option_picture(GRPort& port, const OptionCell& cell)
{
    return draw_option_picture(port, cell, unit_sprite(cell.id), unit_cell_size.height, unit_option_zoom);
}

bool draw_improvement_option_icon(GRPort& port, const OptionCell& cell)
{
    return draw_option_picture(port, cell, improvement_icon(cell.id), icon_cell_size.height, normal_zoom);
}

void set_option_pictures(PopupContent& popup, Picture::Kind kind)
{
    switch (kind) {
    case Picture::Kind::Advance: popup.set_option_draw_callback(draw_advance_option_icon); break;
    case Picture::Kind::UnitType: popup.set_option_draw_callback(draw_unit_option_picture); break;
    case Picture::Kind::Improvement: popup.set_option_draw_callback(draw_improvement_option_icon); break;
    // Other kinds leave the popup as it was, without even the indent.
    default: return;
    }
    popup.set_option_indent(option_picture_margin);
}

} // namespace qor
