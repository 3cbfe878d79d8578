// What the host needs from the machine. Private to the host.
#pragma once

#include "host/graphics/glyph_picture.h"
#include "host/graphics/palette.h"
#include "host/host.h"

#include <memory>
#include <string>

namespace qor::host {

class Backend {
public:
    virtual ~Backend() = default;

    virtual Size screen_size() const = 0;
    virtual std::int64_t now_ms() const = 0;
    virtual std::int64_t wall_clock_seconds() const = 0;

    /// Hands everything that has happened to `deliver_input`.
    virtual void collect_input() = 0;
    /// The program asked for any message and there was none. Its next timer is due in `longest_ms`.
    virtual void rest(int longest_ms) = 0;
    /// The program is waiting for a moment that no timer marks, so the next rests must be light.
    virtual void stay_alert() {}
    /// Lets a little time pass, `longest_ms` at most.
    virtual void wait(int longest_ms) = 0;

    virtual void present(ConstPixelView /*screen*/, const ColorTable& /*colors*/, const Region& /*changed*/) {}
    /// Null hides the cursor.
    virtual void show_cursor(const GlyphPicture* /*picture*/) {}
    virtual void set_icon(const GlyphPicture& /*picture*/) {}
    virtual void raise() {}
    /// False when there is no desktop window to minimise.
    virtual bool minimize() { return false; }
    /// Shows a box of the desktop's own over the desktop window, texts in UTF-8, and returns when the player has closed
    /// it. False when there is none to show.
    virtual bool show_desktop_box(const std::string& /*caption*/, const std::string& /*text*/) { return false; }
};

/// Null when there is no display.
std::unique_ptr<Backend> make_sdl_backend(const Options& options);
std::unique_ptr<Backend> make_headless_backend(const Options& options);

/// `Backend::show_desktop_box` while no back end runs. False when there is no display.
bool show_lone_desktop_box(const std::string& caption, const std::string& text);

/// `wanted` within reason or, when it is empty, as much of the preferred size as there is `room` for.
Size choose_screen_size(Size wanted, Size room);

/// Only while the host runs.
Backend& backend();

/// The machine's own clocks.
std::int64_t system_milliseconds();
std::int64_t system_wall_clock_seconds();

/// For a loop that keeps asking the same question: after a few calls in one millisecond, lets time pass.
void note_busy_waiting();

} // namespace qor::host
