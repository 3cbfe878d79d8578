/*
 * Runs a message loop that turns mouse and keyboard input into selections in a bar and a stack of
 * popups, until a command is chosen or the menu is dismissed. The constructor takes the capture,
 * an open routine shows the first title or popup, and `run` feeds messages to `handle`. The
 * handlers share `title_`, the selected bar title, and `popups_`, in which each popup after the
 * first hangs from the selected row of the one before. `close`, called at the latest by the
 * destructor, removes the popups and the highlight.
 */
#include "host/menus/menu_tracker.h"

#include "host/host.h"
#include "host/input/cursor.h"
#include "host/input/input.h"
#include "host/input/typed_character.h"
#include "host/windows/paint.h"
#include "host/windows/window.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

/// A submenu overlaps its parent by a border's width, which also lines their rows up.
constexpr int submenu_overlap = 3;

// An 800 wide screen moves a 200 wide popup from 700 to 600. One wider than the screen would get a
// negative corner, and the outer `max` pins it to 0 so that its start stays visible.
Point kept_on_screen(Point corner, Size size)
{
    const Size screen = screen_size();
    return {std::max(0, std::min(corner.x, screen.width - size.width)),
            std::max(0, std::min(corner.y, screen.height - size.height))};
}

// Relies on the order of `MessageKind`: kinds from `MouseMove` on carry client coordinates, the
// frame kinds before it screen coordinates.
Point screen_point_of(const Message& mouse)
{
    return mouse.kind >= MessageKind::MouseMove ? client_to_screen(mouse.window, mouse.point) : mouse.point;
}

} // namespace

// One open popup with its own window, which is created and destroyed with the object. The window
// procedure captures `this`, so a popup must not be copied or moved; `popups_` holds it by
// pointer, and growth of the vector leaves it in place. `view` is declared before `corner` because
// the corner is worked out from the view's size.
struct MenuTracker::Popup {
    Popup(WindowId owner, MenuView shown, Point wanted_corner)
        : view(std::move(shown)), corner(kept_on_screen(wanted_corner, view.bounds.size()))
    {
        window = create_window({.styles = {Style::NoActivate, Style::Topmost},
                                .position = corner,
                                .size = view.bounds.size(),
                                .parent = top_level_window(owner),
                                .procedure = [this](const Message& message) { return handle(message); },
                                .class_name = "Menu",
                                .cursor = stock_cursor(StockCursor::Arrow)});
        show_window(window);
    }
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;
    ~Popup() { destroy_window(window); }

    int handle(const Message& message) const
    {
        if (message.kind != MessageKind::Paint)
            return default_procedure(message);
        PaintScope scope(window);
        draw_popup(scope.painter(), view, selected);
        return 0;
    }

    void select(int item)
    {
        if (std::exchange(selected, item) != item)
            invalidate(window);
    }

    int selectable_at(Point screen_point) const
    {
        const int item = view.item_at(screen_point - corner);
        return item != no_item && view.entries[item].selectable() ? item : no_item;
    }

    const MenuView::Entry* selection() const { return selected == no_item ? nullptr : &view.entries[selected]; }
    bool selection_is(MenuItem::Kind kind) const { return selection() && selection()->item.kind == kind; }

    MenuView view;
    Point corner;
    WindowId window;
    int selected = no_item;
};

// A floating menu has an empty bar: each search for a title in it finds nothing, so the shared
// handlers need no special case.
MenuTracker::MenuTracker(WindowId owner) : MenuTracker(owner, {}, [](int) {}) {}

MenuTracker::MenuTracker(WindowId owner, MenuView bar, std::function<void(int)> highlight)
    : owner_(owner), bar_(std::move(bar)), highlight_(std::move(highlight))
{
    // Taken first, so that input which is already waiting goes to the menu.
    set_capture(owner_);
    set_cursor(stock_cursor(StockCursor::Arrow));
    last_pointer_ = pointer_position();
}

MenuTracker::~MenuTracker()
{
    close();
    // The capture may have passed to another window while the menu was open, and is then not ours
    // to release.
    if (capture_window() == owner_)
        release_capture();
}

void MenuTracker::open_bar_at(Point screen_point)
{
    last_pointer_ = screen_point;
    button_pressed(screen_point);
}

void MenuTracker::open_bar_by_letter(char letter)
{
    if (letter == 0)
        select_title(bar_.next_selectable(no_item, 1));
    else
        letter_typed(letter);
    // A letter that answers to no title leaves none selected, and closing makes `run` return at
    // once.
    if (title_ == no_item)
        close();
}

void MenuTracker::open_floating(MenuHandle menu, Point screen_point, bool select_first)
{
    push_popup(lay_out_popup(menu), screen_point, select_first);
    if (popups_.empty())
        close();
}

std::optional<MenuCommand> MenuTracker::run()
{
    // Checked anew before each message, because a dispatched paint or timer can destroy the owner
    // or take the capture away. The result is then empty unless a command had been chosen.
    while (state_ != State::Closed && is_window(owner_) && capture_window() == owner_)
        if (const auto message = take_message())
            handle(*message);
    return chosen_;
}

void MenuTracker::handle(const Message& message)
{
    switch (message.kind) {
    case MessageKind::MouseMove:
    case MessageKind::FrameMouseMove: return mouse_moved(screen_point_of(message));
    case MessageKind::LeftDown:
    case MessageKind::LeftDoubleClick:
    case MessageKind::RightDown:
    case MessageKind::RightDoubleClick: return button_pressed(screen_point_of(message));
    case MessageKind::LeftUp:
    case MessageKind::RightUp:
    case MessageKind::FrameLeftUp: return button_released(screen_point_of(message));
    case MessageKind::KeyDown:
    case MessageKind::SysKeyDown:
        // An Alt press with a non-zero value leaves the flag alone. Alt, then F, then such an Alt
        // message still counts as Alt with another key, and its release does not close the menu.
        if (message.key() != Key::Alt || message.value == 0)
            alt_alone_ = message.key() == Key::Alt;
        return key_pressed(message.key());
    case MessageKind::KeyUp:
    case MessageKind::SysKeyUp:
        if (message.key() == Key::Alt && alt_alone_)
            close();
        return;
    case MessageKind::Char:
    case MessageKind::SysChar: return letter_typed(static_cast<char>(message.code));
    case MessageKind::Wheel: return;
    case MessageKind::Close:
    case MessageKind::Command:
    case MessageKind::SystemCommand:
        // These may ask the player something, which must not happen under an open menu.
        post_message(message);
        return close();
    default: dispatch_message(message);
    }
}

void MenuTracker::mouse_moved(Point at)
{
    // A window that appears under a resting pointer is sent a move too, which must not undo the keyboard's work.
    if (std::exchange(last_pointer_, at) == at || state_ != State::Open)
        return;
    mouse_used_ = true;
    if (const auto depth = popup_at(at))
        point_into(*depth, at);
    else if (const int title = bar_.item_at(at); title != no_item && title != title_)
        open_title(title, false);
    else if (!popups_.empty())
        popups_.back()->select(no_item);
}

// A press acts on the popup under it first, then on a title that is not already open; elsewhere,
// which includes the title of the open popup, it dismisses the menu.
void MenuTracker::button_pressed(Point at)
{
    mouse_used_ = true;
    const int title = bar_.item_at(at);
    if (const auto depth = popup_at(at)) {
        point_into(*depth, at);
    } else if (title != no_item && (title != title_ || popups_.empty())) {
        open_title(title, false);
    } else {
        // The whole click is used up, so that dismissing a menu never gives an order on the map.
        close();
        // Set after `close`, which would overwrite it with `Closed`. `run` goes on until the
        // release arrives.
        state_ = State::AwaitingRelease;
    }
}

void MenuTracker::button_released(Point at)
{
    if (state_ == State::AwaitingRelease)
        return close();
    if (!mouse_used_)
        return;
    if (const auto depth = popup_at(at)) {
        point_into(*depth, at);
        if (popups_[*depth]->selection_is(MenuItem::Kind::Command))
            choose(popups_[*depth]->selection()->item);
    } else if (popups_.empty()) {
        // A title can be selected without a popup when it is itself a command or its menu is
        // empty. It is chosen just when the button comes up over that same title.
        if (title_ != no_item && title_ == bar_.item_at(at))
            choose(bar_.entries[title_].item);
        close();
    }
}

void MenuTracker::key_pressed(Key key)
{
    if (state_ != State::Open)
        return close();
    switch (key) {
    case Key::Down: return step_in_popup(1);
    case Key::Up: return step_in_popup(-1);
    case Key::Home:
    case Key::End:
        if (!popups_.empty())
            popups_.back()->select(popups_.back()->view.next_selectable(no_item, key == Key::Home ? 1 : -1));
        return;
    case Key::Left: return popups_.size() > 1 ? popups_.pop_back() : step_along_bar(-1);
    case Key::Right:
        if (!popups_.empty() && popups_.back()->selection_is(MenuItem::Kind::Submenu))
            return open_submenu(true);
        return step_along_bar(1);
    case Key::Enter: discard_typed_character(); return activate_selection();
    case Key::Escape: discard_typed_character(); return popups_.size() > 1 ? popups_.pop_back() : close();
    default: return;
    }
}

/// A letter that names one item chooses it; one that names several steps through them.
void MenuTracker::letter_typed(char letter)
{
    // The search starts after the current selection and wraps. If rows 1 and 4 answer to S and 1
    // is selected, the list is 4, 1, so each S goes to the other row.
    const std::vector<int> named = popups_.empty()
                                       ? bar_.items_answering_to(letter, title_)
                                       : popups_.back()->view.items_answering_to(letter, popups_.back()->selected);
    if (named.empty())
        return;
    if (popups_.empty())
        select_title(named.front());
    else
        popups_.back()->select(named.front());
    if (named.size() == 1)
        activate_selection();
}

std::optional<std::size_t> MenuTracker::popup_at(Point at) const
{
    // Deepest first, since a submenu overlaps its parent and lies on top.
    for (std::size_t depth = popups_.size(); depth-- > 0;)
        if (popups_[depth]->view.bounds.contains(at - popups_[depth]->corner))
            return depth;
    return std::nullopt;
}

void MenuTracker::point_into(std::size_t depth, Point at)
{
    Popup& popup = *popups_[depth];
    const int item = popup.selectable_at(at);
    // Moving within the row whose submenu is open must not close and reopen that submenu.
    if (item == popup.selected && depth + 1 < popups_.size())
        return;
    popups_.resize(depth + 1);
    popup.select(item);
    if (popup.selection_is(MenuItem::Kind::Submenu))
        open_submenu(false);
}

void MenuTracker::select_title(int title)
{
    popups_.clear();
    if (std::exchange(title_, title) != title)
        highlight_(title);
}

void MenuTracker::open_title(int title, bool select_first)
{
    const MenuView::Entry& entry = bar_.entries[title];
    select_title(entry.selectable() ? title : no_item);
    // A title that is a command has no submenu, so no popup appears and the title stays selected
    // for `button_released` to choose.
    if (entry.selectable())
        push_popup(lay_out_popup(entry.item.submenu), {entry.rect.left, entry.rect.bottom}, select_first);
}

void MenuTracker::step_along_bar(int direction)
{
    const int title = bar_.next_selectable(title_, direction);
    if (title == no_item)
        return;
    if (popups_.empty())
        select_title(title);
    else
        open_title(title, true);
}

void MenuTracker::step_in_popup(int direction)
{
    if (!popups_.empty())
        popups_.back()->select(popups_.back()->view.next_selectable(popups_.back()->selected, direction));
    else if (title_ != no_item)
        open_title(title_, true);
}

void MenuTracker::activate_selection()
{
    if (popups_.empty()) {
        if (title_ != no_item && bar_.entries[title_].item.kind == MenuItem::Kind::Submenu)
            open_title(title_, true);
        else if (title_ != no_item)
            choose(bar_.entries[title_].item);
    } else if (popups_.back()->selection_is(MenuItem::Kind::Submenu)) {
        open_submenu(true);
    } else if (popups_.back()->selection()) {
        choose(popups_.back()->selection()->item);
    } else {
        close();
    }
}

// Requires the innermost popup to have a submenu row selected. The submenu goes to the right of
// the row if it fits: for a row from 500 to 700 on an 800 wide screen, a 150 wide submenu would
// end at 850, so it opens at 350 instead.
void MenuTracker::open_submenu(bool select_first)
{
    const Popup& parent = *popups_.back();
    const Rect row = parent.selection()->rect.moved(parent.corner);
    MenuView view = lay_out_popup(parent.selection()->item.submenu);
    const int width = view.bounds.width();
    const int left = row.right + width <= screen_size().width ? row.right : row.left - width;
    push_popup(std::move(view), {left, row.top - submenu_overlap}, select_first);
}

void MenuTracker::push_popup(MenuView view, Point corner, bool select_first)
{
    if (view.entries.empty())
        return;
    popups_.push_back(std::make_unique<Popup>(owner_, std::move(view), corner));
    if (select_first)
        step_in_popup(1);
}

void MenuTracker::choose(const MenuItem& item)
{
    // Read before `close`, which destroys the popups that `item` may belong to.
    if (item.kind == MenuItem::Kind::Command)
        chosen_ = item.command;
    close();
}

void MenuTracker::close()
{
    select_title(no_item);
    state_ = State::Closed;
}

} // namespace qor::host
