// The parts of a computer nation's foreign-policy turn that concern a human nation.
#pragma once

#include "ai/diplomacy/parley.h"

namespace qor::diplomacy {

/// Counts the human's units around the computer's cities and protests. Returns the points of annoyance that they cause.
int respond_to_intruders(const Parley& parley, bool treaty_is_new);

/// This turn's change of the computer's attitude, starting from `annoyance`.
int attitude_drift(const Parley& parley, int annoyance);

/// Now and then a computer nation that is losing a war asks the human to join it.
void call_for_crusade(const Parley& parley);

} // namespace qor::diplomacy
