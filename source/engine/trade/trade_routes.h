// Trade goods, trade routes and what a caravan earns.
#pragma once

namespace qor {

void compute_city_commodities(int city);

void remove_trade_route(int city, int slot);
void set_trade_route(int city, int slot, int partner, int commodity);
/// Replaces the weakest route when all are in use.
void add_trade_route(int city, int partner, int commodity);

/// The delivery itself; the unit is used up.
void caravan_arrives(int unit, int city);

/// A caravan steps into a city and its owner decides what it does there. True when it is used up.
bool caravan_arrival(int unit, int city);

} // namespace qor
