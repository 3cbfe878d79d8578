// A sound game of a chosen size, written straight into the tables, for whatever exercises saving and loading.
#pragma once

namespace qor {

struct SampleSize {
    int width = 0; ///< in half tiles
    int height = 0;
    int cities = 0;
    int units = 0; ///< they stand in the cities, so there must be one
    int events = 0;
};

/// Call it just after `start_rules`.
void make_sample_game(SampleSize size);

} // namespace qor
