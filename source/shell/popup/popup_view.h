// A popup while it is on the screen: its window, its controls, and what the player's input does to them.
#pragma once

#include "klomb/controls/controls.h"
#include "klomb/windows/game_win.h"
#include "shell/popup/popup_list.h"

#include <deque>
#include <memory>

namespace qor {

class PopupView {
public:
    static constexpr int max_radio_options = 40;

    /// Makes the controls and, unless the host has one, a hidden window.
    PopupView(Popup& popup, PopupLayout placed, const PopupHost& host);
    PopupView(const PopupView&) = delete;
    PopupView& operator=(const PopupView&) = delete;
    ~PopupView();

    /// Null once a caller's window has gone.
    GameWin* window() const { return window_lifetime_.expired() ? nullptr : window_; }

    void show();
    void redraw();

    const PopupLayout layout;
    std::optional<PopupList> list;

    // A control that the popup does not need has no window.
    SRadioSet radio_set;
    std::deque<SCheckBox> check_boxes;
    SListBox list_box;
    SScrollBar scroll_bar;
    std::deque<SRegion> picture_regions;
    std::deque<SEditBox> edit_boxes;
    std::deque<SButton> buttons;

private:
    void create_window();
    void create_controls();
    void create_radio_set();
    void create_check_boxes();
    void create_list_box();
    void create_own_list();
    void create_picture_regions();
    void create_edit_boxes();
    void create_buttons();
    void paint();
    void redraw_list();
    /// Redraws the list and has its scroll bar follow.
    void list_moved();

    /// Only the running popup takes input, and only until it has its answer.
    bool is_live() const;
    void pick();
    void on_button(int index);
    void on_radio_pick(int index);
    void on_picture_click(int index);
    void on_picture_double_click();
    void on_key(int key);
    void on_picture_key(int key);
    void on_char(char character);
    void on_list_press(Point point);
    void on_list_drag(Point point);
    void on_list_release(Point point);
    void on_list_pick(Point point);
    void on_scroll(int position);

    Popup& popup_;
    const GRPort* backdrop_;
    std::unique_ptr<GameWin> own_window_;
    GameWin* window_ = nullptr;
    std::weak_ptr<const void> window_lifetime_;
    EventTable callers_events_; ///< Given back to a caller's window afterwards.
    bool list_dragging_ = false;
};

} // namespace qor
