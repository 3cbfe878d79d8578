/*
 * Creates, paints and runs a plain framed dialog. The constructor leaves it hidden so that the
 * derived class can add its controls and the bottom row; run then shows it and waits until a
 * button ends the modal loop. It is the parent of popups only while run lasts.
 */
#include "editor/editor_dialog.h"

#include "shell/window/drawing.h"

namespace qor {

EditorDialog::EditorDialog(EventWin* parent, std::string_view caption, Size client)
{
    // A framed window always opens over `main_window`.
    const ScopedValue over(main_window, parent ? parent : main_window);
    create(caption, {FrameFlag::Centred, FrameFlag::DefaultFrame, FrameFlag::TopLevel}, {}, client);
}

void EditorDialog::add_bottom_row(std::initializer_list<Choice> choices)
{
    constexpr int gap = EditWin::button_gap;
    const int count = static_cast<int>(choices.size()) + 1;
    // Cancel is counted with the choices, and the gaps are one more than the buttons: two choices
    // in a width of 302 give (302 - 4 * 2) / 3 = 98 each.
    Rect area = Rect::from_size(client_x + gap, client_rect.bottom - button_height - gap,
                                (client_width - (count + 1) * gap) / count, button_height);
    int id = 101;
    const auto add = [&](const Choice& choice) {
        create_editor_button(bottom_row.emplace_back(), *this, id++, area, choice.caption, choice.action);
        area = area.moved(area.width() + gap, 0);
    };
    for (const Choice& choice : choices)
        add(choice);
    add({Label::Cancel, [this] { EndModal(); }});
    cancel_button = &bottom_row.back();
}

void EditorDialog::run()
{
    const ScopedPopupParent popup_parent(this);
    on_pre_paint = [this] {
        paint_frame();
        fill_rect(*this, client_rect, Colour::Background);
        paint_contents();
    };
    Repaint();
    QXShowWindow(*this);
    FocusFirstControl();
    RunModal();
    // The derived dialog is destroyed before the window is, and must not be called back meanwhile.
    on_pre_paint = nullptr;
    close();
}

} // namespace qor
