/*
 * Gives the rules their way to the program around them. Each accessor reads its pointer in
 * `outside` at every call, so plugging an object in or out counts from the next call.
 */
#include "engine/outside/outside.h"

#include "engine/turn/loop_state.h"
#include "model/cities/production_item.h"

namespace qor {
namespace {

// Each interface type has one default object of its own, made on first use.
template <typename Interface>
Interface& plugged_or_default(Interface* plugged)
{
    static Interface defaults;
    return plugged != nullptr ? *plugged : defaults;
}

} // namespace

Outside outside;

Dialogs& dialogs()
{
    return plugged_or_default(outside.dialogs);
}

MapDisplay& map_display()
{
    return plugged_or_default(outside.map_display);
}

Screens& screens()
{
    return plugged_or_default(outside.screens);
}

Sounds& sounds()
{
    return plugged_or_default(outside.sounds);
}

MessageLoop& message_loop()
{
    return plugged_or_default(outside.message_loop);
}

ComputerPlayer& computer_player()
{
    return plugged_or_default(outside.computer_player);
}

bool MessageLoop::pump_once()
{
    turn_open = false;
    return false;
}

int ComputerPlayer::choose_city_production(int /*city*/)
{
    return automatic_item;
}

} // namespace qor
