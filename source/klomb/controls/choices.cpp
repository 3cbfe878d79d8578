/*
 * Puts check boxes and radio sets on a dialog and changes them afterwards. `Attach` undoes any
 * earlier life of the control and joins it to the dialog, then a `QXInit` call completes it from
 * the stored rectangle. Later changes write a field and invalidate the window concerned, so the
 * next paint shows the new state.
 */
#include "klomb/controls/choices.h"

#include <algorithm>

namespace qor {

void SCheckBox::Create(DialogWin& owner, int control_id, Point corner, std::string_view caption, ToggleCallback toggled)
{
    Attach(owner, control_id, QXCheckBoxRect(caption, corner));
    ticked = false;
    enabled = true;
    if (toggled)
        on_click = std::move(toggled);
    QXInitCheck(rect, *this, caption, true);
}

void SCheckBox::SetTicked(bool tick)
{
    ticked = tick;
    QXInvalidateControl(window);
}

void SCheckBox::Enable(bool enable)
{
    enabled = enable;
    QXInvalidateControl(window);
}

void SRadioSet::Create(DialogWin& owner, int control_id, const Rect& area, int column_count,
                       std::span<const std::string> captions, int initial)
{
    Attach(owner, control_id, area);
    selected = initial;
    QXInitRadio(rect, column_count, *this, captions, true);
    // The entries exist by now, so the index can be checked: an `initial` of 5 among 3 options
    // becomes `no_option`.
    Select(selected);
}

void SRadioSet::CreateFromList(DialogWin& owner, int control_id, const Rect& area, int column_count,
                               std::string_view options, int initial)
{
    Attach(owner, control_id, area);
    selected = initial;
    QXInitRadioList(rect, column_count, *this, options, true);
    // Passes `selected`, not `initial`, because a "^" among the options may have changed it.
    Select(selected);
}

// `Attach` gets here through the virtual call, so creating a set anew drops the old options first.
void SRadioSet::Destroy()
{
    DlgControl::Destroy();
    QXDisposeRadio(*this);
}

void SRadioSet::Select(int index)
{
    // Runs before `selected` changes, because the old option needs repainting as well as the new
    // one: going from 1 to 2 invalidates both.
    for (const RadioEntry& entry : entries) {
        if (entry.index == selected || entry.index == index)
            QXInvalidateControl(entry.window);
    }
    selected = index >= 0 && index < count() ? index : no_option;
}

void SRadioSet::EnableOption(int index, bool enable)
{
    if (index < 0 || index >= count())
        return;
    RadioEntry& entry = entries[static_cast<std::size_t>(index)];
    entry.enabled = enable;
    if (!enable && selected == index)
        selected = no_option;
    QXInvalidateControl(entry.window);
}

void SRadioSet::EnableAll()
{
    for (int index = 0; index < count(); ++index)
        EnableOption(index, true);
}

// Takes the selection away too, and `EnableAll` does not bring it back.
void SRadioSet::DisableAll()
{
    for (int index = 0; index < count(); ++index)
        EnableOption(index, false);
}

void SRadioSet::Show()
{
    for (const RadioEntry& entry : entries) {
        QXShowControl(entry.window);
        QXInvalidateControl(entry.window);
    }
}

void SRadioSet::Hide()
{
    for (const RadioEntry& entry : entries)
        QXHideControl(entry.window);
}

bool SRadioSet::OwnsWindow(host::WindowId candidate) const
{
    // The null test keeps an entry without a window from matching a null `candidate`.
    return candidate && std::ranges::find(entries, candidate, &RadioEntry::window) != entries.end();
}

} // namespace qor
