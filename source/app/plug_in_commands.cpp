#include "app/plug_ins.h"
#include "model/records/tables.h"
#include "screens/council/council.h"
#include "screens/kingdom/kingdom_commands.h"
#include "screens/reports/picture_popup.h"
#include "screens/reports/reports.h"
#include "shell/commands/command_table.h"
#include "shell/popup/popup_dialogs.h"

namespace qor {

void plug_in_commands()
{
    // Kingdom
    set_command_action(Command::FindCity, find_city);
    set_command_action(Command::Revolution, start_revolution);

    // Palace

    // Council
    set_command_action(Command::Council, [] { show_council(viewing_nation); });
    set_command_action(Command::CheatCouncil, [] { show_council(viewing_nation, true); });

    // Advisors' reports
    set_command_action(Command::CityStatusReport, [] { show_city_status_report(viewing_nation); });
    set_command_action(Command::DefenceReport, [] { show_defense_report(viewing_nation); });
    set_command_action(Command::ForeignReport, [] { show_foreign_report(viewing_nation); });
    set_command_action(Command::AttitudeReport, [] { show_attitude_report(viewing_nation); });
    set_command_action(Command::TradeReport, [] { show_trade_report(viewing_nation); });
    set_command_action(Command::ScienceReport, [] { show_science_report(viewing_nation); });

    // World reports
    set_command_action(Command::WondersReport, [] { show_wonders_report(viewing_nation); });
    set_command_action(Command::TopCities, [] { show_top_cities(viewing_nation); });
    set_command_action(Command::Demographics, [] { show_demographics(viewing_nation); });

    // News pictures
    show_news_question = show_news_popup;

    // Cheats

    // Rules editors

    // Picture editors

    // Events editor
}

} // namespace qor
