/*
 * Prepares the grey table and one tile, which is cut from a picture in a media library or, when
 * the library's path cannot be resolved, filled with a single colour. The tile and its palette are
 * shared by the whole file and handed out by reference; a release and a process reset both clear
 * them through `forget_tile`.
 */
#include "shell/art/startup_art.h"

#include "base/resettable.h"
#include "klomb/drawing/ctable.h"
#include "qx/pc/error_daemon.h"
#include "qx/pc/resources.h"
#include "shell/art/art_sprites.h"
#include "shell/art/grey.h"
#include "shell/media/media_paths.h"
#include "shell/shell_hooks.h"
#include "shell/window/colours.h"

#include <optional>

namespace qor {
namespace {

constexpr int tile_picture = 999;
constexpr int tile_key = 2;
constexpr Rect tile_cell = Rect::from_size({1, 1}, tile_cell_size);

GRPort tile;
std::optional<CTable> palette;

void forget_tile()
{
    tile.SetSize(0, 0);
    palette.reset();
}

const OnReset reset_tile{forget_tile};

void load_tile(std::string_view library_path)
{
    constexpr int first = Colour::first_picture_colour;
    // Never named again, but it has to live until the picture is read, since resources are found
    // only in open libraries.
    const ResourceFile library(library_path);
    GRPort picture;
    if (!picture.LoadGIFResource(tile_picture, first, palette_size - 2 * first, &art_palette())) {
        QXAlertTitled("NOTICE", "Failed to load qor2art.gif", AlertIcon::Information, AlertButtons::Ok);
        return;
    }
    Sprite sprite;
    sprite.ExtractRectKeyed(picture, tile_key, tile_cell);
    tile.SetSize(tile_cell.width(), tile_cell.height());
    sprite.Draw(tile, 0, 0);
}

} // namespace

void load_startup_art()
{
    build_grey_table();
    if (std::string path = "qor2\\qor2art.dll"; resolve_media_path(path)) {
        load_tile(path);
    } else {
        tile.SetSize(tile_cell.width(), tile_cell.height());
        tile.FillClip(Colour::TextShadow);
    }
}

void release_startup_art()
{
    shell_hooks().close_external_pedia();
    forget_tile();
    free_grey_table();
}

GRPort& art_tile()
{
    return tile;
}

CTable& art_palette()
{
    // Made on first use. The reference holds only until `forget_tile` drops the palette, so
    // callers should fetch it afresh and not keep it.
    return palette ? *palette : palette.emplace();
}

} // namespace qor
