// The windows of a radio set, one for each option, and their layout.
#include "base/resettable.h"
#include "host/windows/paint.h"
#include "klomb/controls/choices.h"
#include "qx/pc/controls/choice_look.h"
#include "qx/pc/controls/control_window.h"

#include <algorithm>
#include <utility>

namespace qor {

std::uint8_t qx_radio_text_color = 0;
// 0 means not set: `look_of` then takes the dark grey for the set, so index 0 cannot be chosen for
// disabled captions.
std::uint8_t qx_radio_disabled_color = 0;
std::uint8_t qx_radio_shadow_color = 0;
int qx_radio_shadow_dx = 0;
int qx_radio_shadow_dy = 0;

namespace {

using host::Key;
using host::MessageKind;
using host::WindowId;

// One for all radio windows. While it is held, `QXRadioProc` ignores a further press on any
// option, until the button's release clears it.
HeldButton qx_radio_pressed;
HeldButton qx_radio_right_pressed;

const OnReset reset_radio_sets{[] {
    qx_radio_pressed = qx_radio_right_pressed = {};
    qx_radio_text_color = qx_radio_disabled_color = qx_radio_shadow_color = 0;
    qx_radio_shadow_dx = qx_radio_shadow_dy = 0;
}};

/// The option that a window shows; false for any other window.
struct Option {
    SRadioSet* set = nullptr;
    int index = 0;

    explicit operator bool() const { return set != nullptr; }
    // Needs an option that tests true: an empty one has a null `set`, which this would
    // dereference.
    const RadioEntry& entry() const { return set->entries[static_cast<std::size_t>(index)]; }
    bool is_selected() const { return set->selected == index; }
    bool can_be_selected() const { return entry().enabled && !is_selected(); }
};

// The result is a snapshot, so look it up again after anything that may rebuild the set. The range
// check also covers an option whose window exists before its entry does: its index still equals
// the count, and the window counts as none of the set's.
Option option_of(WindowId window)
{
    auto* set = control_of<SRadioSet>(window);
    const QXCtrlBlock* block = QXGetCtrlBlock(window);
    return set && block && block->option < set->count() ? Option{set, block->option} : Option{};
}

ChoiceLook look_of(Option option)
{
    const RadioEntry& entry = option.entry();
    const ChoiceState enabled_state = option.is_selected() ? ChoiceState::On : ChoiceState::Off;
    const host::Pixel disabled_color = qx_radio_disabled_color != 0 ? qx_radio_disabled_color : dark_grey(*option.set);
    // Disabled outranks selected: an option that is both is drawn as disabled.
    return {.state = entry.enabled ? enabled_state : ChoiceState::Disabled,
            .caption = entry.caption,
            .hotkey = entry,
            .font = qx_radio_font,
            .text_color = entry.enabled ? qx_radio_text_color : disabled_color, // Index 0 is black.
            .shadow_color = qx_radio_shadow_color,
            .shadow_offset = {qx_radio_shadow_dx, qx_radio_shadow_dy}};
}

/// 1 for the keys that move the selection on, -1 for those that move it back, 0 for the rest.
int arrow_step(Key key)
{
    switch (key) {
    case Key::Right:
    case Key::Down:
    case Key::Keypad6:
    case Key::Keypad2: return 1;
    case Key::Left:
    case Key::Up:
    case Key::Keypad4:
    case Key::Keypad8: return -1;
    default: return 0;
    }
}

// Goes round the set to the nearest enabled option. Adding `count` keeps the remainder from going
// negative: from index 0 of 4 with step -1, the first try is (0 - 1 + 4) % 4 = 3. The last try is
// the starting option itself, so a lone enabled option is chosen again and reported again. With
// none enabled, nothing happens.
void select_neighbour(Option from, int step)
{
    const int count = from.set->count();
    for (int tried = 1; tried <= count; ++tried) {
        const Option option{from.set, (from.index + step * tried + count) % count};
        if (option.entry().enabled) {
            QXSelectRadio(option.entry().window);
            return;
        }
    }
}

// Space and the arrows act on the set only under `tab_navigation`. Without it the dialog gets them
// like any other key.
void key_down(Option option, const host::Message& message)
{
    const bool navigating = option.set->dialog->tab_navigation;
    if (navigating && message.key() == Key::Space)
        click_with_space(message.window);
    else if (const int step = arrow_step(message.key()); navigating && step != 0)
        select_neighbour(option, step);
    else
        send_to_dialog(message);
}

int QXRadioProc(const host::Message& message)
{
    const WindowId window = message.window;
    const Option option = option_of(window);
    if (!option)
        return QXControlProc(message);

    switch (message.kind) {
    case MessageKind::Paint:
        host::invalidate(window, true);
        realize_window_palette(option.set->dialog);
        paint_choice(*option.set, window, look_of(option));
        break;
    case MessageKind::SetFocus: draw_choice_focus_mark(*option.set, window); break;
    case MessageKind::KillFocus: QXRedrawControl(window); break;
    case MessageKind::KeyDown: key_down(option, message); break;
    case MessageKind::LeftDown:
        if (qx_radio_pressed.is_held())
            break;
        // A press on a disabled or already selected option changes nothing and reports nothing,
        // but the button still counts as held.
        if (option.can_be_selected())
            QXSelectRadio(window);
        qx_radio_pressed.hold(window);
        break;
    case MessageKind::LeftUp: qx_radio_pressed.release(); break;
    case MessageKind::LeftDoubleClick:
        // Goes round `QXSelectRadio`, so from here the focus does not move and `on_select` is not
        // notified.
        if (option.entry().enabled) {
            option.set->Select(option.index);
            notify(window, &SRadioSet::on_double_click, option.index);
        }
        break;
    case MessageKind::RightDown:
        // Unlike the left button, this reports disabled options too.
        if (!qx_radio_right_pressed.is_held()) {
            qx_radio_right_pressed.hold(window);
            notify(window, &SRadioSet::on_right_down, option.index);
        }
        break;
    case MessageKind::RightUp: qx_radio_right_pressed.release(); break;
    default: return QXControlProc(message);
    }
    return 0;
}

// Only one prefix is read: "!^A" gives a disabled, unselected option with the caption "^A". When
// several captions start with '^', the last one wins; when none does, `selected` keeps the value
// it had.
void add_option(SRadioSet& set, std::string_view caption, const Rect& rect, bool visible)
{
    RadioEntry entry;
    entry.rect = rect;
    entry.index = set.count();
    entry.enabled = !caption.starts_with('!');
    if (caption.starts_with('^'))
        set.selected = entry.index;
    if (caption.starts_with('!') || caption.starts_with('^'))
        caption.remove_prefix(1);
    // The prefix is gone by now, so it does not count towards the length, and the hotkey is looked
    // for only in the part that is kept.
    entry.caption = caption.substr(0, max_option_length);
    QXParseHotkey(entry, entry.caption);
    // The block's option number must equal the entry's place in `entries`, since `option_of` uses
    // it as the index.
    entry.window = InitCtrlBlock(set, rect, host::Style::TabStop,
                                 {.kind = BlockKind::RadioOption, .option = entry.index}, QXRadioProc, visible);
    set.entries.push_back(std::move(entry));
}

struct RadioLayout {
    int columns = 1;
    int cells = 1;                ///< How many options the columns are divided up for.
    bool break_at_option = false; ///< A column is full when the next option starts below it, not the next row.
};

// Replaces the set's options, filling the columns from top to bottom and then from left to right.
int add_options(SRadioSet& set, std::span<const std::string> captions, const Rect& rect, RadioLayout layout,
                bool visible)
{
    // Must come first: `add_option` numbers each option by the current count, so entries left over
    // would shift the new ones.
    QXDisposeRadio(set);
    set.columns = layout.columns;
    // Must stay ahead of the division by `cells`, which is 0 for `QXInitRadio` without captions.
    if (captions.empty())
        return 0;
    const Size size{rect.width() / layout.columns, QXRadioButtonHeight()};
    // Multiplying first keeps the precision: 2 columns, a height of 90 and 6 cells give 180 / 6 =
    // 30, so three rows to a column.
    const int row_pitch = layout.columns * rect.height() / layout.cells;
    // Centres the button in its row: pitch 30 and height 20 give 15 - 10 = 5. It turns negative
    // when the button is taller than the row.
    const int inset = (row_pitch >> 1) - (size.height >> 1);
    Point row = rect.top_left();
    for (const std::string& caption : captions) {
        add_option(set, caption, Rect::from_size({row.x, row.y + inset}, size), visible);
        row.y += row_pitch;
        // The two rules part when the division leaves a remainder. With a rectangle from 0 to 100,
        // pitch 33 and inset 6, three rows lead to 99: by the row this is still inside the column,
        // by the option 99 + 6 = 105 starts the next one.
        if (row.y + (layout.break_at_option ? inset : 0) >= rect.bottom)
            row = {row.x + size.width, rect.top};
    }
    return set.count();
}

} // namespace

int QXInitRadio(const Rect& rect, int columns, SRadioSet& set, std::span<const std::string> captions, bool visible)
{
    return add_options(set, captions, rect, {std::max(columns, 1), static_cast<int>(captions.size())}, visible);
}

int QXInitRadioList(const Rect& rect, int columns, SRadioSet& set, std::string_view options, bool visible)
{
    // The cut comes before the split, so an overlong list loses its tail, perhaps in the middle of
    // a caption.
    const std::vector<std::string> captions = QXSplitOptions(options.substr(0, max_option_list_length));
    const int count = static_cast<int>(captions.size());
    // Rounds up to an even count, so that an odd last option gets a full row: 5 options in 2
    // columns of height 90 count as 6, with pitch 30 and rows at 0, 30 and 60. Counted as 5, the
    // pitch would be 36 and the third row would end at 108.
    const int cells = columns > 1 ? count + count % 2 : count;
    return add_options(set, captions, rect, {std::max(columns, 1), cells, true}, visible);
}

std::vector<std::string> QXSplitOptions(std::string_view options)
{
    // Starting with one caption means that the result is never empty: "" gives one empty caption,
    // and "A__B" gives three with an empty one in the middle.
    std::vector<std::string> captions(1);
    for (const char character : options) {
        if (character == '_')
            captions.emplace_back();
        else
            captions.back() += character;
    }
    return captions;
}

void QXDisposeRadio(SRadioSet& set)
{
    // Emptying `entries` before the first window goes makes `option_of` find nothing for messages
    // that arrive during the destruction.
    for (const RadioEntry& entry : std::exchange(set.entries, {}))
        destroy_control_window(entry.window);
}

void QXSelectRadio(WindowId option)
{
    // A disabled option would only give the focus away again at its next paint, and leave the keyboard dead.
    if (const Option before = option_of(option); before && before.entry().enabled)
        QXSetFocus(option);
    // Looked up afresh, because moving the focus can run code that rebuilds or removes the set.
    const Option chosen = option_of(option);
    if (!chosen)
        return;
    if (chosen.can_be_selected())
        chosen.set->Select(chosen.index);
    // Sent even when the selection has not changed, and carries the set's selected index, which
    // need not be that of the window passed in.
    notify(option, &SRadioSet::on_select, chosen.set->selected);
}

bool QXIsRadioEntry(WindowId window)
{
    return static_cast<bool>(option_of(window));
}

bool QXIsSelectedRadioEntry(WindowId window)
{
    const Option option = option_of(window);
    return option && option.is_selected();
}

// False when either window is no option: `a` is tested, and for `b` the null set cannot equal the
// set of `a`.
bool QXSameRadioSet(WindowId a, WindowId b)
{
    const Option first = option_of(a);
    return first && first.set == option_of(b).set;
}

} // namespace qor
