// The three ages in which the city view and the council show a nation.
#pragma once

#include "model/nations/advances.h"
#include "model/rules/rule_ids.h"

namespace qor {

namespace Era {
enum : int { Ancient, Enlightened, Modern, Count };
} // namespace Era

inline int nation_era(int nation)
{
    const auto knows = [nation](int advance) { return knows_advance(nation, advance); };
    if (knows(AdvanceId::MotorCars) && knows(AdvanceId::Transistors))
        return Era::Modern;
    return knows(AdvanceId::Reason) && knows(AdvanceId::Clockwork) ? Era::Enlightened : Era::Ancient;
}

} // namespace qor
