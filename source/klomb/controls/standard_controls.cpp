// Creating the controls that are built on the host's: edit boxes, list boxes, combo boxes and scroll bars.
#include "klomb/controls/edit_box.h"
#include "klomb/controls/lists.h"
#include "klomb/controls/scroll_bar.h"

namespace qor {

// The three forms are a chain: this one adds the default style, `CreateStyled` the standard
// height, and `CreateInRect` does the work.
void SEditBox::Create(DialogWin& owner, int control_id, Point corner, int width, std::string_view text)
{
    CreateStyled(owner, control_id, corner, width, text, EditStyle::AutoScroll);
}

void SEditBox::CreateStyled(DialogWin& owner, int control_id, Point corner, int width, std::string_view text,
                            EditStyles styles)
{
    CreateInRect(owner, control_id, Rect::from_size(corner, {width, standard_height}), text, styles);
}

void SEditBox::CreateInRect(DialogWin& owner, int control_id, const Rect& area, std::string_view text,
                            EditStyles styles)
{
    Attach(owner, control_id, area);
    // Cleared before the text goes in, so a handler from an earlier `Create` does not hear of the
    // initial text. A new handler has to be assigned after creation.
    on_change = nullptr;
    QXInitEditBox(rect, *this, styles, true);
    // Needs the window, so it comes after `QXInitEditBox`.
    QXEditSetText(window, text);
}

void SListBox::Create(DialogWin& owner, int control_id, const Rect& area, Callback selected)
{
    Attach(owner, control_id, area);
    // An empty `selected` keeps the `on_select` that was assigned before, unlike `on_change` of an
    // edit box.
    if (selected)
        on_select = std::move(selected);
    QXInitListBox(rect, *this, true);
}

void SComboBox::Create(DialogWin& owner, int control_id, const Rect& area, Callback selected)
{
    Attach(owner, control_id, area);
    if (selected)
        on_select = std::move(selected);
    QXInitComboBox(rect, *this, true);
}

void SScrollBar::Create(DialogWin& owner, int control_id, const Rect& area, Orientation direction,
                        PositionCallback moved)
{
    Attach(owner, control_id, area);
    page = 1;
    // As with the lists, an empty `moved` leaves `on_position` alone.
    if (moved)
        on_position = std::move(moved);
    QXInitScrollBar(rect, *this, direction == Orientation::Vertical, true);
}

void SScrollBar::SetPageSize(int step)
{
    // A step that is too large is dropped, not cut down: `page` keeps its old value. The range is
    // asked of the window, so the bar must have been created.
    if (step <= QXGetScrollRange(window).span())
        page = step;
}

} // namespace qor
