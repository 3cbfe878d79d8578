/*
 * Gives the rules a way to open, refresh and close screens through the Screens interface, without
 * depending on the screen code. GameScreens holds no state; its methods pass their arguments on to
 * free functions in qor and hand back any result unchanged. What is on show is therefore known to
 * those functions, not to this object. make_screens creates it, and run_program.cpp places it in
 * the Outside record.
 */
#include "app/plug_ins.h"
#include "screens/city/city_window.h"
#include "screens/council/council.h"
#include "screens/fullscreen/endings.h"
#include "screens/hall_of_fame/hall_of_fame.h"
#include "screens/leaders/meet_king.h"
#include "screens/palace/palace_screen.h"
#include "screens/pedia/pedia.h"
#include "screens/reports/report_window.h"
#include "screens/reports/reports.h"
#include "screens/spaceship/spaceship_screen.h"
#include "screens/tax/tax_window.h"
#include "screens/wonder/wonder_screen.h"

namespace qor {
namespace {

// Calls to functions that share a method's name carry the qor:: prefix, since an unqualified call
// would find the member first and recurse. Keep the prefix when adding a screen.
class GameScreens final : public Screens {
public:
    // City window
    void open_city_window(int city) override { qor::open_city_window(city); }
    void begin_modal_city_window() override { qor::begin_modal_city_window(); }
    void end_modal_city_window() override { qor::end_modal_city_window(); }
    void close_city_window() override { qor::close_city_window(); }
    // The test for which city is on show is left to the function called, so callers may pass a
    // city without asking shown_city first.
    void close_city_window_if_showing(int city) override { qor::close_city_window_if_showing(city); }
    void redraw_city_window() override { qor::redraw_city_window(); }
    void redraw_city_window_if_showing(int city) override { qor::redraw_city_window_if_showing(city); }
    void redraw_city_panel(CityPanel panel) override { qor::redraw_city_panel(panel); }
    // All three arguments are int, so the compiler would not notice a swapped order: unit first,
    // then x and y.
    void refresh_city_after_unit_move(int unit, int x, int y) override
    {
        qor::refresh_city_after_unit_move(unit, x, y);
    }
    void refresh_city_near_tile(int x, int y) override { qor::refresh_city_near_tile(x, y); }
    int shown_city() const override { return qor::shown_city(); }
    bool suspend_city_window(bool suspended) override { return qor::suspend_city_window(suspended); }

    // Tax rates
    void open_tax_window(int nation) override { qor::open_tax_window(nation); }
    void enforce_rate_limits(int nation) override { qor::enforce_rate_limits(nation); }

    // Reports
    void close_report_window() override { qor::close_report_window(report_window()); }
    // Fixes the report to Defence here, so the interface needs no Report type. No qor:: is needed,
    // as no method has this name.
    void refresh_defence_report() override { refresh_report_if_showing(Report::Defence); }
    // Viewer comes first and the nation looked at second; both are int, so a swap would compile.
    void show_intelligence_report(int viewer, int nation) override { qor::show_intelligence_report(viewer, nation); }
    void show_supply_and_demand(int nation, int commodity) override { qor::show_supply_and_demand(nation, commodity); }
    void show_power_graph() override { qor::show_power_graph(); }
    void show_historians() override { qor::show_historians(); }
    void show_score_report(int nation) override { qor::show_score_report(nation); }
    void show_score_summary(int nation) override { qor::show_score_summary(nation); }

    // Encyclopedia
    void open_pedia(PediaKind kind, int index) override { qor::open_pedia(kind, index); }

    // Council
    void show_council(int nation) override { qor::show_council(nation); }

    // Leaders
    void open_meet_king(int human, int computer) override { qor::open_meet_king(human, computer); }
    void set_king_mood(LeaderMood mood) override { qor::set_king_mood(mood); }
    void close_meet_king() override { qor::close_meet_king(); }

    // Palace
    void improve_palace(int nation) override { qor::improve_palace(nation); }

    // Wonders
    void show_wonder_screen(int wonder) override { qor::show_wonder_screen(wonder); }

    // Spaceship
    void snapshot_spaceship_parts(int nation) override { qor::snapshot_spaceship_parts(nation); }
    bool show_new_spaceship_parts(int nation) override { return qor::show_new_spaceship_parts(nation); }
    bool show_spaceship(int nation) override { return qor::show_spaceship(nation); }
    void show_spaceship_arrival(int nation) override { qor::show_spaceship_arrival(nation); }

    // Scores and endings
    void enter_hall_of_fame(int nation) override { qor::enter_hall_of_fame(nation); }
    void show_loser_screen(int nation) override { qor::show_loser_screen(nation); }
    void show_slam_screen(int nation) override { qor::show_slam_screen(nation); }
};

} // namespace

// GameScreens is hidden in the unnamed namespace, so this is the way to get one from outside. The
// object is destroyed through a Screens pointer, which requires that class to have a virtual
// destructor.
std::unique_ptr<Screens> make_screens()
{
    return std::make_unique<GameScreens>();
}

} // namespace qor
