// What the shell needs of the screens above it, beyond `screens()` and the command table. The defaults do nothing.
#pragma once

#include "shell/commands/command_ids.h"

namespace qor {

class EventWin;

/// What the keys can ask of the city window.
enum class CityCommand {
    Leave,
    NextCity, ///< The viewer's cities, by name.
    PreviousCity,
    ChangeProduction,
    Buy,
    ShowHappiness,
    ShowUnits,
    ShowMap,
    Rename,
    View,
};

class ShellHooks {
public:
    virtual ~ShellHooks() = default;

    virtual void play_opening_movie() {}
    /// From the main menu, with no entry marked.
    virtual void show_hall_of_fame() {}
    virtual void pick_leader_portrait(int /*nation*/) {}
    /// `page` is the option chosen in the section "CREDITS".
    virtual void show_credits(int /*page*/) {}
    /// `topic` is one of the encyclopedia's commands; an `index` of -1 lets the player pick the entry.
    virtual void open_pedia(Command /*topic*/, int /*index*/) {}

    /// At start-up and at shutdown.
    virtual void allow_external_pedia() {}
    virtual void close_external_pedia() {}

    /// With the other windows of a game.
    virtual void create_city_window() {}
    virtual void destroy_city_window() {}
    /// Null outside a game.
    virtual EventWin* city_window() { return nullptr; }
    virtual bool is_city_window_shown() const { return false; }
    virtual void run_city_command(CityCommand /*command*/) {}
    /// Above the map views, if it is shown.
    virtual void raise_city_window() {}
    /// Gives it the standard zoom, and stores its standard place in `window_layout`.
    virtual void reset_city_window_placement() {}
    /// Tells the player that the city window must be left first.
    virtual void show_city_modal_notice() {}
};

/// Plugged in by the program, and alive for as long as it is. Null stands for the defaults.
inline ShellHooks* plugged_shell_hooks = nullptr;

inline ShellHooks& shell_hooks()
{
    static ShellHooks defaults;
    return plugged_shell_hooks ? *plugged_shell_hooks : defaults;
}

} // namespace qor
