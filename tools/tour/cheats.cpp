// The questions of the cheat commands, and the way into a new scenario.
#include "engine/city/city_lifecycle.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Takes one new game through the cheat commands in five stages: entering scenario editing, then
// the map, units and cities, nations, and the scenario's parameters. A stage picks a menu item,
// stops at the popup it raises and answers or cancels it, so that the next pick finds nothing in
// its way. look_through serves the menus that reopen after a question, pairing item numbers with
// the keys of the questions they lead to. The stages share that one game, so what one of them
// creates is still there for the next.
struct MenuQuestion {
    int item;
    std::string_view key;
};

/// The menu comes back after each of its questions.
void look_through(Tour& tour, std::string_view menu, std::initializer_list<MenuQuestion> questions)
{
    // The stop at the menu itself comes once, before the loop; when the menu returns between
    // questions it is simply answered again.
    tour.stop_at_popup(menu);
    for (const auto& [item, key] : questions) {
        tour.answer(menu, item);
        // Some items ask for a nation before their own question; the default nation is taken so
        // that both kinds end at the key. With no popup up, value() throws, so an item that raises
        // nothing fails here.
        if (tour.popup().value().key == "PICKPLAYER")
            tour.answer("PICKPLAYER");
        tour.stop_and_cancel(key);
    }
}

void visit_new_scenario(Tour& tour)
{
    // Writing a file into SCENARIO/TAKEN makes that folder exist, which is what the later answer
    // "taken" runs into.
    tour.folder.write("SCENARIO/TAKEN/NOTE", "");
    tour.command(Command::ToggleScenarioEditing);
    tour.stop_at_popup("REALLYCHEAT");
    tour.answer("REALLYCHEAT", 1);
    // The three names take the three ways through the check: "my isle" has a space and leads to
    // BADNAME, "taken" to DIREXISTS, and "isle" gets on to WARNING.
    tour.stop_and_type("NEWFOLDER", "my isle");
    tour.stop_and_answer("BADNAME");
    tour.answer_text("NEWFOLDER", "taken");
    tour.stop_and_answer("DIREXISTS");
    tour.answer_text("NEWFOLDER", "isle");
    tour.stop_and_answer("WARNING");
}

void visit_map(Tour& tour)
{
    tour.pick_menu("Cheat", "Reveal the Map");
    tour.stop_and_cancel("REVEALMAP");
    tour.pick_menu("Cheat", "Change the Terrain");
    // TERRAIN1 may come before TERRAIN or not; taking its default brings both cases to the same
    // list. The extra button there raises TERRAIN1 in any case, so it is still visited.
    if (tour.popup().value().key == "TERRAIN1")
        tour.answer("TERRAIN1");
    tour.stop_at_popup("TERRAIN");
    tour.press_extra_button("TERRAIN");
    tour.stop_and_cancel("TERRAIN1");
}

void visit_units_and_cities(Tour& tour)
{
    constexpr int owner_button = 1;
    constexpr int future_button = 4;
    tour.pick_menu("Cheat", "Create a Unit");
    tour.press_extra_button("CREATEUNIT", future_button);
    tour.select("CREATEUNIT", UnitTypeId::Caravan);
    tour.stop_at_popup("CREATEUNIT");
    tour.press_extra_button("CREATEUNIT", owner_button);
    // The owner list has no key of its own, so the stop needs a name and the answer is addressed
    // to the empty key.
    tour.stop("owner");
    tour.answer("", barbarians);
    tour.stop_and_answer("SQUARETAKEN");

    tour.invoke([] {
        create_city(cursor_x, cursor_y, viewing_nation);
        create_city(cursor_x + 4, cursor_y, viewing_nation);
    });
    tour.pick_menu("Cheat", "Create a Unit");
    tour.press_extra_button("CREATEUNIT", owner_button);
    tour.answer("", viewing_nation);
    tour.pick_menu("Cheat", "Edit a Unit");
    // Picks the last slot of the unit table, where the unit just created is expected: with 9
    // units, slot 8.
    tour.answer("", game.unit_count - 1);
    look_through(tour, "UNITEDIT", {{3, "UNITHITPOINTS"}, {4, "EDITHOMECITY"}, {6, "SUPPLYSEARCH"}});
    // As the menu keeps coming back, item 0 has to be answered to leave it before the next menu
    // pick.
    tour.answer("UNITEDIT", 0);

    tour.pick_menu("Cheat", "Edit a City");
    look_through(tour, "CITYEDIT", {{1, "SETCITYSIZE"}, {4, "COPYCITY"}, {5, "SETCITYSHIELDS"}});
    tour.answer("CITYEDIT", 0);
}

void visit_nations(Tour& tour)
{
    for (const auto& [item, key] : {std::pair{"Change the Human", "SETHUMAN"},
                                    {"Set the Turn", "GAMEYEAR"},
                                    {"Destroy a Nation", "KILLQOR"},
                                    {"Finish Research", "PICKPLAYER"}}) {
        tour.pick_menu("Cheat", item);
        tour.stop_and_cancel(key);
    }
    tour.pick_menu("Cheat", "Set a Treasury");
    tour.answer("PICKPLAYER");
    tour.stop_and_cancel("MONEY");

    tour.pick_menu("Cheat", "Edit Advances");
    // Chooses the nation after the player's, going round without ever giving 0. With 8 slots, 3
    // gives 4 and 7 gives 7 % 7 + 1 = 1.
    tour.answer("PICKPLAYER", game.player_nation % (nation_slots - 1) + 1);
    tour.stop_at_popup("EDITTECH");
    // The same button works as a switch on the selected advance: the first press gives it and the
    // second takes it back, so the order of the keys matters.
    for (const std::string_view key : {"GAVETECH", "TOOKTECH"}) {
        tour.press_extra_button("EDITTECH");
        tour.stop_and_answer(key);
    }
    tour.cancel("EDITTECH");

    tour.pick_menu("Cheat", "Edit a Ruler");
    tour.answer("PICKPLAYER");
    look_through(tour, "EDITKING",
                 {{1, "EDITTREATIES"},
                  {2, "LASTCONTACT"},
                  {3, "EDITATTITUDE"},
                  {4, "EDITBETRAY"},
                  {8, "EDITPROGRESS"},
                  {10, "EDITKINGNAME"}});
    tour.answer("EDITKING", 0);
}

void visit_parameters(Tour& tour)
{
    tour.pick_menu("Cheat", "Scenario Parameters");
    look_through(
        tour, "EDITSCEN",
        {{1, "EDITPARADIGM"}, {2, "EDITINCREMENT"}, {3, "EDITSTARTYEAR"}, {4, "EDITMAXTURNS"}, {9, "SCENNAME"}});
    // Item 11 opens EDITVICTORY on top of EDITSCEN. Its answer 0 leads back to EDITSCEN, which is
    // why item 12 can follow at once.
    tour.answer("EDITSCEN", 11);
    look_through(tour, "EDITVICTORY", {{4, "EDITVICTORYOBJ"}});
    tour.answer("EDITVICTORY", 0);
    tour.answer("EDITSCEN", 12);
    // The leg may end with this popup open because no stage comes after it.
    tour.stop_at_popup("EDITRULES");
}

void visit_cheats(Tour& tour)
{
    tour.start_new_game({.opponents = 6});
    visit_new_scenario(tour);
    visit_map(tour);
    visit_units_and_cities(tour);
    visit_nations(tour);
    visit_parameters(tour);
}

const Leg leg{"cheats", visit_cheats};

} // namespace
} // namespace qor
