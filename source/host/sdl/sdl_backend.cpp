// The back end for a desktop: one SDL window that shows the screen, scaled to fit.
#include "base/strings.h"
#include "host/backend.h"
#include "host/graphics/screen.h"
#include "host/input/input_routing.h"
#include "host/sdl/scaler.h"
#include "host/sdl/sdl_keyboard.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace qor::host {
namespace {

using Kind = InputEvent::Kind;
using Clock = std::chrono::steady_clock;

/// Left for the desktop's own title bar.
constexpr int title_bar_allowance = 40;
/// A program that does less than this between two empty polls is only waiting. It is measured in processor time, so
/// that a waiting program that others keep from the processor still sleeps as deeply.
constexpr auto trivial_work = std::chrono::microseconds(250);
constexpr int empty_polls_per_sleep = 4;
/// The first sleeps are short, in case the program was only passing through.
constexpr int short_sleeps = 8;
/// Then come light ones, and for a program that watches the clock none is ever deeper.
constexpr int light_sleeps = 16;
constexpr int light_sleep_ms = 6;
/// Input and timers end a sleep on time. Only sound buffers, the end of the music and a second copy wait for it.
constexpr int deep_sleep_ms = 50;
constexpr int wait_ms = 3;
/// Asking the desktop costs system calls, and a tight loop polls far more often than anything can happen.
constexpr auto collection_interval = std::chrono::microseconds(200);

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
using WindowPtr = std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, Releaser<SDL_FreeCursor>>;

struct VideoSystem {
    VideoSystem() = default;
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem()
    {
        if (ready)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    const bool ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
};

TrueColorView view_of(SDL_Surface& surface)
{
    return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h,
            surface.pitch / static_cast<int>(sizeof(std::uint32_t))};
}

SurfacePtr surface_for(const GlyphPicture& picture, int scale)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.pixels.width() * scale,
                                                      picture.pixels.height() * scale, 0, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; surface && y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Pixel pixel = picture.pixels.at({x / scale, y / scale});
            const Rgb color = default_colors()[pixel];
            view_of(*surface).row(y)[x] =
                pixel == GlyphPicture::clear ? 0 : SDL_MapRGB(surface->format, color.r, color.g, color.b);
        }
    }
    return surface;
}

/// It needs none of the host's windows or fonts, and runs a loop of its own, so nothing of the program runs meanwhile.
bool show_sdl_box(const std::string& caption, const std::string& text, SDL_Window* parent)
{
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), parent) == 0;
}

Size room_on_desktop()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return preferred_screen_size;
    return {usable.w, usable.h - title_bar_allowance};
}

std::chrono::nanoseconds processor_time()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

int sleep_length_ms(int sleeps_before)
{
    if (sleeps_before < short_sleeps)
        return 1;
    return sleeps_before < short_sleeps + light_sleeps ? light_sleep_ms : deep_sleep_ms;
}

class SdlBackend final : public Backend {
public:
    bool open(const Options& options);

    Size screen_size() const override { return screen_; }
    std::int64_t now_ms() const override { return system_milliseconds(); }
    std::int64_t wall_clock_seconds() const override { return system_wall_clock_seconds(); }
    void collect_input() override;
    void rest(int longest_ms) override;
    void stay_alert() override { sleeps_ = std::min(sleeps_, short_sleeps); }
    void wait(int longest_ms) override { sleep(std::clamp(longest_ms, 0, wait_ms)); }
    void present(ConstPixelView screen, const ColorTable& colors, const Region& changed) override;
    void show_cursor(const GlyphPicture* picture) override;
    void set_icon(const GlyphPicture& picture) override;
    void raise() override;
    bool minimize() override;
    bool show_desktop_box(const std::string& caption, const std::string& text) override
    {
        return show_sdl_box(caption, text, window_.get());
    }

private:
    /// Input ends it early.
    void sleep(int longest_ms);
    void handle(const SDL_Event& event);
    void handle_button(const SDL_MouseButtonEvent& event);
    void move_pointer(Point in_window);
    void fit_to(Size window);
    void apply_cursor();

    VideoSystem video_;
    WindowPtr window_;
    CursorPtr cursor_;
    std::optional<GlyphPicture> cursor_picture_;
    SurfacePtr canvas_; ///< As large as the window, in the scaler's pixel format.
    Scaler scaler_;
    Size screen_;
    std::optional<Point> pointer_;
    bool whole_window_stale_ = true;
    Clock::time_point last_collection_;
    std::chrono::nanoseconds last_rest_{}; ///< In the processor time of this thread.
    int empty_polls_ = 0;                  ///< Since the last sleep or work.
    int sleeps_ = 0;                       ///< Since the last input or work.
    bool woke_for_timer_ = false; ///< The work that comes next is a tick's, and leaves the program as idle as it was.
};

bool SdlBackend::open(const Options& options)
{
    if (!video_.ready)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL falls back on a driver that shows nothing, where the game would run on unseen.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetError("no display was found");
        return false;
    }
    // X11 can update a few small rectangles; through a texture it would redraw the whole window each time.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();

    screen_ = choose_screen_size(options.screen, room_on_desktop());
    window_.reset(SDL_CreateWindow(qor::to_utf8(options.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen_.width, screen_.height, SDL_WINDOW_RESIZABLE));
    if (!window_)
        return false;
    SDL_SetWindowMinimumSize(window_.get(), screen_.width / 2, screen_.height / 2);
    fit_to(screen_);
    SDL_StartTextInput();
    return true;
}

void SdlBackend::fit_to(Size window)
{
    scaler_ = Scaler(screen_, window);
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, window.width, window.height, 0, SDL_PIXELFORMAT_RGB888));
    whole_window_stale_ = true;
    if (cursor_picture_)
        apply_cursor();
}

void SdlBackend::sleep(int longest_ms)
{
    const bool input_waits = SDL_WaitEventTimeout(nullptr, longest_ms) != 0;
    last_collection_ = input_waits ? Clock::time_point{} : Clock::now();
}

void SdlBackend::collect_input()
{
    if (Clock::now() - last_collection_ < collection_interval)
        return;
    last_collection_ = Clock::now();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
        stay_alert();
    }
}

void SdlBackend::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: deliver_close_request(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: deliver_key(event.key); break;
    case SDL_TEXTINPUT: deliver_text(event.text); break;
    case SDL_MOUSEMOTION: move_pointer({event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_button(event.button); break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0)
            deliver_input({.kind = Kind::Wheel, .value = event.wheel.y});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            whole_window_stale_ = true;
            damage_whole_screen();
        }
        break;
    default: break;
    }
}

void SdlBackend::handle_button(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    move_pointer({event.x, event.y});
    deliver_input({event.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                   event.button == SDL_BUTTON_LEFT ? Key::LeftButton : Key::RightButton});
}

void SdlBackend::move_pointer(Point in_window)
{
    const Point position = scaler_.to_screen(in_window);
    if (std::exchange(pointer_, position) != position)
        deliver_input({.kind = Kind::Move, .position = position});
}

// The program also polls in the midst of long work, and must not be slowed there.
void SdlBackend::rest(int longest_ms)
{
    const bool after_tick = std::exchange(woke_for_timer_, false);
    if (!after_tick && processor_time() - last_rest_ >= trivial_work)
        empty_polls_ = sleeps_ = 0;
    if (++empty_polls_ == empty_polls_per_sleep) {
        const int length_ms = sleep_length_ms(sleeps_);
        if (sleeps_ >= short_sleeps)
            present_screen();
        const std::int64_t tick_ms = now_ms() + longest_ms;
        sleep(std::min(length_ms, longest_ms));
        woke_for_timer_ = now_ms() >= tick_ms;
        empty_polls_ = 0;
        sleeps_ = std::min(sleeps_ + 1, short_sleeps + light_sleeps);
    }
    last_rest_ = processor_time();
}

void SdlBackend::present(ConstPixelView screen, const ColorTable& colors, const Region& changed)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface && (!canvas_ || surface->w != canvas_->w || surface->h != canvas_->h))
        fit_to({surface->w, surface->h});
    if (!surface || !canvas_)
        return;

    std::vector<SDL_Rect> updated;
    if (std::exchange(whole_window_stale_, false)) {
        scaler_.draw(screen, colors, screen.bounds(), view_of(*canvas_));
        updated.push_back({0, 0, surface->w, surface->h});
    } else {
        for (const Rect& part : changed.rects()) {
            const Rect drawn = scaler_.draw(screen, colors, part, view_of(*canvas_));
            updated.push_back({drawn.left, drawn.top, drawn.width(), drawn.height()});
        }
    }
    for (SDL_Rect rect : updated)
        SDL_BlitSurface(canvas_.get(), &rect, surface, &rect);
    SDL_UpdateWindowSurfaceRects(window_.get(), updated.data(), static_cast<int>(updated.size()));
}

void SdlBackend::show_cursor(const GlyphPicture* picture)
{
    SDL_ShowCursor(picture ? SDL_ENABLE : SDL_DISABLE);
    if (picture) {
        cursor_picture_ = *picture;
        apply_cursor();
    }
}

void SdlBackend::apply_cursor()
{
    const int scale = std::max((scaler_.picture().width() + screen_.width / 3) / screen_.width, 1);
    const SurfacePtr surface = surface_for(*cursor_picture_, scale);
    const Point hotspot = cursor_picture_->hotspot;
    if (CursorPtr cursor{SDL_CreateColorCursor(surface.get(), hotspot.x * scale, hotspot.y * scale)}) {
        SDL_SetCursor(cursor.get());
        cursor_ = std::move(cursor);
    }
}

void SdlBackend::set_icon(const GlyphPicture& picture)
{
    SDL_SetWindowIcon(window_.get(), surface_for(picture, 2).get());
}

void SdlBackend::raise()
{
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0)
        SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

bool SdlBackend::minimize()
{
    SDL_MinimizeWindow(window_.get());
    return true;
}

} // namespace

std::unique_ptr<Backend> make_sdl_backend(const Options& options)
{
    // Otherwise a signal to end the process would only raise the game's question about quitting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto backend = std::make_unique<SdlBackend>();
    if (backend->open(options))
        return backend;
    fmt::print(stderr, "Cannot open a window: {}\n", SDL_GetError());
    return nullptr;
}

bool show_lone_desktop_box(const std::string& caption, const std::string& text)
{
    return show_sdl_box(caption, text, nullptr);
}

} // namespace qor::host
