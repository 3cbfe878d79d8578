/*
 * Creates scroll bars and static texts and gives controls their shared behaviour. A registry maps
 * a window to a weak reference to its object, while the window's procedure captures a strong one;
 * routines that get only a window id look the object up there. Messages arrive through that
 * procedure at handle(), which paints, lays out, repaints or passes them to default processing.
 * Scroll bars go another way: they get no Control object and no registry entry.
 */
#include "host/controls/control.h"

#include "host/controls/control_base.h"
#include "host/graphics/look.h"
#include "host/handle_table.h"
#include "host/input/input.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"

#include <limits>
#include <map>

namespace qor::host {
namespace {

auto& controls()
{
    return lasting<std::map<WindowId, std::weak_ptr<Control>>>();
}

WindowSpec window_for(const ControlSpec& wanted, Styles styles, StockCursor cursor)
{
    return {.styles = styles,
            .position = wanted.rect.top_left(),
            .size = wanted.rect.size(),
            .parent = wanted.parent,
            .class_name = wanted.class_name,
            .id = wanted.id,
            .cursor = stock_cursor(cursor)};
}

class StaticText final : public Control {
    int handle(const Message& message) override
    {
        return message.kind == MessageKind::HitTest ? answer(HitArea::Transparent) : Control::handle(message);
    }

    void paint(Painter& painter) override
    {
        const Rect box = client_rect(window());
        painter.fill(box, Look::Face);
        draw_text(painter, font(), window_title(window()), box, TextAlign::Left, TextFlow::WordWrap, Look::Text);
    }
};

} // namespace

Control::~Control()
{
    // No shared owner is left by now, so this object's own entry has expired. An entry that is
    // still live belongs to another control under the same id and must stay.
    if (const auto entry = controls().find(window_); entry != controls().end() && entry->second.expired())
        controls().erase(entry);
}

WindowId Control::open(const ControlSpec& wanted, Styles styles, StockCursor cursor)
{
    WindowSpec window = window_for(wanted, styles, cursor);
    // shared_from_this() throws unless a shared pointer already owns the object, so a control has
    // to be made with make_shared before it is opened.
    window.procedure = [self = shared_from_this()](const Message& message) { return self->handle(message); };
    window_ = create_window(std::move(window));
    if (!window_)
        return {};
    controls()[window_] = weak_from_this();
    // Needs window_, because lay_out() and redraw() work on it, and comes before showing so that
    // the control is laid out when it appears.
    set_font(wanted.font);
    if (wanted.visible)
        show_window(window_);
    return window_;
}

std::shared_ptr<Control> Control::find_any(WindowId window)
{
    const auto entry = controls().find(window);
    // An object can outlive its window while a caller holds a shared pointer, so a live entry
    // alone does not prove that the window exists.
    return entry != controls().end() && is_window(window) ? entry->second.lock() : nullptr;
}

void Control::set_font(FontRef font)
{
    font_ = std::move(font);
    // font() dereferences font_, so a null font has to be replaced before lay_out() measures with
    // it.
    if (!font_)
        font_ = interface_font();
    lay_out();
    redraw();
}

int Control::handle(const Message& message)
{
    switch (message.kind) {
    case MessageKind::Paint: {
        PaintScope scope(window_);
        paint(scope.painter());
        return 0;
    }
    case MessageKind::Size: lay_out(); [[fallthrough]];
    case MessageKind::SetFocus:
    case MessageKind::KillFocus:
    case MessageKind::Enable: redraw(); return 0;
    default: return default_procedure(message);
    }
}

bool Control::has_focus() const
{
    return focus_window() == window_;
}

bool Control::has_capture() const
{
    return capture_window() == window_;
}

void Control::redraw() const
{
    invalidate(window_);
}

void Control::notify_parent(int notification) const
{
    send_message({.window = parent_window(window_),
                  .kind = MessageKind::Command,
                  .code = control_id(window_),
                  .value = notification,
                  .other = window_});
}

// The result can lie outside the range: LineUp at position 0 with a line of 1 gives -1, and Bottom
// gives the largest int.
int scrolled_position(const Message& scroll, int position, int line, int page)
{
    switch (scroll.scroll_code()) {
    case ScrollCode::LineUp: return position - line;
    case ScrollCode::LineDown: return position + line;
    case ScrollCode::PageUp: return position - page;
    case ScrollCode::PageDown: return position + page;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: return scroll.value;
    case ScrollCode::Top: return 0;
    case ScrollCode::Bottom: return std::numeric_limits<int>::max();
    case ScrollCode::EndScroll: break;
    }
    return position;
}

void set_control_font(WindowId control, FontRef font)
{
    if (const auto found = Control::find<Control>(control))
        found->set_font(std::move(font));
}

WindowId create_scroll_bar(const ControlSpec& wanted, Axis axis)
{
    const WindowId bar = create_window(window_for(wanted, Style::Child, StockCursor::Arrow));
    make_scroll_bar_control(bar, axis);
    if (wanted.visible)
        show_window(bar);
    return bar;
}

WindowId create_static_text(const ControlSpec& wanted, std::string_view text)
{
    const WindowId control = std::make_shared<StaticText>()->open(wanted, Style::Child);
    set_static_text(control, text);
    return control;
}

void set_static_text(WindowId control, std::string_view text)
{
    // StaticText reads the title afresh at each paint, so storing it and invalidating the window
    // is enough.
    set_window_title(control, text);
    invalidate(control);
}

} // namespace qor::host
