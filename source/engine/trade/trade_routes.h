// The trade routes of a city: up to `max_routes` partners, each with the good that travels to it.
#pragma once

namespace qor {

void remove_trade_route(int city, int slot);
void set_trade_route(int city, int slot, int partner, int commodity);
/// Replaces the weakest route when all are in use.
void add_trade_route(int city, int partner, int commodity);

} // namespace qor
