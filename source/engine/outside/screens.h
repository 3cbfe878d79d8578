// The game screens that a rule opens or refreshes. The defaults show nothing.
#pragma once

namespace qor {

enum class CityPanel { Citizens, FoodBox, ProductionBox, SupportedUnits, Improvements, Information };
enum class LeaderMood { Pleased = 2, Neutral = 3, Angry = 4 };
enum class PediaKind { Advance, Improvement, UnitType };

class Screens {
public:
    virtual ~Screens() = default;

    virtual void open_city_window(int /*city*/) {}
    /// Bracket a visit in which the game shows cities by itself; meanwhile `open_city_window` is modal.
    virtual void begin_modal_city_window() {}
    virtual void end_modal_city_window() {}
    virtual void close_city_window() {}
    virtual void close_city_window_if_showing(int /*city*/) {}
    virtual void redraw_city_window() {}
    virtual void redraw_city_window_if_showing(int /*city*/) {}
    virtual void redraw_city_panel(CityPanel /*panel*/) {}
    /// `unit` may be `none`.
    virtual void refresh_city_after_unit_move(int /*unit*/, int /*x*/, int /*y*/) {}
    virtual void refresh_city_near_tile(int /*x*/, int /*y*/) {}
    /// The city in the city window, or -1.
    virtual int shown_city() const { return -1; }
    /// A suspended city window does not redraw. Returns whether it was suspended before.
    virtual bool suspend_city_window(bool /*suspended*/) { return false; }

    virtual void close_report_window() {}
    virtual void refresh_defence_report() {}
    virtual void show_intelligence_report(int /*viewer*/, int /*nation*/) {}
    virtual void show_supply_and_demand(int /*nation*/, int /*commodity*/) {}
    virtual void show_power_graph() {}
    virtual void show_historians() {}

    virtual void open_tax_window(int /*nation*/) {}
    /// Brings a human nation's rates within its government's limit.
    virtual void enforce_rate_limits(int /*nation*/) {}
    virtual void show_council(int /*nation*/) {}
    virtual void improve_palace(int /*nation*/) {}
    virtual void show_wonder_screen(int /*wonder*/) {}
    virtual void open_pedia(PediaKind /*kind*/, int /*index*/) {}

    virtual void snapshot_spaceship_parts(int /*nation*/) {}
    /// These two return whether the screen was shown. A negative nation plays the launch of its ship.
    virtual bool show_new_spaceship_parts(int /*nation*/) { return false; }
    virtual bool show_spaceship(int /*nation*/) { return false; }
    /// A negative nation is a rival who got there first.
    virtual void show_spaceship_arrival(int /*nation*/) {}

    virtual void open_meet_king(int /*human*/, int /*computer*/) {}
    virtual void set_king_mood(LeaderMood /*mood*/) {}
    virtual void close_meet_king() {}

    virtual void show_score_report(int /*nation*/) {}
    virtual void show_score_summary(int /*nation*/) {}
    virtual void enter_hall_of_fame(int /*nation*/) {}
    virtual void show_loser_screen(int /*nation*/) {}
    virtual void show_slam_screen(int /*nation*/) {}
};

Screens& screens();

} // namespace qor
