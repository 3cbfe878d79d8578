/*
 * Runs a menu for a window and turns the choice into a posted message. Each tracking routine
 * builds a `MenuTracker`, opens it, lets its loop run to the end, and hands the optional command
 * to `post_choice`. A `WindowMenu` holds just the menu's handle and the selected title; it lays
 * the bar out afresh for each drawing and each tracking, so edits to the menu need no update here.
 * The system menu is built anew for every opening and destroyed after it.
 */
#include "host/menus/menu_bar.h"

#include "host/menus/menu_tracker.h"
#include "host/windows/frame.h"
#include "host/windows/queue.h"

namespace qor::host {
namespace {

/// Whatever the choice sets off may take a while, so what the menu covered is painted first.
void post_choice(WindowId window, MessageKind kind, std::optional<MenuCommand> choice)
{
    if (!choice)
        return;
    // The tracker that produced `choice` is gone by now, and its popups with it, so paints for
    // what they covered can be waiting.
    while (const auto paint = take_message(only(MessageKind::Paint)))
        dispatch_message(*paint);
    post_message({.window = window, .kind = kind, .code = *choice});
}

std::optional<MenuCommand> track_floating(MenuHandle menu, WindowId owner, Point screen_point, bool select_first)
{
    MenuTracker tracker(owner);
    tracker.open_floating(menu, screen_point, select_first);
    return tracker.run();
}

class WindowMenu final : public MenuBar, public std::enable_shared_from_this<WindowMenu> {
public:
    explicit WindowMenu(MenuHandle menu) : menu_(menu) {}

    MenuHandle menu() const { return menu_; }

    void draw(WindowId, Painter& painter, Rect bar) override { draw_bar(painter, lay_out_bar(menu_, bar), selected_); }

    void track_mouse(WindowId window, Point screen_point) override
    {
        post_choice(window, MessageKind::Command,
                    track(window, [&](MenuTracker& tracker) { tracker.open_bar_at(screen_point); }));
    }

    void track_keyboard(WindowId window, int character) override
    {
        post_choice(window, MessageKind::Command, track(window, [&](MenuTracker& tracker) {
                        tracker.open_bar_by_letter(static_cast<char>(character));
                    }));
    }

private:
    // The `highlight` callback holds a shared pointer to this bar, so the bar outlives the tracker
    // even when the window drops it meanwhile. The tracker's destructor may still call `highlight`
    // to clear the title.
    template <typename Open>
    std::optional<MenuCommand> track(WindowId window, Open open)
    {
        // A timer may give the window another bar while this one is open.
        const auto highlight = [self = shared_from_this(), window](int title) {
            self->selected_ = title;
            redraw_frame(window);
        };
        MenuTracker tracker(window, lay_out_bar(menu_, menu_bar_rect(window)), highlight);
        open(tracker);
        return tracker.run();
    }

    MenuHandle menu_;
    int selected_ = no_item;
};

MenuHandle create_system_menu(WindowId window)
{
    const MenuHandle menu = create_menu();
    const auto add = [&](const char* text, SystemCommand command, bool enabled) {
        append_menu_item(menu, {.text = text, .command = static_cast<MenuCommand>(command), .enabled = enabled});
    };
    const Styles styles = window_styles(window);
    // Restore is offered just where there is a state to leave; the next two need both the style
    // and a window not yet in that state.
    add("&Restore", SystemCommand::Restore, is_minimized(window) || is_maximized(window));
    add("Mi&nimise", SystemCommand::Minimize, styles.has(Style::MinimizeBox) && !is_minimized(window));
    add("Ma&ximise", SystemCommand::Maximize, styles.has(Style::MaximizeBox) && !is_maximized(window));
    append_menu_item(menu, {.kind = MenuItem::Kind::Separator});
    add("&Close", SystemCommand::Close, true);
    return menu;
}

} // namespace

void set_window_menu(WindowId window, MenuHandle menu)
{
    set_menu_bar(window, menu != 0 ? std::make_shared<WindowMenu>(menu) : nullptr);
}

MenuHandle window_menu(WindowId window)
{
    const auto bar = std::dynamic_pointer_cast<WindowMenu>(menu_bar(window));
    return bar ? bar->menu() : 0;
}

void redraw_menu_bar(WindowId window)
{
    redraw_frame(window);
}

void track_popup_menu(MenuHandle menu, WindowId owner, Point screen_point)
{
    if (is_window(owner))
        post_choice(owner, MessageKind::Command, track_floating(menu, owner, screen_point, false));
}

void track_system_menu(WindowId window, bool by_keyboard)
{
    if (!is_window(window))
        return;
    const Rect bar = menu_bar_rect(window);
    const MenuHandle menu = create_system_menu(window);
    // A window without a bar gets the menu at the top left corner of its client area.
    const auto choice =
        track_floating(menu, window, bar.empty() ? client_to_screen(window, {}) : bar.top_left(), by_keyboard);
    // The choice is a plain command number, so the menu can go before it is posted.
    destroy_menu(menu);
    post_choice(window, MessageKind::SystemCommand, choice);
}

} // namespace qor::host
