// Driving a program that runs on the headless back end: its input, its clock and its screen.
// Injected input waits, as a desktop's would, until the program next polls. Points are on the screen.
#pragma once

#include "host/graphics/palette.h"
#include "host/input/keys.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qor::host::headless {

void move_mouse(Point to);
/// Keys and mouse buttons alike. A key types its character, as on a British keyboard.
void press(Key key);
void release(Key key);
/// Presses and releases `key` with the modifiers held.
void tap(Key key, std::initializer_list<Key> modifiers = {});
/// Taps a key for each character, with Shift for capitals.
void type(std::string_view text);
/// Never counts as the second half of a double click.
void click(Point at, Key button = Key::LeftButton);
void double_click(Point at);
void drag(Point from, Point to);
/// Positive is away from the user.
void turn_wheel(int notches);
void close_desktop_window();

/// Called whenever the program, asking for any message, finds the queue empty, however deep in modal loops it is.
/// It is not re-entered, and may throw to unwind a program that is stuck.
void set_idle_hook(std::function<void()> hook);
/// Called whenever virtual time passes in a wait that takes no messages, such as one for a key to be released.
void set_wait_hook(std::function<void()> hook);
/// Queues a step of a script. Each time the queue is found empty, one step runs in place of the idle hook.
void when_idle(std::function<void()> step);

/// The virtual clock moves a millisecond with each idle pass, and by this.
void advance_clock(int duration_ms);
/// How many milliseconds an idle pass takes; more makes waits and animations cheaper.
void set_idle_step(int duration_ms);

Pixel pixel_at(Point point);
Rgb color_at(Point point);
/// The screen as a PNG file, without the cursor.
bool save_screenshot(const std::string& path);
bool save_png(const std::string& path, ConstPixelView pixels, const ColorTable& colors);

} // namespace qor::host::headless
