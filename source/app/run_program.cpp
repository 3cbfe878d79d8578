/*
 * Starts the program layer by layer and takes it down in reverse. run_program resets process
 * state, starts the host session, installs the fatal error presenter, opens the library, builds
 * Wiring and then runs the game. Each step is a local object, so an early return undoes just the
 * steps already taken.
 */
#include "app/run_program.h"

#include "ai/computer_nations.h"
#include "app/plug_ins.h"
#include "base/resettable.h"
#include "base/scoped_value.h"
#include "engine/outside/outside.h"
#include "host/dialogs/report_window.h"
#include "model/support/fatal_error.h"
#include "qx/pc/library.h"
#include "shell/outside/shell_outside.h"
#include "shell/start/program.h"
#include "shell/start/settings.h"

namespace qor {
namespace {

// Closes the library only if opening it succeeded.
struct OpenLibrary {
    const bool opened = QXInitLibrary();

    ~OpenLibrary()
    {
        if (opened)
            QXCloseLibrary();
    }
};

/// Connects every layer to those above it, for as long as it lives.
class Wiring {
public:
    // Members are initialised before this body runs, so the hooks and Outside are set by the time
    // commands are bound.
    Wiring() { plug_in_commands(); }

private:
    const std::unique_ptr<Dialogs> dialogs_ = make_dialogs();
    const std::unique_ptr<MapDisplay> map_display_ = make_map_display();
    const std::unique_ptr<Screens> screens_ = make_screens();
    const std::unique_ptr<Sounds> sounds_ = make_sounds();
    const std::unique_ptr<MessageLoop> message_loop_ = make_message_loop();
    const std::unique_ptr<ShellHooks> shell_hooks_ = make_shell_hooks();

    // Must stay below the owning pointers: members are destroyed in reverse order, so both scoped
    // values end before the objects they point to.
    const ScopedValue<ShellHooks*> plugged_hooks_{plugged_shell_hooks, shell_hooks_.get()};
    const ScopedValue<Outside> plugged_outside_{outside,
                                                {.dialogs = dialogs_.get(),
                                                 .map_display = map_display_.get(),
                                                 .screens = screens_.get(),
                                                 .sounds = sounds_.get(),
                                                 .message_loop = message_loop_.get(),
                                                 .computer_player = &computer_nations()}};
};

} // namespace

bool run_program(const host::Options& options, const std::function<void()>& on_host_started)
{
    reset_process_state();
    const host::Session session(options);
    if (!session.started())
        return false;
    // May be empty, as it is by default, and calling an empty std::function throws.
    if (on_host_started)
        on_host_started();
    // Declared after the session, so it ends before the host stops.
    const ScopedValue<std::function<void(const std::string&)>> presenter{
        fatal_presenter,
        [](const std::string& report) { host::show_report_window(std::string(program_name), report); }};

    const OpenLibrary library;
    if (!library.opened)
        return false;
    const Wiring wiring;
    run_game_program();
    return true;
}

} // namespace qor
