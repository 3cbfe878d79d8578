// A designer makes a scenario with every editor, by keys and clicks alone; then a fresh start of the program plays it.
#include "base/files.h"
#include "driver/editors.h"
#include "editor/rules/unit_type_row.h"
#include "engine/events/triggers.h"
#include "engine/turn/loop_state.h"
#include "harness/invariants.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/units/stacks.h"
#include "qx/pc/media/wave.h"
#include "shell/art/art_sprites.h"
#include "shell/media/music.h"
#include "shell/start/main_menu.h"
#include "shell/start/program.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qor {
namespace {

using host::Key;
using testing::HasSubstr;
using testing::IsEmpty;

// Its events are written under the old name, so the rename has to reach them as well.
constexpr int hero = UnitTypeId::Militia; ///< Renamed, strengthened, repainted and given a new sound.
constexpr int gift = AdvanceId::Fusion;
// The scenario is saved at this turn, so an event set for it takes place as soon as play begins.
constexpr int first_turn = 12;
constexpr int red = 106;
// The number under which the sound of an event is queued.
constexpr int event_sound_number = 0;
constexpr int track = 4;
constexpr int always_wait = 2; ///< A box of "GAMEOPTIONS".

std::string text_of(Point square)
{
    return fmt::format("{},{}", square.x, square.y);
}

std::string area_of(Point square)
{
    // The area prompts ask for four corners. Giving the same square four times marks out that one
    // square: {6, 4} gives "6,4,6,4,6,4,6,4".
    return fmt::format("{0},{0},{0},{0}", text_of(square));
}

// The first half works the editors as a designer would, the second plays the result and checks it.
// The two are linked by the nations and the home square noted in open_new_folder(), from which the
// other squares are reckoned. They stay valid across the restart, since they belong to the fixture
// and not to the program. The steps build on one another and have to run in the order of the test.
class ScenarioMaking : public testing::Test {
protected:
    // The designer's part

    void open_new_folder()
    {
        driver.start_new_game();
        player = viewing_nation;
        rival = next_living_after(player);
        bystander = next_living_after(rival);
        // Noted before the cursor moves, as the other squares are counted from here.
        home = {cursor_x, cursor_y};

        // Or the turn would end by itself on changing sides.
        driver.press(host::key_for('o'), {Key::Control});
        driver.answer("GAMEOPTIONS", always_wait);

        driver.press(host::key_for('f'), {Key::Control});
        driver.answer("REALLYCHEAT", 1);
        driver.answer_text("NEWFOLDER", "isle");
        driver.answer("WARNING");
    }

    void lay_out_map()
    {
        // Known land under the squares that matter, whatever the map was like. The marsh has to be
        // land, because its turning into ocean is the sign of a later event.
        for (const Point square : {camp(), outpost(), town(), marsh()})
            paint_terrain(square, Terrain::Desert);
        // Each city needs settlers of its owner on its square. Those at the outpost found nothing:
        // they are the ones to be ordered away and later killed.
        place_unit(outpost(), UnitTypeId::Settlers, rival);
        place_unit(town(), UnitTypeId::Settlers, rival);
        place_unit(home, UnitTypeId::Settlers, player);
        found_city(home, "Harbour");
        // The rival's settlers obey just the side being played, so the designer changes sides for
        // one city and then back.
        play_as(rival);
        found_city(town(), "Thornby");
        play_as(player);

        move_cursor(town());
        driver.press(host::key_for('c'), {Key::Control, Key::Shift});
        driver.answer("CITYEDIT", 1);
        driver.answer_text("SETCITYSIZE", "5");
        // One visit to option 7 makes the town an objective, worth the 3 points checked after
        // loading.
        driver.answer("CITYEDIT", 7);
        driver.answer("CITYEDIT", 0);
    }

    void set_up_nations()
    {
        // The bystander's sum is a marker: it is gone once that nation has been destroyed and
        // replaced.
        for (const auto& [nation, gold] : {std::pair{player, "1000"}, {bystander, "9999"}}) {
            driver.press(Key::F9, {Key::Shift});
            driver.answer("PICKPLAYER", nation);
            driver.answer_text("MONEY", gold);
        }
        driver.press(host::key_for('k'), {Key::Control, Key::Shift});
        driver.answer("PICKPLAYER", rival);
        driver.answer("EDITKING", 10);
        driver.fill("EDITKINGNAME", 1, "Marshfolk");
        driver.answer("EDITKINGNAME");
        driver.answer("EDITKING", 1);
        driver.answer("PICKPLAYER", player);
        // Selecting turns the box over, so it is done only when the box is not ticked yet.
        if (!driver.wait_for_popup("EDITTREATIES").option(0)->selected)
            driver.select("EDITTREATIES", 0);
        driver.answer("EDITTREATIES");
        driver.answer("EDITKING", 0);
    }

    void set_parameters()
    {
        driver.press(Key::F4, {Key::Shift});
        driver.answer_text("GAMEYEAR", std::to_string(first_turn));
        driver.press(host::key_for('p'), {Key::Control, Key::Shift});
        driver.answer("EDITSCEN", 2);
        // With a start in 800, 2 years a turn and turn 12, play is expected to open in 800 + 2 *
        // 12 - 1 = 823.
        driver.answer_text("EDITINCREMENT", "2");
        driver.answer("EDITSCEN", 3);
        driver.answer_text("EDITSTARTYEAR", "800");
        driver.answer("EDITSCEN", 9);
        driver.answer_text("SCENNAME", "The Drowned Isle");
        // This option and option 3 of "EDITRULES" set the two scenario flags that are checked
        // after loading, MapRevealed and NoPollution.
        driver.answer("EDITSCEN", 7);
        driver.answer("EDITSCEN", 12);
        driver.answer("EDITRULES", 3);
        driver.answer("EDITRULES", 0);
        driver.answer("EDITSCEN", 0);
    }

    void write_opening_events()
    {
        // An action goes to the event added last, so each event has to be followed by its own
        // actions.
        add_event(driver, EventTrigger::ScenarioLoaded);
        add_action(driver, EventAction::PlayWaveFile);
        driver.answer_text("WAVFILE", "swordfgt");
        add_action(driver, EventAction::PlayCdTrack);
        driver.answer_text("CDTRACK", std::to_string(track));
        add_action(driver, EventAction::DontPlayWonders);

        add_event(driver, EventTrigger::Turn);
        driver.answer_text("TURNCOUNT", std::to_string(first_turn));
        add_action(driver, EventAction::Text);
        driver.type("The drums are calling.");
        click_dialog_button(driver, 0);
        add_action(driver, EventAction::CreateUnit);
        choose_from_lists(driver, {hero, player});
        driver.answer("VETERAN", 1);
        driver.answer_text("HOMECITYNAME", "Harbour");
        // "Harbour" is not in the game's list of city names, so the prompt asks back; option 0
        // keeps the name.
        driver.answer("NOCITY", 0);
        driver.answer_text("LOCATIONNUM", text_of(camp()));
        // The prompt for a place returns after each answer, and cancelling ends the list, here
        // after one.
        driver.cancel("LOCATIONNUM");
        add_action(driver, EventAction::MoveUnit);
        choose_from_lists(driver, {any_unit_type, rival});
        // The rival's settlers at the outpost are the only unit in this area, so theirs is the
        // order to be checked later.
        driver.answer_text("MAPRECT", area_of(outpost()));
        driver.answer_text("LOCATION", text_of(marsh()));
        driver.answer_text("NUMUNITS", "-1");
        // Must lead to war between the two, as the player attacks the rival later on.
        add_action(driver, EventAction::MakeAggression);
        choose_from_lists(driver, {rival, player});
    }

    void write_gift_events()
    {
        // Without JustOnce a trigger that comes round again would pay again, and the treasury
        // would no longer match the sum checked after the first turn.
        const auto pay_once = [&](int receiver, std::string_view amount) {
            add_action(driver, EventAction::ChangeMoney);
            choose_from_lists(driver, {receiver});
            driver.answer_text("AMOUNT", amount);
            add_action(driver, EventAction::JustOnce);
        };
        add_event(driver, EventTrigger::TurnInterval);
        // At an interval of 24 the event is still expected on the opening turn 12, since the first
        // check of the treasury counts its 500.
        driver.answer_text("TURNINTERVAL", std::to_string(2 * first_turn));
        pay_once(player, "500");

        add_event(driver, EventTrigger::RandomTurn);
        // A chance of one in one, so the random event is certain.
        driver.answer_text("RANDOMDENOM", "1");
        add_action(driver, EventAction::GiveTechnology);
        choose_from_lists(driver, {player, gift});
        add_action(driver, EventAction::JustOnce);

        // Set off by the gift above: the player receives the advance, counts as the event's
        // defender and gets the 2000.
        add_event(driver, EventTrigger::ReceivedTechnology);
        choose_from_lists(driver, {NationRef::Anybody, gift});
        pay_once(NationRef::TriggerDefender, "2000");
    }

    void write_war_events()
    {
        // This event and the next have no actions. What matters is that they exist: they bar talks
        // between the player and the rival, and a schism of the rival.
        add_event(driver, EventTrigger::Negotiation);
        choose_from_lists(driver, {player});
        driver.answer("TALKERTYPE", 0);
        choose_from_lists(driver, {rival});
        driver.answer("TALKERTYPE", 1);
        add_event(driver, EventTrigger::NoSchism);
        choose_from_lists(driver, {rival});

        add_event(driver, EventTrigger::UnitKilled);
        // Settlers killed by the player, whoever owned them; the victims will be those at the
        // outpost.
        choose_from_lists(driver, {UnitTypeId::Settlers, player, NationRef::Anybody});
        add_action(driver, EventAction::DestroyNation);
        choose_from_lists(driver, {bystander});

        add_event(driver, EventTrigger::CityTaken);
        driver.answer_text("CITYNAME", "Thornby");
        // "Thornby" is not a listed city name either, so it has to be confirmed.
        driver.answer("NOCITY", 0);
        choose_from_lists(driver, {player, rival});
        // Far enough from the fighting to serve as a clear sign that the town's fall was noticed.
        add_action(driver, EventAction::ChangeTerrain);
        choose_from_lists(driver, {Terrain::Ocean});
        driver.answer_text("MAPRECT", area_of(marsh()));
    }

    void write_events()
    {
        open_editor(driver, Command::EventsEditor);
        write_opening_events();
        write_gift_events();
        write_war_events();
        accept_editor(driver);
        driver.answer("NOTICE"); // A new track and a new chance start out of range.
        accept_editor(driver);
    }

    void edit_rules()
    {
        open_editor(driver, Command::TerrainEditor);
        // The editor opens on the first terrain, the desert, so no item is chosen first.
        rename_item(driver, "TERRNAME", "Salt Flats");
        type_into(driver, item_field(2), "3");
        accept_editor(driver);

        open_editor(driver, Command::AdvanceEditor);
        choose_item(driver, gift);
        rename_item(driver, "TECHNAME", "Sun Worship");
        // Field 4 is the advance's value to the computer players and may be negative.
        type_into(driver, item_field(4), "-7");
        accept_editor(driver);

        open_editor(driver, Command::ImprovementEditor);
        choose_item(driver, ImprovementId::Barracks);
        rename_item(driver, "IMPRNAME", "Mead Hall");
        type_into(driver, item_field(0), "17");
        accept_editor(driver);

        open_editor(driver, Command::TribeEditor);
        choose_line(driver, item_field(1), 0);
        click_editor_button(driver, 0);
        driver.answer("RENAMECOMMO", 0);
        driver.answer_text("COMMONAME", "Amber");
        accept_editor(driver);

        open_editor(driver, Command::CosmicEditor);
        driver.press(Key::Enter);
        // Changes the scenario's file and not the running game, so the new road multiplier counts
        // after the restart.
        driver.answer_text("CPEDIT", "5");
        accept_editor(driver);
    }

    /// After the events, which must follow the new name.
    void edit_hero()
    {
        open_editor(driver, Command::UnitTypeEditor);
        choose_item(driver, hero);
        rename_item(driver, "UNITNAME", "Sea Wolves");
        type_into(driver, item_field(UnitTypeValue::Attack), "90");
        // Typed as whole moves. The file keeps the 4, which becomes road steps when it is read.
        type_into(driver, item_field(UnitTypeValue::Moves), "4");

        click_editor_button(driver, UnitEditorButton::Picture);
        driver.click(palette_swatch(red));
        // The pixel that hero_pixel() reads back, in column 3 of row 2.
        driver.click(enlarged_pixel(3, 2));
        click_dialog_button(driver, 0);

        click_editor_button(driver, UnitEditorButton::Sounds);
        click_first_sound(driver);
        driver.choose_file(driver.folder.path("SOUND/ELEPHANT.WAV"));
        driver.answer("PLAYSOUND");
        // Closes the sound dialog, so that the accept below reaches the unit-types editor.
        click_dialog_button(driver, 0);
        accept_editor(driver);
    }

    /// The smallest city gets the picture of the next size.
    void import_city_picture()
    {
        constexpr int picture_button = 3;
        open_editor(driver, Command::CityPictureEditor);
        click_editor_button(driver, picture_button);
        click_tool(driver, ToolSquare::Import);
        driver.choose_file(driver.folder.path("CITIES.GIF"));
        show_next_cell(driver);
        // The first click takes the imported cell, the second confirms the picture; the city
        // editor stays open for its own accept.
        click_dialog_button(driver, 0);
        click_dialog_button(driver, 0);
        accept_editor(driver);
    }

    void save()
    {
        driver.press(host::key_for('s'), {Key::Control, Key::Shift});
        driver.choose_file("DROWNED.SCN");
        driver.answer("SCENOK");
    }

    // The player's part

    void begin_scenario()
    {
        driver.answer("MAINMENU", MainMenu::Scenario);
        // The folder was typed as "isle" and lies in SCENARIO under its name in capitals.
        driver.choose_file(driver.folder.path("SCENARIO/ISLE/DROWNED.SCN"));
        EXPECT_THAT(driver.wait_for_popup("SCENARIOLOADED").text, HasSubstr("The Drowned Isle"));
        // Checked while the popup is still open: the events for a loaded scenario must have run
        // before it appears.
        EXPECT_TRUE(QXWaveQueued(event_sound_number));
        EXPECT_EQ(music.track, track);
        driver.answer("SCENARIOLOADED");
        driver.answer("", player);
        for (const std::string_view key : {"DIFFICULTY", "NAME", "GENDER"})
            driver.answer(key);
        // Plays through the messages of the opening turn and keeps them for
        // expect_first_turns_events().
        read_messages();
    }

    static void expect_rules_in_force()
    {
        EXPECT_EQ(heap_string(terrain_rules[Terrain::Desert].name), "Salt Flats");
        EXPECT_EQ(terrain_rules[Terrain::Desert].food, 3);
        EXPECT_EQ(heap_string(advances[gift].name), "Sun Worship");
        EXPECT_EQ(advances[gift].ai_value, -7);
        EXPECT_EQ(heap_string(improvements[ImprovementId::Barracks].name), "Mead Hall");
        EXPECT_EQ(improvements[ImprovementId::Barracks].cost, 17);
        EXPECT_EQ(tribes[0].personality[0], -1);
        EXPECT_EQ(heap_string(commodity_names[0]), "Amber");
        EXPECT_EQ(cosmic.road_multiplier, 5);
        EXPECT_EQ(heap_string(unit_types[hero].name), "Sea Wolves");
        EXPECT_EQ(unit_types[hero].attack, 90);
        // The file says 4 moves and the new multiplier is 5, which makes 20 road steps.
        EXPECT_EQ(unit_types[hero].moves, 4 * 5);
    }

    void expect_pictures_and_sound_in_force() const
    {
        EXPECT_EQ(hero_pixel(), red);
        EXPECT_EQ(city_picture(0), city_picture(1));
        EXPECT_EQ(read_file(driver.folder.path("SCENARIO/ISLE/SOUND/SWORDFGT.WAV")),
                  read_file(driver.folder.path("SOUND/ELEPHANT.WAV")));
    }

    void expect_world_as_laid_out() const
    {
        EXPECT_EQ(game.year, 800 + 2 * first_turn - 1);
        EXPECT_TRUE(scenario.flags.has_all({ScenarioFlag::MapRevealed, ScenarioFlag::NoPollution}));
        // The designer had to cheat to build the scenario, but the player's game must not be
        // marked for it.
        EXPECT_FALSE(option_on(GameOption::CheatMode) || game.game_flags.has(GameFlag::Cheated));
        // Still dry, or the wait for the ocean in wage_war() would end at once and prove nothing.
        EXPECT_EQ(tile_terrain(marsh().x, marsh().y), Terrain::Desert);
        EXPECT_EQ(city_owner_at(home.x, home.y), player);
        const int city = city_at(town().x, town().y);
        // The index is used below, so a missing city has to stop the check here.
        ASSERT_NE(city, none);
        EXPECT_EQ(cities[city].owner, rival);
        EXPECT_EQ(cities[city].size, 5);
        EXPECT_EQ(city_objective_points(city), 3);
    }

    void expect_first_turns_events() const
    {
        EXPECT_FALSE(option_on(GameOption::WonderMovies));
        EXPECT_THAT(messages, HasSubstr("The drums are calling."));
        EXPECT_TRUE(treaty(player, rival).has(TreatyFlag::War));
        EXPECT_TRUE(knows_advance(player, gift));
        EXPECT_NEAR(nations[player].treasury, 1000 + 500 + 2000, 5) << "but for a turn's taxes";

        const int raised = first_unit_at(camp().x, camp().y);
        const int ordered = first_unit_at(outpost().x, outpost().y);
        // Both are indices into units, and an empty square gives none.
        ASSERT_TRUE(raised != none && ordered != none);
        EXPECT_EQ(units[raised].type, hero);
        EXPECT_TRUE(units[raised].flags.has(UnitFlag::Veteran));
        EXPECT_EQ(units[raised].home(), city_at(home.x, home.y));
        EXPECT_EQ((Point{units[ordered].goto_x, units[ordered].goto_y}), marsh());
    }

    void wage_war()
    {
        driver.press(Key::F3);
        driver.select("REPORTFOREIGN", rival);
        EXPECT_THAT(driver.popup().value().option(rival)->text, HasSubstr("Marshfolk"));
        driver.press_extra_button("REPORTFOREIGN", 2);
        // With the Negotiation event in force, asking for a meeting brings up this popup and not a
        // greeting.
        driver.answer("PEACENOBETRAY");
        // False means that an event forbids the schism, as one does for the rival but not for the
        // player.
        EXPECT_FALSE(check_no_schism_events(rival));
        EXPECT_TRUE(check_no_schism_events(player));

        EXPECT_EQ(nations[bystander].treasury, 9999);
        activate_unit(camp());
        // One step up and to the right, from the camp at {2, 0} to the outpost at {3, -1}, attacks
        // the settlers. Their death sets off the event that destroys the bystander.
        driver.press(Key::PageUp);
        read_messages();
        // The hero has won but not moved in, so the next attack starts from the camp again.
        EXPECT_EQ(first_unit_at(outpost().x, outpost().y), none);
        EXPECT_LT(nations[bystander].treasury, 100) << "a new tribe has its slot";

        // A step to the right adds 2 to x, so it leads from the camp at {2, 0} straight to the
        // town at {4, 0}.
        driver.press(Key::Right);
        driver.wait_until("the town's fall", [&] {
            // The capture brings popups that have to be answered before the event can change the
            // marsh.
            driver.accept_popups();
            return is_ocean(marsh().x, marsh().y);
        });
        EXPECT_EQ(city_owner_at(town().x, town().y), player);
    }

    // Small steps

    static int next_living_after(int nation)
    {
        // Goes round the slots from 1 to nation_slots - 1 and leaves out 0: after the last slot
        // the remainder is 0 and the search goes on at 1. Starting from a living nation it ends,
        // at worst by returning to that nation.
        do
            nation = nation % (nation_slots - 1) + 1;
        while (!is_alive(nation));
        return nation;
    }

    void move_cursor(Point to)
    {
        // While pieces are being moved, the arrow keys would move a unit and not the cursor.
        if (view_mode == ViewMode::MovePieces)
            driver.press('v');
        // Reaches the right row first by diagonal steps, which also add 1 to x, and then goes
        // along it by 2. From the marsh at {4, 4} to the outpost at {3, -1}, five steps up lead to
        // {9, -1} and three to the left finish. The limit of 20 keeps a stuck cursor from looping
        // for ever.
        for (int step = 0; step < 20 && Point{cursor_x, cursor_y} != to; ++step) {
            if (cursor_y == to.y)
                driver.press(cursor_x < to.x ? Key::Right : Key::Left);
            else
                driver.press(cursor_y < to.y ? Key::PageDown : Key::PageUp);
        }
        ASSERT_EQ((Point{cursor_x, cursor_y}), to);
    }

    void paint_terrain(Point square, int terrain)
    {
        move_cursor(square);
        // Read before the dialog opens, because the way to the list of terrains depends on it.
        // Over the ocean "TERRAIN1" comes up directly; on land it is reached through the extra
        // button of "TERRAIN", sometimes after an earlier "TERRAIN1".
        const bool land = !is_ocean(square.x, square.y);
        driver.press(Key::F8, {Key::Shift});
        if (land && driver.popup().value().key == "TERRAIN1")
            driver.answer("TERRAIN1");
        if (land)
            driver.press_extra_button("TERRAIN");
        driver.answer("TERRAIN1", terrain);
    }

    void place_unit(Point square, int type, int owner)
    {
        move_cursor(square);
        driver.press(Key::F1, {Key::Shift});
        driver.select("CREATEUNIT", type);
        // The extra button leads on to the choice of the owner, which is answered next.
        driver.press_extra_button("CREATEUNIT", 1);
        driver.answer("", owner);
    }

    void activate_unit(Point square)
    {
        move_cursor(square);
        driver.press('a');
        // A popup comes up when the square offers several units to choose from; its options are
        // numbered by unit.
        if (const std::optional<ShownPopup> stack = driver.popup())
            driver.select(stack->key, first_unit_at(square.x, square.y));
        driver.accept_popups();
    }

    void found_city(Point square, std::string_view name)
    {
        activate_unit(square);
        driver.press('b');
        driver.answer_text("NAMECITY", name);
        driver.accept_popups();
        driver.press(Key::Escape);
    }

    void play_as(int nation)
    {
        driver.press(Key::F3, {Key::Shift});
        driver.answer("SETHUMAN", nation);
    }

    /// Until the player can move.
    void read_messages()
    {
        // Looks again after each popup it answers, since one message may follow another. It ends
        // once no popup is open and the game waits for orders.
        driver.wait_until("the player's move", [&] {
            if (const std::optional<ShownPopup> shown = driver.popup()) {
                messages += shown->text + '\n';
                driver.answer(shown->key);
                return false;
            }
            return game_windows_open && awaiting_orders;
        });
    }

    static int hero_pixel() { return pixels_of(art_sprites.unit_sprites[hero])[2 * unit_cell_size.width + 3]; }
    static Bytes city_picture(int size_class)
    {
        return pixels_of(art_sprites.city_sprites[city_picture_index(0, size_class, false)]);
    }

    // The hero's camp touches the rival's outpost and town.
    Point camp() const { return home + Point{2, 0}; }
    // The outpost is one diagonal step from the camp and the town one step to the right, so the
    // hero can attack both without moving first.
    Point outpost() const { return home + Point{3, -1}; }
    Point town() const { return home + Point{4, 0}; }
    Point marsh() const { return home + Point{4, 4}; }

    Driver driver;
    int player = 0;
    int rival = 0;
    int bystander = 0;
    Point home;
    // Grows with each call of read_messages(), one popup to a line.
    std::string messages;
};

TEST_F(ScenarioMaking, WhatTheEditorsMakeIsInForceAfterAFreshStart)
{
    // Read before the first edit, to show later that the editors wrote to the scenario folder and
    // left the shipped rules alone.
    const std::optional<std::string> shipped_rules = read_text_file("RULES.TXT");
    open_new_folder();
    lay_out_map();
    set_up_nations();
    set_parameters();
    write_events();
    edit_rules();
    edit_hero();
    import_city_picture();
    save();

    // Drops what the editors left in memory, so that from here on the changes can come from the
    // saved files alone.
    driver.restart();
    driver.reach_main_menu();
    EXPECT_EQ(read_text_file("RULES.TXT"), shipped_rules);
    ASSERT_EQ(heap_string(unit_types[hero].name), "Militia") << "nothing is left over from the first run";
    // These values must differ from the scenario's before it is loaded, or the checks that follow
    // could pass without it.
    ASSERT_NE(tribes[0].personality[0], -1);
    ASSERT_NE(hero_pixel(), red);
    ASSERT_NE(city_picture(0), city_picture(1));
    ASSERT_TRUE(option_on(GameOption::WonderMovies));

    begin_scenario();
    expect_rules_in_force();
    expect_pictures_and_sound_in_force();
    expect_world_as_laid_out();
    expect_first_turns_events();
    // Comes last because it kills units, takes the town and floods the marsh, all of which the
    // checks above expect to find untouched.
    wage_war();
    EXPECT_THAT(check_invariants(), IsEmpty());
}

} // namespace
} // namespace qor
