/*
 * Puts a laid-out popup on the screen, in a window of its own or in one lent by the caller. The
 * constructor picks the window, then creates the controls that the popup's contents call for, and
 * `show` paints and reveals the result. Frame, text and pictures are painted into the window's
 * port, as is the popup's own list, while the other controls are separate. A lent window has its
 * event handlers replaced for the view's lifetime, and the destructor puts them back.
 */
#include "shell/popup/popup_view.h"

#include "model/support/fatal_error.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_painting.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

namespace ControlId {
constexpr int ListBox = 10;
constexpr int VerticalScrollBar = 11;
constexpr int HorizontalScrollBar = 12;
constexpr int EditBox = 20;
// Buttons, options and pictures count up from their first id, so the fourth button is 103. A range
// has room for 100 before it runs into the next.
constexpr int FirstButton = 100;
constexpr int FirstOption = 200;
constexpr int FirstPicture = 300;
} // namespace ControlId

EventWin* popup_parent()
{
    EventWin* parent = popup_settings().parent ? popup_settings().parent : main_window;
    // A parent without a window counts as none, and the popup is then created without a parent.
    return parent && parent->has_window() ? parent : nullptr;
}

} // namespace

PopupView::PopupView(Popup& popup, PopupLayout placed, const PopupHost& host)
    : layout(std::move(placed)), popup_(popup), backdrop_(host.window ? host.port : nullptr), window_(host.window)
{
    // Saved before `create_controls` overwrites the handlers. The popup's own window has none to
    // give back.
    if (window_)
        callers_events_ = *window_;
    else
        create_window();
    // Lets `window()` notice that a caller's window has been destroyed, after which `window_` must
    // not be followed.
    window_lifetime_ = window_->lifetime();
    create_controls();
}

PopupView::~PopupView()
{
    // The popup can close in the middle of a drag, and the mouse would then stay captured.
    if (list_dragging_)
        QXReleaseMouse();
    // The cast assigns only the event handlers and leaves the rest of the caller's window alone.
    if (!own_window_ && window())
        static_cast<EventTable&>(*window_) = callers_events_;
    // If the font is no longer this popup's, someone else has set it since, and it is left as it
    // is.
    if (qx_radio_font == popup_.text_font)
        qx_radio_font = qx_check_font = popup_settings().default_text_font; // The popup's may be the caller's own.
    QXActivateWindow(popup_parent());
}

void PopupView::create_window()
{
    const bool framed = !popup_.flags.has(PopupFlag::Frameless);
    const WindowFlags style{WindowFlag::Popup, WindowFlag::ThinBorder,
                            framed ? WindowFlag::DragBand : WindowFlag::Caption};
    CTable& colours = popup_settings().palette ? *popup_settings().palette : game_palette();

    own_window_ = std::make_unique<GameWin>();
    window_ = own_window_.get();
    if (EventWin* parent = popup_parent())
        window_->CreateWithParent(popup_.title, style, layout.window_position, layout.bounds.size(), colours, parent);
    else
        window_->Create(popup_.title, style, layout.window_position, layout.bounds.size(), colours);
    // Before there is a main window, the desktop's request to close comes here.
    window_->on_close_query = [] {
        // With a main window this changes nothing, and a request already made is never cleared.
        // The window itself stays open either way.
        qx_abandon_modal_loops |= main_window == nullptr;
        return false;
    };
    if (framed)
        QXSetDragHeight(window_, layout.title_bar_height);
    window_->on_pre_paint = [this] { paint(); };
}

void PopupView::create_controls()
{
    // The controls are not handed a font when they are created, so the global fonts must be right
    // beforehand.
    qx_radio_font = qx_check_font = popup_.text_font;
    qx_button_font = qx_edit_font = &popup_settings().button_font;

    // The order decides when several would fit: the own list goes before the list box, and that
    // before check boxes. Clickable pictures exist only in popups without options.
    if (popup_.options.empty())
        create_picture_regions();
    else if (popup_.has_own_list())
        create_own_list();
    else if (popup_.flags.has(PopupFlag::ListBox))
        create_list_box();
    else if (popup_.flags.has(PopupFlag::CheckBoxes))
        create_check_boxes();
    else
        create_radio_set();
    create_edit_boxes();
    create_buttons();

    window_->on_key = [this](int key) { on_key(key); };
    window_->on_char = [this](char character) { on_char(character); };
}

void PopupView::create_radio_set()
{
    if (popup_.option_count() > max_radio_options)
        fatal_error(FatalCode::TooManyOptions, Module::Popups, {}, max_radio_options, popup_.option_count());
    std::vector<std::string> captions;
    for (const PopupOption& option : popup_.options)
        captions.push_back(option.text);
    // The set spreads its options as if every column were full, so with a short last column it would reach below
    // its rectangle. This height gives it the popup's own line height between rows.
    const int columns = std::max(popup_.columns, 1);
    // Rounded up. Seven options in 3 columns at a line height of 20 give (140 + 2) / 3 = 47, not
    // the 60 of three full rows. Spread over 7 / 3 rows, that comes back to about 20 each.
    const int height = (popup_.option_count() * popup_.line_height + columns - 1) / columns;
    const Rect area = Rect::from_size(layout.options.top_left(), {layout.options.width(), height});
    radio_set.Create(*window_, ControlId::FirstOption, area, columns, captions, popup_.selected_option);
    for (int index = 0; index < popup_.option_count(); ++index) {
        if (popup_.options[index].disabled)
            radio_set.EnableOption(index, false);
    }
    radio_set.on_double_click = [this](int, int index) { on_radio_pick(index); };
}

void PopupView::create_check_boxes()
{
    for (int index = 0; index < popup_.option_count(); ++index) {
        const PopupOption& option = popup_.options[index];
        SCheckBox& box = check_boxes.emplace_back();
        box.Create(*window_, ControlId::FirstOption + index,
                   layout.options.top_left() + Point{0, index * popup_.line_height}, option.text);
        box.SetTicked(option.checked);
        box.Enable(!option.disabled);
    }
}

void PopupView::create_list_box()
{
    list_box.Create(*window_, ControlId::ListBox, layout.options);
    for (const PopupOption& option : popup_.options)
        QXListAddString(list_box, option.text);
    QXListSetSel(list_box, popup_.selected_option);
    list_box.on_double_click = [this](int) {
        if (is_live())
            pick();
    };
}

void PopupView::create_own_list()
{
    list.emplace(popup_, layout.list);
    if (!layout.list.scroll_bar.empty()) {
        // A list of one column scrolls up and down, one of several columns sideways.
        const bool vertical = layout.list.columns == 1;
        scroll_bar.Create(*window_, vertical ? ControlId::VerticalScrollBar : ControlId::HorizontalScrollBar,
                          layout.list.scroll_bar,
                          vertical ? SScrollBar::Orientation::Vertical : SScrollBar::Orientation::Horizontal);
        QXSetScrollRange(scroll_bar, 0, list->last_scroll_position());
        scroll_bar.SetPageSize(list->scroll_page());
        QXSetScrollPos(scroll_bar, list->scroll_position());
        // Both events share a handler, so the list already moves while the scroll bar is being
        // dragged.
        scroll_bar.on_position = scroll_bar.on_track = [this](int position) { on_scroll(position); };
    }
    // The list is only painted and has no control to receive the mouse, so the window's handlers
    // pass the events on.
    window_->on_left_down = [this](Point point) { on_list_press(point); };
    window_->on_left_up = [this](Point point) { on_list_release(point); };
    window_->on_mouse_move = [this](Point point) { on_list_drag(point); };
    window_->on_left_double_click = [this](Point point) { on_list_pick(point); };
}

void PopupView::create_picture_regions()
{
    // A single picture is a mere illustration. Two or more are something to choose from, and only
    // then can they be clicked.
    if (popup_.picture_count() < 2)
        return;
    for (int index = 0; index < popup_.picture_count(); ++index) {
        Rect row = layout.pictures[index];
        // Each region takes the full column width, so a narrow picture is as easy to hit as a wide
        // one.
        row.right = row.left + layout.picture_column_width;
        SRegion& region = picture_regions.emplace_back();
        region.Create(*window_, ControlId::FirstPicture + index, row, [this, index](int) { on_picture_click(index); });
        region.on_double_click = [this](int) { on_picture_double_click(); };
    }
}

void PopupView::create_edit_boxes()
{
    for (int index = 0; index < popup_.input_count(); ++index) {
        const Rect& field = layout.input_fields[index];
        SEditBox& box = edit_boxes.emplace_back();
        // All fields share one id, so unlike buttons and options they cannot be told apart by it.
        box.Create(*window_, ControlId::EditBox, field.top_left(), field.width(), popup_.inputs[index].value);
        QXEditLimitText(box, popup_.inputs[index].max_length);
    }
}

void PopupView::create_buttons()
{
    for (const PlacedButton& placed : layout.buttons) {
        const int index = static_cast<int>(buttons.size());
        // The window keeps the addresses of the OK and Cancel buttons. A deque does not move its
        // elements when it grows at the end, whereas a vector could.
        SButton& button = buttons.emplace_back();
        button.Create(*window_, ControlId::FirstButton + index, placed.rect, placed.text,
                      [this, index](int) { on_button(index); });
        if (placed.kind == ButtonKind::Ok)
            window_->default_button = &button;
        // Cancel comes after OK, and so takes Esc from it.
        if (placed.kind == ButtonKind::Ok || placed.kind == ButtonKind::Cancel)
            window_->cancel_button = &button;
    }
}

void PopupView::paint()
{
    paint_popup(*window_, popup_, layout, backdrop_);
    // Drawn second, since the popup's background would otherwise cover it.
    if (list)
        list->draw(*window_);
}

void PopupView::show()
{
    // An own window is still hidden, so it is painted first and appears complete. A lent one may
    // already be showing, so the popup is copied onto the screen.
    if (own_window_) {
        paint();
        QXShowWindow(window_);
    } else {
        redraw();
    }
    window_->FocusFirstControl();
}

void PopupView::redraw()
{
    if (!window())
        return;
    paint();
    // The copy brings the screen up to date, so the area is validated to save painting it again.
    // It also covers the controls, which are therefore invalidated afterwards to draw themselves
    // on top.
    window_->CopyToScreen(*window_, layout.bounds, layout.bounds.top_left());
    QXValidateRect(window_, layout.bounds);
    window_->InvalidateControls();
}

void PopupView::redraw_list()
{
    // Only for popups with an own list. Copying just the cells leaves the other controls
    // undisturbed, so they need no redrawing.
    list->draw(*window_);
    window_->CopyToScreen(*window_, layout.list.cells, layout.list.cells.top_left());
}

} // namespace qor
