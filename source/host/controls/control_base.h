// The object behind each standard control. The window's procedure owns it, so it outlives any message in which a
// notification destroys the window.
#pragma once

#include "host/controls/control.h"
#include "host/graphics/painter.h"
#include "host/input/cursor.h"
#include "host/windows/window.h"

#include <memory>

namespace qor::host {

class Control : public std::enable_shared_from_this<Control> {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    /// Gives the control its window. Without Style::Child the rectangle is on the screen.
    WindowId open(const ControlSpec& wanted, Styles styles, StockCursor cursor = StockCursor::Arrow);

    /// Null when the window is dead or is some other kind of window.
    template <typename Kind>
    static std::shared_ptr<Kind> find(WindowId window)
    {
        return std::dynamic_pointer_cast<Kind>(find_any(window));
    }

    WindowId window() const { return window_; }
    void set_font(FontRef font);

protected:
    /// Paints, and repaints when the focus or the enabled state changes; the rest gets default processing.
    virtual int handle(const Message& message);
    virtual void paint(Painter& painter) = 0;
    /// The font or the size has changed.
    virtual void lay_out() {}

    const Font& font() const { return *font_; }
    const FontRef& shared_font() const { return font_; }
    bool has_focus() const;
    bool has_capture() const;
    void redraw() const;
    void notify_parent(int notification) const;

private:
    static std::shared_ptr<Control> find_any(WindowId window);

    WindowId window_;
    FontRef font_ = interface_font();
};

/// Where a scroll message wants the view to start; the caller keeps that within range.
int scrolled_position(const Message& scroll, int position, int line, int page);

} // namespace qor::host
