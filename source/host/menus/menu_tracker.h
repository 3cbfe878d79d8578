// The modal loop that runs while a menu is open. It takes all mouse and keyboard input, and lets paints and timers
// through. A tracker serves one opening: call one `open_` routine, then `run`.
#pragma once

#include "host/menus/menu_view.h"
#include "host/windows/message.h"

#include <functional>
#include <memory>
#include <optional>

namespace qor::host {

class MenuTracker {
public:
    explicit MenuTracker(WindowId owner);
    /// `bar` is on the screen. `highlight` is told which title to draw selected, at the end `no_item`.
    MenuTracker(WindowId owner, MenuView bar, std::function<void(int)> highlight);
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;
    ~MenuTracker();

    void open_bar_at(Point screen_point);
    /// Opens the title that answers to the letter; 0 only highlights the first.
    void open_bar_by_letter(char letter);
    void open_floating(MenuHandle menu, Point screen_point, bool select_first);

    /// The command chosen, if any.
    std::optional<MenuCommand> run();

private:
    struct Popup;
    enum class State { Open, AwaitingRelease, Closed };

    void handle(const Message& message);
    void mouse_moved(Point at);
    void button_pressed(Point at);
    void button_released(Point at);
    void key_pressed(Key key);
    void letter_typed(char letter);

    /// The depth of the topmost popup at a point of the screen.
    std::optional<std::size_t> popup_at(Point at) const;
    void point_into(std::size_t depth, Point at);
    void select_title(int title);
    void open_title(int title, bool select_first);
    void step_along_bar(int direction);
    void step_in_popup(int direction);
    void activate_selection();
    void open_submenu(bool select_first);
    void push_popup(MenuView view, Point corner, bool select_first);
    void choose(const MenuItem& item);
    void close();

    WindowId owner_;
    MenuView bar_;
    std::function<void(int)> highlight_;
    int title_ = no_item;
    std::vector<std::unique_ptr<Popup>> popups_; ///< The outermost first.
    State state_ = State::Open;
    Point last_pointer_;
    bool mouse_used_ = false; ///< Until then a release belongs to the press that opened the menu.
    bool alt_alone_ = false;  ///< Alt went down and no other key since.
    std::optional<MenuCommand> chosen_;
};

} // namespace qor::host
