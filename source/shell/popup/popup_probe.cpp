/*
 * Copies the running popup into plain data that stays readable after the popup has gone. The popup
 * supplies the texts and ids, while its view supplies the placement and the current state of the
 * controls. The view's rectangles are relative to its window, so they are shifted by the window's
 * corner on the screen.
 */
#include "shell/popup/popup_probe.h"

#include "shell/popup/popup.h"
#include "shell/popup/popup_view.h"

#include <algorithm>

namespace qor {
namespace {

/// With its rectangle in the popup's window.
ShownPopup::Option describe_option(const Popup& popup, const PopupView& view, int index)
{
    const PopupOption& option = popup.options[index];
    ShownPopup::Option shown{option.id, option.text, {}, !option.disabled, index == popup.selected_option};
    // The controls are tried in turn, since a popup has one kind for its options. The own list
    // keeps its selection in the popup, so the value set above stands. The other kinds hold theirs
    // in the control, which is asked instead.
    if (view.list) {
        shown.rect = view.list->cell_rect(index);
    } else if (view.list_box.window) {
        shown.selected = index == QXListGetSel(view.list_box);
    } else if (index < view.radio_set.count()) {
        shown.rect = view.radio_set.entries[index].rect;
        shown.selected = index == view.radio_set.selected;
    } else if (index < static_cast<int>(view.check_boxes.size())) {
        shown.rect = view.check_boxes[index].rect;
        shown.selected = view.check_boxes[index].ticked;
    }
    return shown;
}

} // namespace

const ShownPopup::Button* ShownPopup::button(ButtonKind kind) const
{
    // The result points into this snapshot's own vector, so it is good only as long as the
    // snapshot lives unchanged.
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [=](const Button& each) { return each.kind == kind; });
    return found == buttons.end() ? nullptr : &*found;
}

const ShownPopup::Option* ShownPopup::option(int id) const
{
    const auto found = std::find_if(options.begin(), options.end(), [=](const Option& each) { return each.id == id; });
    return found == options.end() ? nullptr : &*found;
}

std::optional<ShownPopup> shown_popup()
{
    const Popup* popup = popup_settings().running;
    // A popup that has its answer counts as gone, even while its view still exists.
    if (!popup || !popup->view() || popup->flags.has(PopupFlag::Finished))
        return std::nullopt;
    const PopupView& view = *popup->view();
    const Point corner = QXClientToScreen(view.window(), {});

    ShownPopup shown;
    shown.key = popup->key;
    shown.title = popup->title;
    shown.modeless = popup->flags.has(PopupFlag::Modeless);
    shown.rect = view.layout.bounds.moved(corner);
    for (const PopupLine& line : popup->lines)
        shown.text += (shown.text.empty() ? "" : " ") + line.text;
    for (int index = 0; index < popup->option_count(); ++index) {
        Rect& rect = shown.options.emplace_back(describe_option(*popup, view, index)).rect;
        // An empty rectangle means there is nowhere to click, so it is not given a place on the
        // screen.
        if (!rect.empty())
            rect = rect.moved(corner);
    }
    for (const PlacedButton& button : view.layout.buttons)
        shown.buttons.push_back({button.kind, button.text, button.rect.moved(corner)});
    for (int index = 0; index < popup->picture_count(); ++index) {
        const PopupPicture& picture = popup->pictures[index];
        // The layout holds pictures and input fields in the popup's own order, so one index serves
        // both sides.
        shown.pictures.push_back({picture.id, picture.caption, view.layout.pictures[index].moved(corner)});
    }
    for (int index = 0; index < popup->input_count(); ++index)
        shown.inputs.push_back(
            {popup->inputs[index].label, popup->get_input_text(index), view.layout.input_fields[index].moved(corner)});
    return shown;
}

} // namespace qor
