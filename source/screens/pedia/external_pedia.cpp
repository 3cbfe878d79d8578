/*
 * Hands a request to a separate encyclopedia program and keeps the game waiting while the player
 * reads. The request is written to a file first; then the program's window is found by its title,
 * or the program is started, and the game runs a message loop until the window is done. Failures
 * to find or start the program clear `external_pedia`.
 */
#include "screens/pedia/external_pedia.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"
#include "host/system/programs.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "model/text/text_settings.h"
#include "qx/pc/pump.h"
#include "shell/art/grey.h"
#include "shell/media/media_paths.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr std::string_view program_path = "qor2\\pedia\\get_info.exe";
constexpr std::string_view request_file = "get_info.txt";

const OnReset reset_permission{[] { external_pedia = true; }};

/// The layout's version, then the low byte of the rule flags in binary, with the unused second bit always set.
std::string rules_line()
{
    constexpr unsigned low_byte = 0xFF;
    constexpr unsigned always_set = 0x40;
    // Rule flags of 0x05 give 00000101, with the set bit 01000101, and so the line "201000101".
    return fmt::format("2{:08b}", (game.rule_flags.bits() & low_byte) | always_set);
}

host::WindowId find_pedia_window()
{
    for (const host::WindowId window : host::child_windows({})) {
        if (host::window_title(window) == pedia_window_title)
            return window;
    }
    return {};
}

/// Ignores the mouse until the program has opened its window. Answers none when it cannot start, or ends without one.
host::WindowId start_pedia_program()
{
    refresh_game_palette();
    std::string path(program_path);
    // `path` is resolved in place. The quotes keep a path with spaces in one piece.
    if (!resolve_media_path(path) || !QXRunProgram(fmt::format("\"{}\"", path))) {
        external_pedia = false;
        return {};
    }
    // Needs both tests: the window ends the wait when all goes well, and the program's end does so
    // when it quits without opening one.
    while (!find_pedia_window() && host::last_started_program_runs()) {
        if (const auto message = host::take_message(); message && !host::mouse_messages.covers(message->kind))
            host::dispatch_message(*message);
    }
    return find_pedia_window();
}

// Alt+F4 arrives as a system key.
bool is_close_key(const host::Message& message)
{
    return message.kind == host::MessageKind::SysKeyDown && message.key() == host::Key::F4;
}

void attend_to(host::WindowId window, bool drop_close_key)
{
    host::restore_window(window);
    host::bring_to_top(window);
    // Ends when the window is hidden or gone, or when `pedia_message` arrives; other messages are
    // passed on, so the game keeps working meanwhile.
    while (host::is_visible(window) && find_pedia_window()) {
        const auto message = host::take_message();
        if (message && message->kind == pedia_message)
            return;
        if (message && !(drop_close_key && is_close_key(*message)))
            host::dispatch_message(*message);
    }
}

} // namespace

bool write_pedia_request(const PediaRequest& request)
{
    std::string path(program_path);
    if (!resolve_media_path(path) || lies_on_game_cd(path)) {
        external_pedia = false;
        return false;
    }
    // Four lines: the type's number, the item's key, the rules and the language counted from 1.
    const std::string text = fmt::format("{}\r\n{}\r\n{}\r\n{}\r\n", static_cast<int>(request.type), request.code,
                                         rules_line(), language + 1);
    return replace_file(join_path(folder_of(path), request_file), text);
}

void run_external_pedia()
{
    refresh_game_palette();
    const host::WindowId running = find_pedia_window();
    // Alt+F4 is dropped only when the program was already running, not when it has just been
    // started.
    if (const host::WindowId window = running ? running : start_pedia_program())
        attend_to(window, window == running);
    QXPumpPaint();
}

void close_external_pedia()
{
    const host::WindowId window = find_pedia_window();
    if (!window)
        return;
    // The ordinary close message comes last, for a window that does not react to `pedia_message`.
    host::send_message({window, pedia_message});
    host::post_message({window, pedia_message});
    host::post_message({window, host::MessageKind::Close});
}

} // namespace qor
