// The messages of a game shared between machines. A game on one machine neither makes nor receives any.
#pragma once

#include "base/bytes.h"

namespace qor {

struct NetMessage {
    int code = 0;
    int sender = 0;
    int kind = 0;
    Bytes data;
};

/// The message that waits to be dealt with; only its code and sender are kept.
extern NetMessage pending_net_message;
void set_pending_net_message(int code, int sender);

/// A message with `data_size` zeroed bytes for its sender to fill.
NetMessage make_net_message(int code, int sender, int kind, std::size_t data_size);

/// Another player has changed the city.
void receive_city_message(int city);

} // namespace qor
