/*
 * Builds and runs the modal window from which the editors derive, and gives them their controls,
 * captions and frames. The constructor creates the window hidden, the derived constructor adds
 * controls, and run then connects the callbacks, paints, shows the window and waits until finish
 * ends the modal loop. Painting goes through paint, which lays down the frame, the fill and the
 * picture before it hands over to paint_contents. Positions are turned into window positions here
 * by adding the corner of the client area.
 */
#include "editor/edit_win.h"

#include "editor/prompts.h"
#include "klomb/drawing/sprite.h"
#include "model/text/labels.h"
#include "shell/art/art_sprites.h"
#include "shell/map/map_win.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int drop_down_lines = 8;
constexpr int number_box_padding = 6;
constexpr int button_padding = 8;
constexpr int caption_gap = 2;
constexpr int button_id = 101; ///< Shared: each button has an action of its own.

/// Without it the tallest editor would lose part of its frame on the smallest screen.
Size fitted_to_screen(Size client)
{
    // Only the height is limited; the width is passed on as asked. If the title bar and border
    // took 30 of 480 pixels, a height of 460 would become 450.
    return {client.width, std::min(client.height, screen_height - default_title_bar_height - default_border_width)};
}

} // namespace

// The running editor and the popup parent are set by members, before the window is created, so
// they hold while the derived constructor adds its controls and until the object is destroyed, not
// just during run.
EditWin::EditWin(const EditorLook& wanted)
    : look(wanted), line_height(editor_font().height), button_height(editor_button_height()),
      as_running_editor_(editor_workspace.editor, this), popup_parent_(this)
{
    // The picture is painted in the game's palette, so its own colours are not wanted.
    if (!look.picture.empty())
        background_.LoadGIFFile(look.picture, Colour::first_picture_colour, Colour::sheet_colour_count, nullptr);
    create(label_text(look.title), {FrameFlag::Centred, FrameFlag::DefaultFrame, FrameFlag::TopLevel}, {},
           fitted_to_screen(look.size));
    tab_navigation = false;
}

void EditWin::run()
{
    on_move = [this](Point) { close_combo_dropdowns(); };
    // Connected here and not in the constructor, because paint calls a virtual method, which
    // reaches the derived editor only once its own constructor has begun.
    on_pre_paint = [this] { paint(); };
    // Painted before it is shown, so that the window does not appear empty.
    Repaint();
    QXShowWindow(*this);
    if (!controls().empty())
        QXSetFocus(*controls().front());
    RunModal();
    // The derived editor is destroyed before the window is, and must not be called back meanwhile.
    on_pre_paint = nullptr;
    close();
}

void EditWin::finish()
{
    EndModal();
}

void EditWin::on_help()
{
    show_editor_help(look.help);
}

void EditWin::close_combo_dropdowns()
{
    for (SComboBox& combo : combos)
        QXComboCloseList(combo);
}

// Combos, number boxes and lists draw on one counter, so the ids follow the order of the calls:
// two combos and then a number box get 201, 202 and 203. Reordering the calls changes the ids that
// on_selected receives.
SComboBox& EditWin::add_combo(Point corner, int width)
{
    // Adding at the end of a deque leaves references to its earlier elements valid, so an editor
    // can keep the references it was given while it adds more controls.
    SComboBox& combo = combos.emplace_back();
    combo.Create(*this, next_control_id_++, Rect::from_size(origin() + corner, {width, drop_down_lines * line_height}),
                 [this](int id) { on_selected(id); });
    QXComboSetFont(combo, editor_font().handle);
    return combo;
}

SEditBox& EditWin::add_number_box(Point corner, int width, int max_length)
{
    // The font is a shared setting, replaced just while the box is created.
    const ScopedValue font(qx_edit_font, &editor_font());
    SEditBox& box = edits.emplace_back();
    box.CreateInRect(*this, next_control_id_++,
                     Rect::from_size(origin() + corner, {width, line_height + number_box_padding}));
    QXEditLimitText(box, max_length);
    box.on_key_filter = digit_key_filter;
    return box;
}

SListBox& EditWin::add_list(const Rect& area)
{
    SListBox& list = lists.emplace_back();
    list.Create(*this, next_control_id_++, area.moved(origin()));
    QXListSetFont(list, editor_font().handle);
    return list;
}

SButton& EditWin::add_button(Point corner, int width, Label caption, Action action)
{
    SButton& button = buttons.emplace_back();
    create_editor_button(button, *this, button_id, Rect::from_size(origin() + corner, {width, button_height}), caption,
                         std::move(action));
    return button;
}

SButton* EditWin::add_bottom_row(std::optional<SecondButton> second)
{
    const int count = second ? 4 : 3;
    // There is one gap more than there are buttons. In a client area 560 wide, four buttons get
    // (560 - 5 * 2) / 4 = 137 pixels each, and the remainder of 2 is left at the right end; three
    // get 184 with nothing over.
    const int button_width = (client_width - (count + 1) * button_gap) / count;
    Point corner{button_gap, bottom_row_top()};
    const auto add_next = [&](Label caption, Action action) {
        SButton& button = add_button(corner, button_width, caption, std::move(action));
        corner.x += button_width + button_gap;
        return &button;
    };

    // Each call moves the corner to the right, so the order of the calls is the order on the
    // screen.
    add_next(Label::Ok, [this] { on_ok(); });
    SButton* const second_button = second ? add_next(second->caption, second->action) : nullptr;
    add_next(Label::HelpButton, [this] { on_help(); });
    cancel_button = add_next(Label::Cancel, [this] { on_cancel(); });
    return second_button;
}

void EditWin::paint()
{
    paint_frame();
    // Laid down even when a picture follows, so a look without one still has a background.
    fill_rect(*this, client_rect, look.fill);
    if (background_.has_bitmap())
        blit_rect(background_, *this, 0, 0, origin(), client_width, client_height);
    use_caption_style();
    paint_contents();
}

// These are text settings that outlast the call, so an editor that changes them while painting
// must call this again before its next caption.
void EditWin::use_caption_style()
{
    set_text_port(this);
    set_text_font(editor_font());
    set_text_colours(Colour::White, Colour::BevelDark, 1, 1);
}

void EditWin::draw_caption(std::string_view text, Point at, int width)
{
    draw_text_centred(*this, text, client_x + at.x, client_y + at.y, width);
}

void EditWin::draw_caption(Label label, Point at, int width)
{
    draw_caption(label_text(label), at, width);
}

void EditWin::draw_caption_above(std::string_view text, Point foot)
{
    draw_caption(text, {foot.x, foot.y - line_height - caption_gap});
}

void EditWin::draw_caption_above(Label label, Point foot)
{
    draw_caption_above(label_text(label), foot);
}

void EditWin::draw_caption_over(const DlgControl& control, std::string_view text)
{
    // A control's rectangle is in window coordinates, while the caption methods add the client
    // corner themselves, so it is taken off first. A control 60 wide at 110, in a client area
    // starting at 10, is centred at 110 + 30 - 10 = 130.
    draw_caption_above(text, {control.rect.left + control.rect.width() / 2 - client_x, control.rect.top - client_y});
}

void EditWin::draw_frame_around(const Rect& area)
{
    draw_editor_frame(*this, area.moved(origin()));
}

void EditWin::draw_picture_box(const Rect& box, const Sprite& picture, Point at, int scale)
{
    fill_rect(*this, box.moved(origin()), picture.transparent());
    const ScopedScale enlarged(scale, 1);
    picture.DrawKeyed(*this, 0, client_x + at.x, client_y + at.y);
    draw_frame_around(box);
}

void EditWin::draw_empty_box(const Rect& box)
{
    fill_rect(*this, box.moved(origin()), Colour::Black);
    draw_frame_around(box);
}

void EditWin::draw_icon_box(const Sprite* icon)
{
    constexpr int scale = 2;
    constexpr Rect box = Rect::from_size(32, 32, scale * icon_cell_size.width, scale * icon_cell_size.height);
    if (icon)
        draw_picture_box(box, *icon, box.top_left(), scale);
    else
        draw_empty_box(box);
}

void EditWin::draw_city_box(const Sprite* city)
{
    constexpr Rect box = Rect::from_size(32, 32, 64, 64);
    // Begins 8 pixels below the top of the box, which centres a picture 48 high in its 64.
    constexpr Point picture{32, 40};
    if (city)
        draw_picture_box(box, *city, picture);
    else
        draw_empty_box(box);
}

void EditWin::draw_paper(const Rect& box)
{
    fill_rect(*this, box.moved(origin()), Colour::White);
    draw_outline(*this, box.moved(origin()), Colour::Black);
}

void create_editor_button(SButton& button, QorWin& owner, int id, const Rect& area, Label caption,
                          std::function<void()> action)
{
    const ScopedValue font(qx_button_font, &popup_settings().button_font);
    // The id the button reports is dropped, since the stored action already tells what to do. That
    // is why several buttons can share an id.
    button.Create(owner, id, area, label_text(caption), [act = std::move(action)](int) { act(); });
}

void fill_combo(SComboBox& combo, std::span<const std::string> lines)
{
    // Read before the reset empties the combo. The number is kept and not the text, so after a
    // reordering another line may be the selected one.
    const int selected = QXComboGetSel(combo);
    QXComboReset(combo);
    for (const std::string& line : lines)
        QXComboAddString(combo, line);
    QXComboSetSel(combo, selected);
}

void set_control_shown(DlgControl& control, bool shown)
{
    if (shown) {
        QXShowControl(control);
        QXInvalidateControl(control);
    } else {
        QXHideControl(control);
    }
}

int editor_button_height()
{
    return QXLineHeight(popup_settings().button_font.handle) + button_padding;
}

bool digit_key_filter(int /*control_id*/, int character)
{
    // Judges one character without its place, so a minus sign passes in the middle of a number
    // too.
    return (character >= '0' && character <= '9') || character == '-' || character == '\b';
}

void draw_editor_frame(GRPort& port, const Rect& inside, int thickness)
{
    constexpr int bevel = frame_bevel_lines;
    // What the two bevels leave for the pattern, so the thickness must exceed twice the bevel.
    // With a bevel of 1, a thickness of 6 leaves 4.
    const int band = thickness - 2 * bevel;
    const Rect outer = inside.inflated(thickness, thickness);
    const Size size = outer.size();
    // The strips run the full width and height and so cross the bevel lines at their ends; the
    // bevels must be drawn after them. Each strip also passes its offset from the outer corner,
    // which keeps the pattern aligned from one strip to the next.
    for (const Rect& strip :
         {Rect::from_size(0, bevel, size.width, band), Rect::from_size(0, size.height - band - bevel, size.width, band),
          Rect::from_size(bevel, 0, band, size.height),
          Rect::from_size(size.width - band - bevel, 0, band, size.height)})
        tile_pattern(port, art_sprites.frame_tile, strip.moved(outer.top_left()), strip.top_left());

    const Rect within = draw_bevels(port, outer, bevel, Colour::BevelLight, Colour::BevelDark);
    // Shrinking by the band reaches the inner bevel. Its colours are swapped, so the frame looks
    // raised outside and sunk inside.
    draw_bevels(port, within.inflated(-band, -band), bevel, Colour::BevelDark, Colour::BevelLight);
}

void repaint_main_map_view()
{
    main_map_view().Repaint();
}

} // namespace qor
