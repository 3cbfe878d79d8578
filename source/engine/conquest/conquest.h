// One capture, as the files of this folder pass it between them.
#pragma once

#include "base/geometry.h"
#include "engine/conquest/capture.h"
#include "model/records/tracked_index.h"

#include <string>

namespace qor {

struct Conquest {
    TrackedCity city; ///< the city may be razed, or removed by an event; the name and the square outlast it
    std::string name;
    Point square;
    int captor = none;
    int loser = none;
    CaptureKind how = CaptureKind::ByForce;
    bool recapture = false;

    bool involves(int nation) const { return nation == captor || nation == loser; }
    bool is_sacked() const { return how == CaptureKind::ByForce && !recapture; }
};

/// The nation's central city if it did not own `lost_city`.
int central_city_without(int nation, int lost_city);

/// Splits a strong computer nation that loses its capital. Where none can break out, returns the city that is to build
/// the next palace; otherwise `none`.
int provoke_civil_war(const Conquest& conquest);

/// The government escapes to another city, or falls.
void evacuate_capital(const Conquest& conquest, int next_capital);

void report_wonder_in_progress(const Conquest& conquest);
void hand_over_wonders(const Conquest& conquest);
void report_capture(const Conquest& conquest, int plunder);

void raise_partisans(const Conquest& conquest);

} // namespace qor
