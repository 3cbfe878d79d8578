#include "app/plug_ins.h"
#include "screens/city/city_window.h"
#include "screens/leaders/portrait_dialog.h"

namespace qor {
namespace {

class GameHooks final : public ShellHooks {
public:
    // Opening movie

    // Hall of fame and credits

    // Leader portraits
    void pick_leader_portrait(int nation) override { qor::pick_leader_portrait(nation); }

    // Encyclopedia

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

std::unique_ptr<ShellHooks> make_shell_hooks()
{
    return std::make_unique<GameHooks>();
}

} // namespace qor
