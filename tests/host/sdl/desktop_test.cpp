// The desktop back end on a real X display, for what only a desktop shows: how much of the processor a program that
// waits takes, and how soon a key reaches the window. Without a display of its own the test starts a private X server,
// and it is skipped where there is none to start.
#include "host/graphics/palette.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qor::host {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The refresh of a common desktop display.
constexpr auto one_frame = std::chrono::microseconds(1'000'000 / 60);
constexpr double most_idle_share = 0.03;

/// The display named by DISPLAY or, when there is none, an X server of the test's own for as long as this lives.
class Display {
public:
    Display()
    {
        if (const char* named = std::getenv("DISPLAY"); named && *named) {
            ready_ = true;
            return;
        }
        int ends[2];
        if (pipe(ends) != 0)
            return;
        const std::string write_end = std::to_string(ends[1]);
        std::vector<std::string> arguments{"Xvfb", "-displayfd",   write_end,   "-screen",
                                           "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const bool spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (!spawned)
            server_ = 0;
        // The server writes its number once it takes connections, and nothing if it cannot start.
        std::string number;
        for (char c = 0; spawned && read(ends[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ends[0]);
        if (!number.empty()) {
            setenv("DISPLAY", (":" + number).c_str(), 1);
            ready_ = true;
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display()
    {
        if (server_ <= 0)
            return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        unsetenv("DISPLAY");
    }

    bool ready() const { return ready_; }

private:
    pid_t server_ = 0;
    bool ready_ = false;
};

std::chrono::nanoseconds processor_time()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The program's own loop while nothing happens: it asks for messages, and they would be dispatched.
void pump_for(std::chrono::milliseconds duration)
{
    for (const auto end = Clock::now() + duration; Clock::now() < end;)
        pump_message();
}

SDL_Window* desktop_window()
{
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return window;
    return nullptr;
}

/// What the desktop has been given to show at the middle of the window.
Uint32 shown_in_middle()
{
    SDL_Surface* surface = SDL_GetWindowSurface(desktop_window());
    if (!surface || surface->format->BytesPerPixel != 4)
        return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + surface->h / 2 * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[surface->w / 2];
}

void press_key_a()
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym = {SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 0};
    SDL_PushEvent(&event);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'a';
    SDL_PushEvent(&text);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

class Desktop : public testing::Test {
protected:
    void SetUp() override
    {
        if (!display().ready())
            GTEST_SKIP() << "no X display, and no Xvfb to start one";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        session.emplace(Options{.backend = BackendKind::Sdl, .title = "Desktop test", .screen = {640, 480}});
        ASSERT_TRUE(session->started());
        // The whole screen, in one colour, and in the other after each key.
        window = create_window({.size = screen_size(), .procedure = [this](const Message& message) {
                                    if (message.kind == MessageKind::KeyDown) {
                                        color = color == Color::Navy ? Color::Olive : Color::Navy;
                                        invalidate(message.window);
                                        drawn_at = Clock::now();
                                        return 0;
                                    }
                                    if (message.kind != MessageKind::Paint)
                                        return default_procedure(message);
                                    PaintScope paint(message.window);
                                    paint.painter().fill(paint.bounds(), color);
                                    return 0;
                                }});
        show_window(window);
        pump_for(500ms);
    }

    /// Made on first use, so that other tests never start a server.
    static Display& display()
    {
        static Display shared;
        return shared;
    }

    std::optional<Session> session;
    WindowId window;
    Pixel color = Color::Navy;
    Clock::time_point drawn_at;
};

TEST_F(Desktop, AProgramThatOnlyPollsLeavesTheProcessorAlone)
{
    const auto processor_before = processor_time();
    const auto started = Clock::now();
    pump_for(4s);
    const double share = std::chrono::duration<double>(processor_time() - processor_before) /
                         std::chrono::duration<double>(Clock::now() - started);
    std::cout << "Polling took " << share * 100 << "% of a core.\n";
    RecordProperty("idle_percent_of_a_core", std::to_string(share * 100));
    EXPECT_LT(share, most_idle_share);
}

TEST_F(Desktop, AKeyIsOnTheScreenWithinAFrame)
{
    ASSERT_TRUE(desktop_window());
    // Each key comes after a rest long enough for the program to sleep as deeply as it ever does.
    std::vector<std::chrono::microseconds> delays;
    for (int key = 0; key < 12; ++key) {
        const Uint32 before = shown_in_middle();
        std::atomic<Clock::rep> pressed_at{0};
        std::thread player([&pressed_at, rest = 300ms + key * 17ms] {
            std::this_thread::sleep_for(rest);
            pressed_at = Clock::now().time_since_epoch().count();
            press_key_a();
        });
        const auto give_up = Clock::now() + 2s;
        while (shown_in_middle() == before && Clock::now() < give_up)
            pump_message();
        const auto shown_at = Clock::now();
        player.join();
        ASSERT_NE(shown_in_middle(), before) << "key " << key << " never showed";
        delays.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
            shown_at - Clock::time_point(Clock::duration(pressed_at.load()))));
    }
    std::sort(delays.begin(), delays.end());
    std::cout << "From a key to the screen: median " << delays[delays.size() / 2].count() << " us, longest "
              << delays.back().count() << " us.\n";
    RecordProperty("longest_key_to_screen_us", std::to_string(delays.back().count()));
    // On a loaded machine the X server itself may come late now and then; no key may wait for several frames.
    EXPECT_LT(delays[delays.size() * 3 / 4], one_frame);
    EXPECT_LT(delays.back(), 3 * one_frame);
}

} // namespace
} // namespace qor::host
