// The questions of the cheat commands.

#include "tour.h"

namespace qor {
namespace {

void visit_cheats(Tour& tour)
{
    tour.start_new_game();
    tour.pick_menu("Cheat", "Cheat Mode");
    tour.stop_at_popup("REALLYCHEAT");
    tour.answer("REALLYCHEAT", 1);

    const auto look_and_cancel = [&](std::string_view item, std::string_view key) {
        tour.pick_menu("Cheat", item);
        tour.stop_at_popup(key);
        tour.cancel(key);
    };
    look_and_cancel("Create a Unit", "CREATEUNIT");
    look_and_cancel("Reveal the Map", "REVEALMAP");
    look_and_cancel("Change the Human", "SETHUMAN");
    look_and_cancel("Set the Turn", "GAMEYEAR");
    look_and_cancel("Destroy a Nation", "KILLQOR");

    tour.pick_menu("Cheat", "Edit Advances");
    tour.answer("PICKPLAYER");
    tour.stop_at_popup("EDITTECH");
    tour.cancel("EDITTECH");

    tour.pick_menu("Cheat", "Edit a Ruler");
    tour.answer("PICKPLAYER");
    tour.stop_at_popup("EDITKING");
    tour.answer("EDITKING", 1);
    tour.answer("PICKPLAYER");
    tour.stop_at_popup("EDITTREATIES");
    tour.cancel("EDITTREATIES");
    tour.answer("EDITKING", 0);

    tour.pick_menu("Cheat", "Scenario Parameters");
    tour.stop_at_popup("EDITSCEN");
    tour.answer("EDITSCEN", 11);
    tour.stop_at_popup("EDITVICTORY");
    tour.answer("EDITVICTORY", 0);
    tour.answer("EDITSCEN", 12);
    tour.stop_at_popup("EDITRULES");
}

const Leg leg{"cheats", visit_cheats};

} // namespace
} // namespace qor
