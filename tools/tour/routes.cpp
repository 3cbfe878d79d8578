// The ways by which a player comes to a screen: clicks, and turns in which something happens.
#include "engine/turn/loop_state.h"
#include "host/windows/window.h"
#include "klomb/controls/controls.h"
#include "model/records/tables.h"
#include "screens/city/city_window.h"
#include "shell/map/map_win.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {

// The caller must see to it that another nation is alive, as the search stops at nothing else.
int first_rival()
{
    int rival = first_nation;
    while (rival == viewing_nation || !is_alive(rival))
        ++rival;
    return rival;
}

int Tour::found_city()
{
    press('b');
    answer("NAMECITY");
    accept_popups();
    // Read while the city window is still open, since Escape closes it on the next line.
    const int city = shown_city();
    press(host::Key::Escape);
    accept_popups();
    return city;
}

void Tour::open_city(int city)
{
    // The square must be in view before it can be clicked, so the map is centred on it first.
    invoke([city] { main_map_view().centre_on(cities[city].x, cities[city].y); });
    click_square(cities[city].x, cities[city].y);
    wait_until("the city window", [city] { return shown_city() == city; });
}

void Tour::push(const DlgControl& button)
{
    click(host::window_screen_rect(button).centre());
}

// Does at most one thing per call, and nothing while the game is busy, so it is meant to be called
// again and again from a wait. A popup comes first, as it lies over whatever else is open.
void Tour::play_on()
{
    if (const std::optional<ShownPopup> shown = popup())
        answer(shown->key);
    else if (is_city_window_shown())
        press(host::Key::Escape);
    else if (awaiting_orders)
        press(view_mode == ViewMode::MovePieces && is_valid_unit(game.active_unit) ? host::Key::Space
                                                                                   : host::Key::Enter);
}

// The key is compared before play_on is called, so the popup that is wanted stays open for the
// caller, while the others are answered on the way.
void Tour::play_until_popup(std::string_view key)
{
    wait_until(fmt::format("a turn that brings \"{}\"", key), [&] {
        if (popup() && popup()->key == key)
            return true;
        play_on();
        return false;
    });
}

// `has_happened` is asked on every round of the wait, so it should change nothing. Popups are
// still answered after it turns true.
void Tour::play_until_screen(std::string_view what, const std::function<bool()>& has_happened)
{
    wait_until(what, [&] {
        if (has_happened() && !popup())
            return true;
        play_on();
        return false;
    });
    // Waiting for orders at this point means that no screen is holding up the turn.
    if (awaiting_orders)
        throw DriverFailure(fmt::format("the game went on without showing {}", what));
}

} // namespace qor
