/*
 * Holds the one pending message, builds new ones and answers a city change by redrawing that
 * city's window.
 */
#include "engine/network/net_messages.h"

#include "base/resettable.h"
#include "engine/outside/screens.h"

namespace qor {

NetMessage pending_net_message;

namespace {

const OnReset reset_pending{[] { pending_net_message = {}; }};

} // namespace

// Replaces whatever message was waiting; kind becomes 0 and the data empty.
void set_pending_net_message(int code, int sender)
{
    pending_net_message = {.code = code, .sender = sender};
}

NetMessage make_net_message(int code, int sender, int kind, std::size_t data_size)
{
    return {code, sender, kind, Bytes(data_size)};
}

void receive_city_message(int city)
{
    screens().redraw_city_window_if_showing(city);
}

} // namespace qor
