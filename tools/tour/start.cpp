// From the first start through every question of a customised game.
#include "base/files.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "shell/start/main_menu.h"
#include "shell/start/settings.h"
#include "tour/tour.h"

namespace qor {
namespace {

// The two boxes are lines of ADVANCED for select; the button is an extra button of CUSTOMTRIBE.
constexpr int choose_rivals_box = 2;
constexpr int accelerated_start_box = 3;
constexpr int portrait_button = 2;

// The keys must stand in the order in which the game asks, as each is waited for in turn.
void stop_and_accept(Tour& tour, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        tour.stop_at_popup(key);
        tour.answer(key);
    }
}

// Unlike the other legs, this one does not call start_new_game, because the questions on the way
// into a game are its subject.
void visit_first_start(Tour& tour)
{
    // Both files go before the first wait, so that the program finds no settings and asks what it
    // asks on a first start.
    remove_file(tour.folder.path(ini_file));
    remove_file("INTER.DAT");
    tour.wait_for_popup("");
    tour.stop("language");
    tour.answer("");
    stop_and_accept(tour, {"HERALDWARNING"});
    tour.reach_main_menu();
    tour.stop_at_popup("MAINMENU");

    // The main menu comes back after the credits and again after the file dialog, so it can be
    // answered several times over.
    tour.answer("MAINMENU", MainMenu::Credits);
    tour.stop_at_popup("CREDITS");
    tour.cancel("CREDITS");
    tour.answer("MAINMENU", MainMenu::LoadGame);
    tour.stop("load");
    tour.cancel_file_dialog();
}

void visit_world_and_rules(Tour& tour)
{
    tour.answer("MAINMENU", MainMenu::CustomWorld);
    tour.stop_at_popup("SIZEOFMAP");
    tour.press_extra_button("SIZEOFMAP");
    stop_and_accept(tour, {"CUSTOMSIZE", "CUSTOMLAND", "CUSTOMFORM", "CUSTOMCLIMATE", "CUSTOMTEMP", "CUSTOMAGE",
                           "DIFFICULTY", "ENEMIES", "BARBARITY"});
    // The line is selected before the picture is taken, so the picture shows the choice. It is
    // this choice that leads on to ADVANCED.
    tour.select("RULES", 1);
    stop_and_accept(tour, {"RULES"});
    // Each box adds questions: the accelerated start brings ACCELERATED next, and choosing rivals
    // brings OPPONENT in visit_tribes.
    tour.select("ADVANCED", choose_rivals_box);
    tour.select("ADVANCED", accelerated_start_box);
    stop_and_accept(tour, {"ADVANCED"});
    tour.select("ACCELERATED", 2);
    stop_and_accept(tour, {"ACCELERATED"});
}

void visit_tribes(Tour& tour)
{
    stop_and_accept(tour, {"GENDER", "TRIBE"});
    tour.stop_at_popup("NAME");
    // Cancelling the name leads back to GENDER, which lets the same game go on to the custom tribe
    // by the extra button of TRIBE.
    tour.cancel("NAME");
    tour.answer("GENDER");
    tour.press_extra_button("TRIBE");
    tour.press_extra_button("CUSTOMTRIBE", portrait_button);
    tour.click(host::client_to_screen(host::active_window(), {240, 200}));
    tour.stop("portraits");
    tour.press('c');
    tour.press_extra_button("CUSTOMTRIBE");
    stop_and_accept(tour, {"CUSTOMTRIBE2", "CUSTOMTRIBE", "CUSTOMCITY", "OPPONENT"});
    // OPPONENT is asked once for each rival. The first was photographed above; the rest are
    // answered without pictures until something else, or nothing, is shown.
    while (tour.popup() && tour.popup()->key == "OPPONENT")
        tour.answer("OPPONENT");
    tour.stop_at_popup("INIT");
}

// The three visits make up one way through the menus, and each starts at the popup where the one
// before it stopped.
void visit_start(Tour& tour)
{
    visit_first_start(tour);
    visit_world_and_rules(tour);
    visit_tribes(tour);
}

const Leg leg{"start", visit_start};

} // namespace
} // namespace qor
