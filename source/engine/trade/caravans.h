// A caravan that reaches a city: the owner's choice of what it does there, and the delivery of its goods.
#pragma once

namespace qor {

/// The delivery itself; the unit is used up.
void caravan_arrives(int unit, int city);

/// A caravan steps into a city and its owner decides what it does there. True when it is used up.
bool caravan_arrival(int unit, int city);

} // namespace qor
