// The drop-down combo box. While its list is open the box keeps the keyboard and the list holds the mouse.
#include "host/controls/line_chooser.h"
#include "host/graphics/look.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/input/typed_character.h"
#include "host/windows/frame.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace qor::host {
namespace {

constexpr int field_padding = 2;
constexpr int fewest_dropped_rows = 4;

/// The highlight follows the pointer; releasing the button on a line chooses it.
class DroppedList final : public ListBox {
public:
    /// `finish` is given the line chosen, or `no_line`, and destroys the window.
    explicit DroppedList(std::function<void(int)> finish) : finish_(std::move(finish)) {}

private:
    int handle(const Message& message) override
    {
        // The list holds the capture, so points from outside it arrive here too and must be
        // checked before they are taken for lines.
        const bool on_line = client_rect(window()).contains(message.point) && has_line(line_at(message.point.y));
        switch (message.kind) {
        case MessageKind::MouseMove:
            // A move to the same point is ignored, or it would undo a highlight that the box has
            // set through selection_changed(). The exchange comes first so that the point is
            // remembered even off the lines.
            if (std::exchange(last_pointer_, message.point) != message.point && on_line)
                select(line_at(message.point.y));
            return 0;
        case MessageKind::LeftDown:
        case MessageKind::LeftDoubleClick:
        case MessageKind::RightDown: button_pressed(client_to_screen(window(), message.point)); return 0;
        case MessageKind::LeftUp:
        case MessageKind::RightUp:
            // A release that is neither on a line nor the end of a press outside leaves the list
            // open. The click that opened the list ends this way, with its button coming up over
            // the field.
            if (dismissed_ || on_line)
                finish_(dismissed_ ? no_line : line_at(message.point.y));
            return 0;
        case MessageKind::CaptureLost:
            if (!scrolling_)
                finish_(no_line);
            return 0;
        default: return ListBox::handle(message);
        }
    }

    /// With the capture held, a press on the scroll bar arrives as a client message and must be handed to the frame.
    void button_pressed(Point at)
    {
        const int area = default_procedure({.window = window(), .kind = MessageKind::HitTest, .point = at});
        // Any new press decides this afresh, so one inside the list withdraws an earlier
        // dismissal.
        dismissed_ = !window_screen_rect(window()).contains(at);
        if (area != answer(HitArea::VerticalScrollBar))
            return;
        // While this is set, a CaptureLost does not close the list. The capture is taken back
        // before the flag is cleared, so that later presses outside reach the list again.
        scrolling_ = true;
        default_procedure({.window = window(), .kind = MessageKind::FrameLeftDown, .code = area, .point = at});
        set_capture(window());
        scrolling_ = false;
    }

    std::function<void(int)> finish_;
    Point last_pointer_;
    bool dismissed_ = false; ///< A button went down outside; the list goes when it comes up.
    bool scrolling_ = false;
};

// The closed field, which owns the lines and the selection. A new DroppedList is made for each
// opening, is given both, and hands its choice back through finish(). `list_` is set only while
// that list is open.
class ComboBox final : public LineChooser {
public:
    explicit ComboBox(int height_when_open) : height_when_open_(height_when_open) {}

    bool is_open() const { return list_ != nullptr; }

    void close_list()
    {
        // `list_` is emptied before the window is destroyed, so a CaptureLost that leads back here
        // finds nothing to close. The local pointer keeps the list alive until the end of the
        // block.
        if (const auto list = std::exchange(list_, nullptr)) {
            destroy_window(list->window());
            redraw();
        }
    }

private:
    int handle(const Message& message) override
    {
        switch (message.kind) {
        case MessageKind::LeftDown:
        case MessageKind::LeftDoubleClick:
            set_focus(window());
            toggle_list();
            return 0;
        case MessageKind::KeyDown:
        case MessageKind::SysKeyDown:
            if (list_key_pressed(message))
                return 0;
            break;
        // Enable and Show close the list whichever way the state changes, and LineChooser still
        // gets these messages afterwards.
        case MessageKind::Destroy:
        case MessageKind::KillFocus:
        case MessageKind::Enable:
        case MessageKind::Show: close_list(); break;
        default: break;
        }
        return LineChooser::handle(message);
    }

    /// Whether the key opened or closed the list.
    bool list_key_pressed(const Message& message)
    {
        const Key key = message.key();
        // Up and Down toggle the list only as a SysKeyDown, F4 only as a plain KeyDown.
        if (message.kind == MessageKind::SysKeyDown ? key == Key::Down || key == Key::Up : key == Key::F4) {
            toggle_list();
            return true;
        }
        if (!is_open() || (key != Key::Enter && key != Key::Escape))
            return false;
        // Must be read before finish(), which destroys the list.
        const int highlighted = list_->selection();
        discard_typed_character();
        // Enter on the line that is already selected closes the list without telling the parent,
        // as Escape does. A mouse click on that line does notify, because the list passes it to
        // finish() directly.
        finish(key == Key::Enter && highlighted != selection() ? highlighted : no_line);
        return true;
    }

    void toggle_list()
    {
        // With no lines there is nothing to open, and close_list() does nothing when no list is
        // there.
        if (is_open() || count() == 0)
            return close_list();
        const int rows = std::min(count(), page());
        const int height = rows * row_height() + 2 * Metrics::border;
        const Rect field = window_screen_rect(window());
        const bool fits_below = field.bottom + height <= screen_size().height;
        // The list overlaps the field by one border, so that the two share an edge. With a border
        // of 1, a field from 300 to 320 and a height of 100, it spans 319 to 419 below or 201 to
        // 301 above.
        const int top = fits_below ? field.bottom - Metrics::border : field.top + Metrics::border - height;

        Styles styles{Style::Border, Style::NoActivate, Style::Topmost};
        styles.set(Style::VerticalScroll, rows < count());
        // The box owns the list, so a strong pointer back would keep both alive for good. Locking
        // the weak one also keeps the box alive while finish() notifies the parent.
        const auto list = std::make_shared<DroppedList>([this, alive = weak_from_this()](int line) {
            if (const auto self = alive.lock())
                finish(line);
        });
        list->open({.parent = top_level_window(window()),
                    .rect = {field.left, top, field.right, top + height},
                    .font = shared_font(),
                    .class_name = "DroppedList"},
                   styles);
        list->set_lines(lines());
        list->scroll_to(selection() - rows / 2);
        list->select(selection());
        // Set before the capture moves, so that a finish() from then on finds the list to close.
        list_ = list;
        set_capture(list->window());
        redraw();
    }

    void finish(int line)
    {
        // Closing first means that selection_changed() has no list left to update, and that the
        // parent hears of the new line when the list is already gone.
        close_list();
        if (line != no_line) {
            select(line);
            notify_parent(Notification::SelectionChanged);
        }
    }

    void paint(Painter& painter) override
    {
        const Rect client = client_rect(window());
        // The field stops one pixel short of the button, and the outline painted first shows
        // through as the line between them. For a client width of 100 and a scroll bar size of 16,
        // the button starts at 86 and the field ends at 85.
        const Rect button{client.right - Metrics::scroll_bar_size + 2, 0, client.right, client.bottom};
        const Rect field{0, 0, button.left - 1, client.bottom};
        const bool enabled = is_enabled(window());
        // While the list is open it shows the highlight, so the field goes without.
        const bool highlighted = has_focus() && !is_open();
        const Pixel ink = enabled ? Look::Text : Look::DisabledText;

        painter.fill(client, Look::Outline);
        painter.fill(field, Look::Paper);
        if (highlighted)
            painter.fill(field.inflated(-1, -1), Look::Selection);
        if (const Rect box = field.inflated(-text_margin, 0); selection() != no_line)
            draw_text(painter, font(), shorten_to_fit(font(), lines()[selection()], box.width()), box, TextAlign::Left,
                      TextFlow::SingleLine, highlighted ? Pixel{Look::SelectedText} : ink);
        draw_button_face(painter, button, is_open());
        draw_arrow(painter, button, Direction::Down, ink);
    }

    int closed_height() const { return font().height() + 2 * (field_padding + Metrics::border); }
    // The height asked for at creation is that of the open box; the window itself shrinks to one
    // line of text.
    void lay_out() override { resize_window(window(), {window_rect(window()).width(), closed_height()}); }
    int page() const override
    {
        // Rounds to the nearest whole row: 130 open, 20 closed and rows of 16 give (110 + 8) / 16
        // = 7.
        return std::max(fewest_dropped_rows, (height_when_open_ - closed_height() + row_height() / 2) / row_height());
    }
    // An open list still has the lines it was given when it opened.
    void lines_changed() override { close_list(); }
    // Moves the highlight of an open list along when the box's own selection changes.
    void selection_changed() override
    {
        if (list_)
            list_->select(selection());
    }

    int height_when_open_;
    std::shared_ptr<ListBox> list_;
};

} // namespace

WindowId create_combo_box(const ControlSpec& wanted)
{
    return std::make_shared<ComboBox>(wanted.rect.height())
        ->open(wanted, {Style::Child, Style::Border, Style::TabStop});
}

bool combo_is_open(WindowId combo)
{
    const auto found = Control::find<ComboBox>(combo);
    return found && found->is_open();
}

void combo_close_list(WindowId combo)
{
    if (const auto found = Control::find<ComboBox>(combo))
        found->close_list();
}

} // namespace qor::host
