/*
 * Lets the designer choose a sheet file and take pictures from it in a modal window.
 * `choose_import_file` asks until a file passes the checks of name and contents or the dialog is
 * cancelled, then runs `ImportWin` on the sheet. There the scroll bar selects a cell of the
 * canvas's kind. Using one cell changes only the canvas, whereas using all of them replaces the
 * game's sprites at once and reloads the canvas from its own.
 */
#include "editor/sprites/sheet_import.h"

#include "base/paths.h"
#include "base/strings.h"
#include "editor/editor_dialog.h"
#include "editor/sprites/canvas.h"
#include "editor/sprites/sheet_cells.h"
#include "editor/sprites/sheet_file.h"
#include "host/dialogs/file_chooser.h"
#include "host/dialogs/message_box.h"
#include "host/windows/frame.h"
#include "model/text/labels.h"
#include "shell/art/sheet.h"
#include "shell/menus/main_window.h"
#include "shell/popup/show_popup.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr Size import_window_size{240, 240};
constexpr int cell_zoom = 2;
constexpr int gap = EditWin::button_gap;
constexpr int scroll_bar_id = 101;
constexpr int scroll_bar_height = host::Metrics::scroll_bar_size + 2;
// Must match the order of the buttons given to `add_bottom_row`.
constexpr int use_all_button = 1; ///< Its place in the bottom row.

class ImportWin final : public EditorDialog {
public:
    ImportWin(EventWin& parent, Canvas& canvas, const Sheet& sheet);

private:
    int scroll_bar_top() const { return client_height - button_height - scroll_bar_height - 2 * gap; }

    void show_import_cell(int number);
    void use_sheet_cell();
    void take_all_sheet_cells();
    void paint_contents() override;

    Canvas& canvas_;
    // Owned by `choose_import_file`, which keeps it until the modal window has closed.
    const Sheet& sheet_;
    Rect shown_; ///< In the sheet.
    SScrollBar scroll_bar_;
};

ImportWin::ImportWin(EventWin& parent, Canvas& canvas, const Sheet& sheet)
    : EditorDialog(&parent, label_text(Label::SheetCellTitle), import_window_size), canvas_(canvas), sheet_(sheet),
      shown_(sheet_cell(canvas.kind(), 0).rect)
{
    const Rect bar = Rect::from_size(gap, scroll_bar_top(), client_width - 2 * gap, scroll_bar_height);
    scroll_bar_.Create(*this, scroll_bar_id, bar.moved(origin()), SScrollBar::Orientation::Horizontal,
                       [this](int number) { show_import_cell(number); });
    // Cells also change while the thumb is being dragged, not only when it is let go.
    scroll_bar_.on_track = scroll_bar_.on_position;
    QXSetScrollRange(scroll_bar_, 0, sheet_cell_count(canvas.kind()) - 1);
    QXSetScrollPos(scroll_bar_, 0);

    add_bottom_row(
        {{Label::Ok, [this] { use_sheet_cell(); }}, {Label::UseAllButton, [this] { take_all_sheet_cells(); }}});
    // The view cursor has a single cell, which Ok already takes.
    bottom_row[use_all_button].Enable(canvas.kind() != SheetKind::ViewCursor);
}

void ImportWin::show_import_cell(int number)
{
    shown_ = sheet_cell(canvas_.kind(), number).rect;
    Repaint();
}

void ImportWin::use_sheet_cell()
{
    // The edited sprite itself stays as it is until the canvas is stored.
    canvas_.load(sheet_.cut_cell(shown_.top_left(), shown_.size()));
    EndModal();
}

void ImportWin::take_all_sheet_cells()
{
    // Only answer 0 goes on. The program may have begun to close while the popup was open, so that
    // is asked afterwards.
    if (show_popup(debug_text_base, "RUSURE", PopupFlag::Cancel) != 0 || program_is_closing())
        return;
    for (int number = 0; number < sheet_cell_count(canvas_.kind()); ++number) {
        // Assigning in place keeps pointers and references to the sprites valid, among them the
        // canvas's reference to the one being edited. Cells without a picture are passed over.
        if (const SheetCell cell = sheet_cell(canvas_.kind(), number); cell.picture)
            *cell.picture = sheet_.cut_cell(cell.rect.top_left(), cell.rect.size());
    }
    // The edited sprite may have been among those replaced. With the old picture still in the
    // canvas, a later store would put it back.
    canvas_.reload();
    EndModal();
    repaint_main_map_view();
}

void ImportWin::paint_contents()
{
    const Sprite cell = sheet_.cut_keyed(shown_.top_left(), shown_.size());
    const Size size{cell.width() * cell_zoom, cell.height() * cell_zoom};
    // Centred across the window and, in height, in the space above the scroll bar. `size` is
    // already enlarged: a coast cell of 32x16 gets a box of 64x32.
    const Rect box =
        Rect::from_size(origin() + Point{(client_width - size.width) / 2, (scroll_bar_top() - size.height) / 2}, size);
    // Filled before the scale is set, because the box is in window pixels. The cell's transparent
    // pixels then show this colour.
    fill_rect(*this, box, cell.transparent());
    const ScopedScale enlarged(cell_zoom, 1);
    cell.Draw(*this, box.left, box.top);
    draw_editor_frame(*this, box);
}

/// What the names of the kind's sheet files begin with.
std::string_view file_stem(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Cities:
    case SheetKind::CityExtras:
    case SheetKind::Flags: return "CITIES";
    case SheetKind::Terrain:
    case SheetKind::TerrainOverlays:
    case SheetKind::Coast:
    case SheetKind::TerrainExtras: return "TERRAIN";
    case SheetKind::Units: return "UNITS";
    default: return "ICONS";
    }
}

std::optional<std::string> ask_for_sheet_file(EventWin& owner, std::string_view stem)
{
    // For units this gives "UNITS*.BMP;UNITS*.GIF", which serves both as the first file name and
    // as the filter.
    const std::string patterns = fmt::format("{0}*.BMP;{0}*.GIF", stem);
    return host::choose_file({.title = fmt::format("{} {}", label_text(Label::ImportTitle), stem),
                              .name = patterns,
                              .filters = {{fmt::format("{} {}", stem, label_text(Label::PictureFiles)), patterns}},
                              .default_extension = "BMP",
                              .must_exist = true,
                              .owner = owner.hwnd()});
}

/// The two terrain sheets are laid out differently, and are told apart by the digit after their stem.
bool check_terrain_digit(SheetKind kind, std::string_view after_stem)
{
    const bool wants_odd = kind == SheetKind::Terrain || kind == SheetKind::TerrainExtras;
    const bool wants_even = kind == SheetKind::TerrainOverlays || kind == SheetKind::Coast;
    if (!wants_odd && !wants_even)
        return true;
    // Just one of the two wishes holds here, so comparing with `wants_odd` settles both. Only the
    // first digit counts: TERRAIN1 and TERRAIN12 are odd, TERRAIN2 is even, and a name without a
    // digit there is refused.
    if (!after_stem.empty() && is_digit(after_stem[0]) && ((after_stem[0] - '0') % 2 == 1) == wants_odd)
        return true;
    show_popup(debug_text_base, wants_odd ? "ODDTERRAIN" : "EVENTERRAIN");
    return false;
}

bool check_file_name(SheetKind kind, std::string_view name)
{
    const std::string_view stem = file_stem(kind);
    if (!starts_with_ignoring_case(name, stem)) {
        host::show_message_box({.text = fmt::format("{} \"{}\"", label_text(Label::WrongSheetName), stem),
                                .icon = host::BoxIcon::Information});
        return false;
    }
    // The stem was found at the start of the name, so `substr` can't run past its end.
    return check_terrain_digit(kind, name.substr(stem.size()));
}

/// Says what is wrong with a file that will not do.
std::optional<Sheet> read_import_sheet(std::string_view path)
{
    GRPort picture;
    const bool known_format = has_sheet_extension(path);
    // The extension is checked first because `read_sheet_file` would try an unknown one as GIF. No
    // palette is asked for, as only the pixel indices are used.
    if (!known_format || !read_sheet_file(picture, path, nullptr)) {
        host::show_message_box({.text = label_text(known_format ? Label::SheetUnreadable : Label::WrongSheetFormat),
                                .icon = host::BoxIcon::Stop});
        return std::nullopt;
    }
    // Cells that a small GIF does not reach come out empty, but keep their size.
    Sheet sheet{GRPort(sheet_size.width, sheet_size.height)};
    sheet.port.FillClip(Colour::Transparent);
    // Limits the copy to what both have: an 800x600 picture loses its right and bottom parts, and
    // a 320x200 one fills only the top-left corner.
    const Rect common = picture.bounds().intersected(sheet.port.bounds());
    picture.CopyToPort(sheet.port, common, common);
    return sheet;
}

} // namespace

void choose_import_file(EventWin& sprite_editor, Canvas& canvas)
{
    // A wrong name or an unreadable file has been reported by then, and the file dialog opens
    // again.
    while (!program_is_closing()) {
        const std::optional<std::string> path = ask_for_sheet_file(sprite_editor, file_stem(canvas.kind()));
        if (!path)
            return;
        if (!check_file_name(canvas.kind(), file_name_of(*path)))
            continue;
        if (const std::optional<Sheet> sheet = read_import_sheet(*path))
            return ImportWin(sprite_editor, canvas, *sheet).run();
    }
}

} // namespace qor
