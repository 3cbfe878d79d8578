// What the keys and the mouse do in a popup.
#include "base/strings.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_view.h"

#include <utility>

namespace qor {
namespace {

// The letter must already be a capital; only the text's first character is converted.
bool begins_with(std::string_view text, char capital)
{
    return !text.empty() && to_upper(text.front()) == capital;
}

} // namespace

bool PopupView::is_live() const
{
    // A popup with another one running over it ignores input, and so does one that has finished
    // but is still on the screen.
    return popup_settings().running == &popup_ && !popup_.flags.has(PopupFlag::Finished);
}

void PopupView::pick()
{
    popup_.flags.set(PopupFlag::Picked);
    popup_.finish();
}

void PopupView::on_button(int index)
{
    if (!is_live())
        return;
    const ButtonKind kind = layout.buttons[index].kind;
    // Extra buttons follow the standard ones: with two standard buttons, index 2 is extra button
    // 1.
    if (kind == ButtonKind::Extra)
        popup_.extra_button_number = index - layout.standard_button_count + 1;
    if (kind == ButtonKind::Help)
        popup_.flags.set(PopupFlag::HelpPressed);
    const bool accepts = kind == ButtonKind::Ok || kind == ButtonKind::Extra;
    // Accepting counts as a click on the framed picture, so on_pick and the result see it even if
    // the player only moved there by keyboard.
    if (accepts && popup_.flags.has(PopupFlag::SelectablePictures) && !popup_.pictures.empty())
        on_picture_click(popup_.selected_picture);

    // With radio options 10, 20 and 30 and the second selected, the result is 20. With two or more
    // pictures and no options no branch applies, and the id set by on_picture_click stays.
    if (kind == ButtonKind::Cancel)
        popup_.result = popup_cancelled;
    else if (radio_set.count() > 0 && radio_set.selected != SRadioSet::no_option)
        popup_.result = popup_.options[radio_set.selected].id;
    else if (popup_.picture_count() < 2 || !popup_.options.empty())
        popup_.result = 0;
    popup_.finish();
}

void PopupView::on_radio_pick(int index)
{
    if (!is_live())
        return;
    popup_.result = index >= 0 && index < popup_.option_count() ? popup_.options[index].id : popup_cancelled;
    pick();
}

void PopupView::on_picture_click(int index)
{
    if (!is_live())
        return;
    // The selection and result are stored before the callback runs, so on_pick already finds the
    // new picture in the popup.
    const bool changed = std::exchange(popup_.selected_picture, index) != index;
    popup_.result = popup_.pictures[index].id;
    if (popup_.on_pick) {
        const bool ends = popup_.on_pick(popup_.result);
        redraw();
        if (ends)
            pick();
    } else if (changed && popup_.flags.has(PopupFlag::SelectablePictures)) {
        redraw();
    }
}

void PopupView::on_picture_double_click()
{
    if (!is_live() || !popup_.on_double_click)
        return;
    if (popup_.on_double_click())
        pick();
    else
        redraw();
}

void PopupView::on_key(int key)
{
    if (!is_live())
        return;
    // Selectable pictures take the keys ahead of a list.
    if (popup_.flags.has(PopupFlag::SelectablePictures) && !popup_.pictures.empty()) {
        on_picture_key(key);
    } else if (list) {
        list->handle_key(key);
        list_moved();
    }
}

void PopupView::on_picture_key(int key)
{
    const auto move_selection = [this](int by) {
        // Adding the count keeps the sum from going negative: of three pictures, going up from 0
        // gives (0 - 1 + 3) % 3 = 2, the last. on_key has made sure that the count is not 0.
        // Moving alone neither sets the result nor calls on_pick.
        popup_.selected_picture = (popup_.selected_picture + by + popup_.picture_count()) % popup_.picture_count();
        redraw();
    };
    if (key == KeyCode::Down || key == KeyCode::Keypad2)
        move_selection(1);
    else if (key == KeyCode::Up || key == KeyCode::Keypad8)
        move_selection(-1);
    else if (key == KeyCode::Space)
        on_picture_click(popup_.selected_picture);
}

void PopupView::on_char(char character)
{
    const char letter = to_upper(character);
    if (!is_live() || letter < 'A' || letter > 'Z')
        return;
    if (list) {
        list->select_by_letter(letter);
        list_moved();
        return;
    }
    if (popup_.flags.has(PopupFlag::SelectablePictures)) {
        popup_.finish();
        return;
    }
    // Extra buttons are tried before the options, so on a shared first letter the button wins.
    // Standard buttons are skipped.
    for (std::size_t index = layout.standard_button_count; index < buttons.size(); ++index) {
        if (begins_with(layout.buttons[index].text, letter)) {
            QXSetFocus(buttons[index]);
            QXPressButton(buttons[index]);
            return;
        }
    }
    for (int index = 0; index < popup_.option_count(); ++index) {
        if (!begins_with(popup_.options[index].text, letter))
            continue;
        if (list_box.window) {
            QXListSetSel(list_box, index);
            return;
        }
        // A disabled option is passed over, and the search goes on to the next one with that
        // letter.
        if (radio_set.count() > 0 && !popup_.options[index].disabled) {
            radio_set.Select(index);
            return;
        }
    }
}

void PopupView::list_moved()
{
    redraw_list();
    if (scroll_bar.window)
        QXSetScrollPos(scroll_bar, list->scroll_position());
}

void PopupView::on_list_press(Point point)
{
    // A press outside the rows starts no drag. The list handlers use the list unchecked and so
    // need a popup that has one.
    if (!is_live() || list->hit_test(point) < 0)
        return;
    list_dragging_ = true;
    // Keeps the mouse messages coming when the drag leaves the window, so that the release is not
    // missed.
    QXCaptureMouse(window_);
    on_list_drag(point);
}

void PopupView::on_list_drag(Point point)
{
    // Movement counts only after a press on a row.
    if (!is_live() || !list_dragging_)
        return;
    list->drag_to(point);
    list_moved();
}

void PopupView::on_list_release(Point point)
{
    on_list_drag(point);
    // Done even when the popup is no longer live, or the mouse would stay captured.
    if (std::exchange(list_dragging_, false))
        QXReleaseMouse();
}

void PopupView::on_list_pick(Point point)
{
    if (!is_live() || list->hit_test(point) < 0)
        return;
    // Moves to the row and ends the run without setting a result; for a ListBox popup
    // read_controls turns a result of 0 into the option's id.
    list->drag_to(point);
    pick();
}

void PopupView::on_scroll(int position)
{
    if (!is_live())
        return;
    list->scroll_to(position);
    // The position comes from the caller here, so unlike list_moved this does not set the scroll
    // bar.
    redraw_list();
}

} // namespace qor
