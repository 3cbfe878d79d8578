// The driver's dealings with popups and the file dialog, all by clicks and keys.
#include "driver/driver.h"
#include "host/input/input.h"
#include "host/windows/window.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

using host::Key;

constexpr std::size_t most_popups_in_a_row = 200;

// Gives the index of the selected option, or the number of options when none is selected.
int place_of_selection(const ShownPopup& shown)
{
    const auto selected = std::find_if(shown.options.begin(), shown.options.end(),
                                       [](const ShownPopup::Option& option) { return option.selected; });
    return static_cast<int>(selected - shown.options.begin());
}

} // namespace

std::optional<ShownPopup> Driver::popup()
{
    // `has_exited` is asked first: it starts the program if need be, and once the program has
    // ended there is no popup to look for. Modeless popups are left out, since they do not hold up
    // the player.
    std::optional<ShownPopup> shown = has_exited() ? std::nullopt : shown_popup();
    return shown && !shown->modeless ? shown : std::nullopt;
}

ShownPopup Driver::wait_for_popup(std::string_view key)
{
    // Waits for any popup rather than for this key, so that a wrong one is reported at once with
    // its key and text instead of running into the deadline.
    wait_until(fmt::format("the popup \"{}\"", key), [this] { return popup().has_value(); });
    ShownPopup shown = *popup();
    if (shown.key != key)
        throw DriverFailure(fmt::format("expected the popup \"{}\", not \"{}\": {}", key, shown.key, shown.text));
    return shown;
}

void Driver::select(std::string_view key, int id)
{
    const ShownPopup shown = wait_for_popup(key);
    // Options are searched before pictures, so an id that both use means the option.
    const ShownPopup::Option* option = shown.option(id);
    if (!option) {
        for (const ShownPopup::Picture& picture : shown.pictures) {
            if (picture.id == id)
                return click(picture.rect.centre());
        }
    }
    if (!option || !option->enabled)
        throw DriverFailure(fmt::format("the popup \"{}\" does not offer option {}", key, id));
    if (!option->rect.empty())
        return click(option->rect.centre());

    // It is out of view in a list.
    const int place = static_cast<int>(option - shown.options.data());
    // The selection is read afresh after each key. With the selection at 1 and the target at 3,
    // two presses of Down lead there and the third look returns. When nothing is selected the
    // index lies past the end, so the first key is Up. The limit stops the loop if the selection
    // does not move.
    for (std::size_t step = 0; step <= shown.options.size(); ++step) {
        const int current = place_of_selection(wait_for_popup(key));
        if (current == place)
            return;
        press(current < place ? Key::Down : Key::Up);
    }
    throw DriverFailure(fmt::format("the arrow keys do not reach option {} of the popup \"{}\"", id, key));
}

void Driver::fill(std::string_view key, int field, std::string_view text)
{
    const ShownPopup shown = wait_for_popup(key);
    if (field < 0 || field >= std::ssize(shown.inputs))
        throw DriverFailure(fmt::format("the popup \"{}\" has no field {}", key, field));
    // The click puts the input into this field. Selecting everything and deleting it comes before
    // the typing, so an empty `text` leaves the field empty.
    click(shown.inputs[field].rect.centre());
    press(host::key_for('a'), {Key::Control});
    press(Key::Delete);
    type(text);
}

void Driver::click_button(const ShownPopup& shown, ButtonKind kind, int number)
{
    for (const ShownPopup::Button& button : shown.buttons) {
        // The count goes down only for buttons of the wanted kind, so with `number` 2 the first
        // Extra button is passed over and the second is clicked. A number below 1 matches none and
        // throws.
        if (button.kind == kind && --number == 0)
            return click(button.rect.centre());
    }
    throw DriverFailure(fmt::format("the popup \"{}\" has no such button", shown.key));
}

void Driver::answer(std::string_view key)
{
    click_button(wait_for_popup(key), ButtonKind::Ok);
}

void Driver::answer(std::string_view key, int id)
{
    // `select` leaves the popup open, and `answer` then looks it up again by key before it clicks
    // OK.
    select(key, id);
    answer(key);
}

void Driver::answer_text(std::string_view key, std::string_view text)
{
    fill(key, 0, text);
    answer(key);
}

void Driver::cancel(std::string_view key)
{
    click_button(wait_for_popup(key), ButtonKind::Cancel);
}

void Driver::press_extra_button(std::string_view key, int number)
{
    click_button(wait_for_popup(key), ButtonKind::Extra, number);
}

std::vector<std::string> Driver::accept_popups()
{
    std::vector<std::string> keys;
    while (const std::optional<ShownPopup> shown = popup()) {
        // Bounds the loop against a popup that reopens whenever it is accepted: 200 are accepted,
        // and the next one throws.
        if (keys.size() == most_popups_in_a_row)
            throw DriverFailure(fmt::format("the popup \"{}\" keeps coming back", shown->key));
        keys.push_back(shown->key);
        click_button(*shown, ButtonKind::Ok);
    }
    return keys;
}

bool Driver::file_dialog_is_up()
{
    // Looks at the active window only, so a file dialog behind another window does not count.
    return host::window_class(host::active_window()) == "FileChooser";
}

void Driver::choose_file(std::string_view path)
{
    wait_until("the file dialog", file_dialog_is_up);
    // Selects the name already in the dialog, so that the typed path replaces it.
    press(host::key_for('a'), {Key::Control});
    type(path);
    press(Key::Enter);
}

void Driver::cancel_file_dialog()
{
    wait_until("the file dialog", file_dialog_is_up);
    press(Key::Escape);
}

} // namespace qor
