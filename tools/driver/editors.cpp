#include "driver/editors.h"

#include <cstdlib>

namespace qor {

EditWin& running_editor()
{
    if (!editor_workspace.editor)
        throw DriverFailure("no editor is open");
    return *editor_workspace.editor;
}

ItemEditor& running_item_editor()
{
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
    for (std::size_t left = QXEditGetText(box).size(); left > 0; --left)
        driver.press(host::Key::Backspace);
    driver.type(text);
}

void click_bottom_button(Driver& driver, int place)
{
    const EditWin& editor = running_editor();
    for (const SButton& button : editor.buttons) {
        if (button.rect.top == editor.cancel_button->rect.top && place-- == 0)
            return click_control(driver, button);
    }
    throw DriverFailure("the bottom row has no such button");
}

} // namespace qor
