/*
 * Lets the shell reach screens it does not include itself, through the ShellHooks interface.
 * GameHooks keeps no data of its own: its methods forward to free functions in qor, apart from one
 * that sets a flag. run_program.cpp obtains the object from make_shell_hooks and publishes a plain
 * pointer to it.
 */
#include "app/plug_ins.h"
#include "model/records/nation_set.h"
#include "screens/city/city_window.h"
#include "screens/credits/credits.h"
#include "screens/fullscreen/opening_movie.h"
#include "screens/hall_of_fame/hall_of_fame.h"
#include "screens/leaders/portrait_dialog.h"
#include "screens/pedia/external_pedia.h"
#include "screens/pedia/pedia.h"

namespace qor {
namespace {

// The qor:: prefix is needed where a method and its target share a name: without it the call would
// find the method itself.
class GameHooks final : public ShellHooks {
public:
    // Opening movie
    void play_opening_movie() override { qor::play_opening_movie(); }

    // Hall of fame and credits
    void show_hall_of_fame() override { qor::show_hall_of_fame(none); }
    void show_credits(int page) override { qor::show_credits(page); }

    // Leader portraits
    void pick_leader_portrait(int nation) override { qor::pick_leader_portrait(nation); }

    // Encyclopedia
    void open_pedia(Command topic, int index) override { qor::open_pedia(topic, index); }
    // Only sets the flag, so repeated calls change nothing more.
    void allow_external_pedia() override { external_pedia = true; }
    void close_external_pedia() override { qor::close_external_pedia(); }

    // City window
    void create_city_window() override { qor::create_city_window(); }
    void destroy_city_window() override { qor::destroy_city_window(); }
    EventWin* city_window() override { return qor::city_window(); }
    bool is_city_window_shown() const override { return qor::is_city_window_shown(); }
    void run_city_command(CityCommand command) override { qor::run_city_command(command); }
    void raise_city_window() override { qor::raise_city_window(); }
    void reset_city_window_placement() override { qor::reset_city_window_placement(); }
    void show_city_modal_notice() override { qor::show_city_modal_notice(); }
};

} // namespace

// The caller owns the result and must keep it alive while the pointer is published.
std::unique_ptr<ShellHooks> make_shell_hooks()
{
    return std::make_unique<GameHooks>();
}

} // namespace qor
