/*
 * Asks the user to pick one of several options in a modal window. The texts are measured first,
 * since the window's size and the place of its controls follow from them. The callbacks then write
 * the answer into a local variable, which is returned when the modal loop ends.
 */
#include "klomb/dialogs/message_dialog.h"

#include "base/scoped_value.h"
#include "host/graphics/palette.h"
#include "klomb/controls/controls.h"
#include "klomb/drawing/ctable.h"
#include "klomb/windows/game_win.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int options_id = 100;
constexpr int ok_id = 101;
constexpr int cancel_id = 102;
constexpr Size button_size{60, 25};

void create_window(GameWin& dialog, Size size, CTable& palette, GameWin* parent)
{
    if (parent != nullptr)
        dialog.CreateWithParent("", {WindowFlag::Popup, WindowFlag::DragBand, WindowFlag::ThinBorder}, {}, size,
                                palette, *parent);
    else
        dialog.Create("", {WindowFlag::DragBand, WindowFlag::Caption, WindowFlag::DialogFrame}, {}, size, palette);
    QXCenterWindow(dialog);

    Rect edge = dialog.bounds();
    dialog.FillClip(host::Color::LightGrey);
    dialog.DrawBevel(edge, -3, host::Color::White, host::Color::Black);
}

} // namespace

// Cuts the list and its options at the limits the radio set has, so that the size fits what is
// shown.
OptionsExtent QXMeasureOptions(std::string_view options, const Font& font)
{
    OptionsExtent extent;
    for (const std::string& option : QXSplitOptions(options.substr(0, max_option_list_length))) {
        ++extent.count;
        extent.widest = std::max(extent.widest, QXTextWidth(font.handle, option.substr(0, max_option_length)));
    }
    return extent;
}

// A text 500 wide in a column of 200 gives 500 / 200 + 1 = 3 lines, and an empty one gives 1. The
// lower bound of 1 on the width prevents a division by zero.
int QXTextLineCount(std::string_view text, int width, const Font& font)
{
    return QXTextWidth(font.handle, text) / std::max(width, 1) + 1;
}

int QXMessageDialog(std::string_view message, std::string_view options, GameWin* parent)
{
    CTable palette;
    const Font font(FontFamily::Serif, 17);
    // These globals point to the local `font`. Declared after it, the two guards are destroyed
    // before it.
    const ScopedValue button_font(qx_button_font, &font);
    const ScopedValue radio_font(qx_radio_font, &font);

    const OptionsExtent extent = QXMeasureOptions(options, font);
    const int options_width = extent.widest + 32;
    const int message_height = QXTextLineCount(message, options_width + 70, font) * QXLineHeight(font.handle);
    // With 3 options, the widest 100, `options_width` is 132 and the window 222 wide. The message
    // was measured for 202, which is the width between its margins of 10.
    const Size size{options_width + 90, extent.count * 24 + message_height + 30};

    GameWin dialog;
    create_window(dialog, size, palette, parent);
    QXSetColor(qx_shadow_color);
    dialog.DrawTextWithFont(font, message, {10, 10, size.width - 10, message_height + 10}, TextAlign::Left);

    int result = 0;
    // Captures locals by reference, which works because they outlive `RunModal`.
    const auto finish = [&](int answer) {
        result = answer;
        dialog.EndModal();
    };
    SRadioSet choices;
    // The area is exactly `options_width` wide and 24 high per option; the window's size was
    // chosen for that.
    choices.CreateFromList(dialog, options_id, {10, message_height + 20, size.width - 80, size.height - 10}, 1,
                           options);
    result = choices.selected; // A "^" may have chosen another than the first.
    // Follows the selection, so that OK can answer with `result` as it stands.
    choices.on_select = [&](int, int index) { result = index; };
    choices.on_double_click = [&](int, int index) { finish(index); };

    // Leaves 10 to the right of and below the button. Cancel sits 35 higher, which is a gap of 10
    // between the two.
    const Rect ok_area = Rect::from_size({size.width - 70, size.height - 35}, button_size);
    SButton ok;
    SButton cancel;
    ok.Create(dialog, ok_id, ok_area, "OK", [&](int) { finish(result); });
    cancel.Create(dialog, cancel_id, ok_area.moved(0, -35), "Cancel", [&](int) { finish(-1); });

    QXShowWindow(dialog);
    dialog.FocusFirstControl();
    dialog.RunModal();
    return result;
}

int QXMessageBox(std::string_view message, std::string_view options)
{
    return QXMessageDialog(message, options, nullptr);
}

int QXOkCancelStub()
{
    DialogWin dialog;
    SButton ok;
    SButton cancel;
    ok.Attach(dialog, ok_id, Rect::from_size(button_size));
    cancel.Attach(dialog, cancel_id, Rect::from_size(button_size));
    return 0;
}

} // namespace qor
