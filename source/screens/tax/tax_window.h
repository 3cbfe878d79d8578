// The tax window, in which the player shares the nation's trade between tax, science and luxury.
#pragma once

namespace qor {

/// Returns when the player closes it; only then do the rates reach the nation.
void open_tax_window(int nation);

/// Opens the window for a human nation whose rates break its government's limit.
void enforce_rate_limits(int nation);

} // namespace qor
