// The advisors' reports and the world reports. Each takes the nation that it is shown to.
#pragma once

namespace qor {

// These five stay open while the game goes on.
void show_city_status_report(int nation);
void show_defense_report(int nation);
void show_attitude_report(int nation);
void show_trade_report(int nation);
void show_science_report(int nation);

// The rest return when the player closes them.

/// The foreign minister's list, which leads to intelligence reports and meetings.
void show_foreign_report(int nation);
void show_intelligence_report(int viewer, int subject);

/// Lets a nation that knows commerce look up one commodity after another.
void pick_commodity(int nation);
/// The known cities that want the commodity, and the nation's own that offer it. Answers the city chosen, a negative
/// number for Cancel, or else what the notice that there are none answered.
int show_supply_and_demand(int nation, int commodity);

void show_wonders_report(int nation);
void show_top_cities(int nation);
void show_demographics(int nation);
void show_power_graph();
void show_historians();

void show_score_report(int nation);
/// Rates the score last computed, and leaves the verdict in the two values below for the hall of fame.
void show_score_summary(int nation);

inline constexpr int ruler_title_count = 24;
inline int final_rating = 0;      ///< Per cent.
inline int ruler_title_index = 0; ///< A line of the sections "MALEFAME" and "FEMALEFAME".

} // namespace qor
