// A new game's map, its first city and its first turns; the option dialogs; the start of the shipped scenario.
#include "shell/start/main_menu.h"
#include "shell/status/status_window.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Holds three independent legs: the founding of a first city, the option dialogs, and the start of
// a scenario from its file. Each begins by itself from a new game or the main menu, so they need
// no particular order among them. Within a leg, the stops follow the popups in the order the
// program raises them.
void visit_first_turns(Tour& tour)
{
    tour.start_new_game();
    tour.stop("map");
    tour.press('b');
    tour.stop_and_answer("NAMECITY");
    tour.stop_and_answer("FOUNDED");
    tour.accept_popups();
    tour.stop("city");
    tour.press(host::Key::F1);
    tour.stop_and_answer("CITYMODAL1");
    tour.press(host::Key::Escape);
    for (const std::string_view phase : {"end-of-turn", "end-of-turn-blink"}) {
        // The phase is read first and then a change is awaited, so a picture falls right after a
        // flip. Two rounds therefore show the two opposite phases, whichever one came first.
        const bool before = prompt_phase;
        tour.wait_until("the prompt to blink", [before] { return prompt_phase != before; });
        tour.stop(phase);
    }
}

void visit_options(Tour& tour)
{
    // Retire is here for its question alone. Its default answer has to keep the game going,
    // because the orders menu is opened afterwards; the honours leg passes 1 when it really means
    // to retire.
    constexpr std::pair<Command, std::string_view> dialogs[] = {{Command::GameOptions, "GAMEOPTIONS"},
                                                                {Command::GraphicOptions, "GRAPHICOPTIONS"},
                                                                {Command::MessageOptions, "MESSAGEOPTIONS"},
                                                                {Command::Retire, "REALLYRETIRE"}};
    tour.start_new_game();
    for (const auto& [command, key] : dialogs) {
        tour.command(command);
        tour.stop_and_answer(key);
    }
    tour.press(host::key_for('o'), {host::Key::Alt});
    tour.stop("orders-menu");
}

void visit_scenario(Tour& tour)
{
    tour.reach_main_menu();
    tour.answer("MAINMENU", MainMenu::Scenario);
    tour.choose_file("SCENARIO/CROWN/CROWN.SCN");
    tour.stop_and_answer("SCENARIO");
    tour.stop("nations");
    // Takes the defaults in the nation choice and in whatever follows it, until the map is free.
    tour.accept_popups();
    tour.stop("map");
}

const Leg first_turns_leg{"first-turns", visit_first_turns};
const Leg options_leg{"options", visit_options};
const Leg scenario_leg{"scenario", visit_scenario};

} // namespace
} // namespace qor
