/*
 * Works the editors by turning controls, buttons and picture cells into screen points to click,
 * and by pressing keys through the given `Driver`. What concerns the editor itself goes through
 * `running_editor`, which throws when none is open. The functions for dialogs act on whichever
 * window is active, so the right dialog must already be in front. Positions within dialogs are
 * fixed figures that mirror the layout, and must change along with it.
 */
#include "driver/editors.h"

#include "host/input/input.h"
#include "host/windows/window.h"
#include "klomb/drawing/sprite.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace qor {
namespace {

constexpr int closing_time_ms = 200;

void click_in_bottom_row(Driver& driver, host::WindowId window, int place)
{
    std::vector<Rect> row;
    for (const host::WindowId control : host::child_windows(window))
        row.push_back(host::window_screen_rect(control));
    // Sorts the lowest controls first and, at equal height, from left to right. The bottom row is
    // thus the leading run with the same top: with tops of 300, 300 and 40, places 0 and 1 are
    // valid and 2 throws. A window without controls fails the size test before `front` is reached.
    std::sort(row.begin(), row.end(),
              [](const Rect& a, const Rect& b) { return a.top != b.top ? a.top > b.top : a.left < b.left; });
    if (place >= std::ssize(row) || row[place].top != row.front().top)
        throw DriverFailure("the bottom row has no such button");
    driver.click(row[place].centre());
}

} // namespace

void open_editor(Driver& driver, Command editor)
{
    // The keys are numbered in the order of the menu.
    const int digit = '1' + static_cast<int>(editor) - static_cast<int>(Command::AdvanceEditor);
    // `AdvanceEditor` gives the digit 1 and the command two after it gives 3, so the editors'
    // commands must stay consecutive and in menu order.
    driver.press(host::key_for(static_cast<char>(digit)), {host::Key::Control, host::Key::Shift});
    driver.wait_until("the editor", editor_is_open);
}

bool editor_is_open()
{
    return editor_workspace.editor != nullptr;
}

EditWin& running_editor()
{
    if (!editor_workspace.editor)
        throw DriverFailure("no editor is open");
    return *editor_workspace.editor;
}

ItemEditor& running_item_editor()
{
    // The cast gives null for an editor of another kind, which is reported as a failure.
    auto* editor = dynamic_cast<ItemEditor*>(&running_editor());
    if (!editor)
        throw DriverFailure("the open editor has no items");
    return *editor;
}

void click_control(Driver& driver, const DlgControl& control)
{
    constexpr Point inside{8, 8};
    driver.click(QXClientToScreen(*control.dialog, control.rect.top_left() + inside));
}

void choose_line(Driver& driver, const DlgControl& combo, int line)
{
    click_control(driver, combo);
    driver.press(host::Key::Enter);
    const int distance = line - QXComboGetSel(combo);
    for (int step = 0; step < std::abs(distance) && !driver.popup(); ++step)
        driver.press(distance > 0 ? host::Key::Down : host::Key::Up);
}

void type_into(Driver& driver, const DlgControl& box, std::string_view text)
{
    click_control(driver, box);
    driver.press(host::Key::End);
    // The length is read once, before the text shrinks. From the end of the text, one Backspace
    // for each character empties the box.
    for (std::size_t left = QXEditGetText(box).size(); left > 0; --left)
        driver.press(host::Key::Backspace);
    driver.type(text);
}

void click_bottom_button(Driver& driver, int place)
{
    click_in_bottom_row(driver, running_editor().hwnd(), place);
}

void click_editor_button(Driver& driver, int number)
{
    // `at` throws for a number beyond the editor's buttons.
    click_control(driver, running_editor().buttons.at(number));
}

void accept_editor(Driver& driver)
{
    click_bottom_button(driver, 0);
    driver.wait(closing_time_ms);
}

DlgControl& item_field(int value)
{
    return running_item_editor().field(value);
}

void choose_item(Driver& driver, int line)
{
    choose_line(driver, running_item_editor().selector(), line);
}

void rename_item(Driver& driver, std::string_view key, std::string_view name)
{
    click_bottom_button(driver, 1);
    driver.answer_text(key, name);
}

void add_event(Driver& driver, EventTrigger trigger)
{
    click_editor_button(driver, EventsButton::AddEvent);
    // A trigger is a single bit, and its position is the option's id: the value 8 gives option 3.
    // The same holds for actions below.
    driver.answer("TRIGGERS", std::countr_zero(static_cast<unsigned>(trigger)));
}

void add_action(Driver& driver, EventAction action)
{
    click_editor_button(driver, EventsButton::AddAction);
    driver.answer("ACTIONS", std::countr_zero(static_cast<unsigned>(action)));
}

void choose_from_lists(Driver& driver, std::initializer_list<int> ids)
{
    for (const int id : ids)
        driver.answer("", id); // Made by code, so they have no key.
}

Point dialog_point(Point in_client_area)
{
    // The border and title bar are added because the host counts them as part of the window's
    // client area, while callers measure from inside the frame.
    return host::client_to_screen(host::active_window(),
                                  in_client_area + Point{default_border_width, default_title_bar_height});
}

Point enlarged_pixel(int x, int y)
{
    // Each pixel of the picture is shown 4 wide and 4 high, so pixel (2, 1) lies at (25, 21) in
    // the dialog.
    return dialog_point({17 + 4 * x, 17 + 4 * y});
}

Point palette_swatch(int colour)
{
    // Swatches stand 32 to a row, 12 apart, starting with the first picture colour. Place 33 is
    // the second in the second row, at (26, 240).
    const int place = colour - Colour::first_picture_colour;
    return dialog_point({14 + place % 32 * 12, 228 + place / 32 * 12});
}

void click_tool(Driver& driver, ToolSquare tool)
{
    // Tools stand three to a row, so the one with value 4 is in the middle of the second row, at
    // (336, 68).
    const int place = static_cast<int>(tool);
    driver.click(dialog_point({300 + place % 3 * 36, 30 + place / 3 * 38}));
}

void show_next_cell(Driver& driver)
{
    driver.click(dialog_point({230, 226 - editor_button_height()}));
}

void click_first_sound(Driver& driver)
{
    driver.click(dialog_point({60, 3 * editor_button_height() + 5}));
}

void click_dialog_button(Driver& driver, int place)
{
    click_in_bottom_row(driver, host::active_window(), place);
}

Bytes pixels_of(const Sprite& sprite)
{
    // Keeps the scale at one to one during the drawing, so that the sprite fits a port of its own
    // width and height.
    const ScopedScale unscaled(1, 1);
    GRPort port(sprite.width(), sprite.height());
    sprite.Draw(port, 0, 0);
    Bytes pixels;
    for (int y = 0; y < port.height(); ++y)
        pixels.insert(pixels.end(), port.row(y).begin(), port.row(y).end());
    return pixels;
}

} // namespace qor
