/*
 * Acts as a desktop with a virtual clock and injected input, so that code can drive a program. The
 * functions in headless queue events or set fields on the one back end that machine() returns,
 * which must be the headless one. Injected events reach the program only when collect_input is
 * called; rest and wait move the clock and run hooks or script steps, which may inject more.
 */
#include "host/headless/headless.h"

#include "base/scoped_value.h"
#include "base/strings.h"
#include "host/backend.h"
#include "host/input/input_routing.h"
#include "host/windows/paint.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <set>
#include <utility>

namespace qor::host {
namespace {

using Kind = InputEvent::Kind;

// Both clocks start from fixed values and grow with elapsed_ms alone: 2500 ms passed adds 2
// seconds to the wall clock.
constexpr std::int64_t first_millisecond = 1'000'000;
constexpr std::int64_t first_wall_clock_second = 946'684'800;

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(Size screen) : screen_(screen) {}

    Size screen_size() const override { return screen_; }
    std::int64_t now_ms() const override { return first_millisecond + elapsed_ms; }
    std::int64_t wall_clock_seconds() const override { return first_wall_clock_second + elapsed_ms / 1000; }

    void collect_input() override
    {
        // The list is taken before delivery, so an event injected while these are handled waits
        // for the next poll instead of upsetting the loop.
        for (const InputEvent& event : std::exchange(injected, {}))
            deliver_input(event);
        if (std::exchange(close_requested, false))
            deliver_close_request();
    }

    void rest(int longest_ms) override
    {
        elapsed_ms += std::min(idle_step_ms, longest_ms);
        if (script.empty()) {
            run_hook(idle_hook);
        } else if (!in_hook_) {
            // Taken off the queue before it runs, as it may queue more steps. While a hook runs no
            // step is taken, so a nested rest cannot lose one.
            const auto step = std::move(script.front());
            script.pop_front();
            run_hook(step);
        }
    }

    void wait(int longest_ms) override
    {
        elapsed_ms += std::min(idle_step_ms, longest_ms);
        run_hook(wait_hook);
    }

    std::int64_t elapsed_ms = 0;
    int idle_step_ms = 1;
    std::vector<InputEvent> injected;
    std::set<Key> held;
    bool close_requested = false;
    std::deque<std::function<void()>> script;
    std::function<void()> idle_hook;
    std::function<void()> wait_hook;

private:
    /// By value, since a hook may replace itself.
    void run_hook(std::function<void()> hook) // NOLINT(performance-unnecessary-value-param)
    {
        // One flag covers idle hook, wait hook and script steps, so none of them starts inside
        // another.
        if (!hook || in_hook_)
            return;
        const ScopedValue running(in_hook_, true);
        hook();
    }

    Size screen_;
    bool in_hook_ = false;
};

HeadlessBackend& machine()
{
    assert(backend_kind() == BackendKind::Headless);
    return static_cast<HeadlessBackend&>(backend());
}

void inject(const InputEvent& event)
{
    machine().injected.push_back(event);
}

/// 0 for a key that types nothing.
char character_of(Key key)
{
    constexpr std::string_view shifted_digits = ")!\"\xA3$%^&*(";
    constexpr std::string_view keypad = "0123456789*+,-./";
    const auto code = static_cast<char>(key);
    const bool shift = machine().held.contains(Key::Shift);
    const bool control = machine().held.contains(Key::Control);
    // Control wins over Shift: with Control held, A gives 1 and C gives 3.
    if (key >= Key::A && key <= Key::Z)
        return control ? static_cast<char>(code - 'A' + 1) : shift ? code : to_lower(code);
    if (control)
        return 0;
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return shift ? shifted_digits[code - '0'] : code;
    if (key >= Key::Keypad0 && key <= Key::Divide)
        return keypad[code - static_cast<char>(Key::Keypad0)];
    return key != Key::Other && key_for(code) == key ? code : '\0';
}

void inject_character(char character)
{
    // Goes through unsigned char so that the character 0xA3 arrives as 163 and not as a negative
    // number.
    inject({.kind = Kind::Character, .value = static_cast<unsigned char>(character)});
}

} // namespace

std::unique_ptr<Backend> make_headless_backend(const Options& options)
{
    return std::make_unique<HeadlessBackend>(choose_screen_size(options.screen, preferred_screen_size));
}

namespace headless {

void move_mouse(Point to)
{
    inject({.kind = Kind::Move, .position = to});
}

void press(Key key)
{
    // The key counts as held at once, before its event is delivered, because character_of looks
    // here for Shift and Control.
    machine().held.insert(key);
    inject({Kind::Down, key});
    if (const char character = character_of(key))
        inject_character(character);
}

void release(Key key)
{
    machine().held.erase(key);
    inject({Kind::Up, key});
}

void tap(Key key, std::initializer_list<Key> modifiers)
{
    // The modifiers must be down before the key for its character to come out right. C with
    // Control queues Control down, C down, the character 3, C up, Control up.
    std::for_each(modifiers.begin(), modifiers.end(), press);
    press(key);
    release(key);
    std::for_each(std::rbegin(modifiers), std::rend(modifiers), release);
}

void type(std::string_view text)
{
    for (const char character : text) {
        const Key key = key_for(character == '\n' ? '\r' : character);
        if (key == Key::Other) {
            // No key stands for this character, so press adds none and it is injected by itself
            // between down and up.
            press(key);
            inject_character(character);
            release(key);
        } else if (to_lower(character) != character) {
            tap(key, {Key::Shift});
        } else {
            tap(key);
        }
    }
}

void click(Point at, Key button)
{
    move_mouse(at);
    inject({.kind = Kind::Down, .key = button, .isolated = true});
    release(button);
}

void double_click(Point at)
{
    click(at);
    // This press is not marked isolated, so it can pair with the click before it.
    tap(Key::LeftButton);
}

void drag(Point from, Point to)
{
    move_mouse(from);
    inject({.kind = Kind::Down, .key = Key::LeftButton, .isolated = true});
    move_mouse(to);
    release(Key::LeftButton);
}

void turn_wheel(int notches)
{
    inject({.kind = Kind::Wheel, .value = notches});
}

void close_desktop_window()
{
    // A flag and not an event: repeated requests before a poll count as one, delivered after all
    // the input then waiting.
    machine().close_requested = true;
}

void set_idle_hook(std::function<void()> hook)
{
    machine().idle_hook = std::move(hook);
}

void set_wait_hook(std::function<void()> hook)
{
    machine().wait_hook = std::move(hook);
}

void when_idle(std::function<void()> step)
{
    machine().script.push_back(std::move(step));
}

void advance_clock(int duration_ms)
{
    machine().elapsed_ms += std::max(duration_ms, 0);
}

void set_idle_step(int duration_ms)
{
    // At least 1, since with 0 an idle pass would leave the clock where it is.
    machine().idle_step_ms = std::max(duration_ms, 1);
}

Pixel pixel_at(Point point)
{
    assert(screen_pixels().bounds().contains(point));
    return screen_pixels().row(point.y)[point.x];
}

Rgb color_at(Point point)
{
    // The pixel is only an index, so the answer can change with the palette though nothing is
    // drawn.
    return system_palette()[pixel_at(point)];
}

bool save_screenshot(const std::string& path)
{
    return save_png(path, screen_pixels(), system_palette());
}

} // namespace headless
} // namespace qor::host
