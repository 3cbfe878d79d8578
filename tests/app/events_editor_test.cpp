/*
 * Exercises the events editor with simulated clicks, keys and popup answers, then checks the lines
 * it lists, the global scenario_events it edits and the EVENTS.TXT it writes. A shared fixture
 * starts a new game for each test and supplies helpers that answer the chains of questions behind
 * an event or action. Round-trip tests must close the editor with Ok first, because that writes
 * the script which is then parsed into a second event list and compared with the one in memory.
 * Other tests call the file writer, choice lists or text dialog directly. Expected message boxes
 * and simulated write failures have to be set up before the step that triggers them.
 */
#include "base/files.h"
#include "driver/editors.h"
#include "editor/events/choice_lists.h"
#include "editor/events/event_words.h"
#include "editor/events/events_file.h"
#include "editor/events/text_dialog.h"
#include "engine/events/script.h"
#include "host/windows/window.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "model/text/labels.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Action = EventAction;
using Trigger = EventTrigger;

namespace Button = EventsButton;
// The values index the editor's lists array, so their order has to match it: Events is 0 and
// Actions is 1.
enum List { Events, Actions };

// Turns each line feed into a carriage return and line feed, so expected scripts can be written
// with plain \n and still match the file byte for byte. Text that already holds \r\n would get a
// second \r.
std::string with_crlf(std::string_view text)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? "\r\n" : std::string(1, c);
    return result;
}

// Each test gets a fresh driver and game, but the event list and the files are reached as globals,
// so what a test leaves on disk can be met by the next one.
class EventsEditorTest : public testing::Test {
protected:
    EventsEditorTest()
    {
        driver.start_new_game();
        // Set before any test opens the editor through its menu command.
        game.options.set(GameOption::CheatMode);
    }
    // Lifts any simulated write failure, since a test may end, or stop at a failed assertion, with
    // one still in force.
    ~EventsEditorTest() override { simulate_write_failures({}); }

    static Point line_at(List list, int line)
    {
        const int height = editor_font().height;
        return host::window_screen_rect(running_editor().lists[list]).top_left() +
               Point{40, line * height + height / 2};
    }

    // Reads the texts back from the list control itself, so a test sees what the user sees and not
    // what scenario_events holds.
    static std::vector<std::string> lines(List list)
    {
        std::vector<std::string> texts;
        for (int line = 0; line < running_editor().lists[list].line_count(); ++line)
            texts.push_back(QXListGetText(running_editor().lists[list], line));
        return texts;
    }

    // Walks the button ids from AddEvent to DeleteAction, which must therefore be consecutive. The
    // result is in ascending id order, and the ElementsAre checks depend on that.
    static std::vector<int> enabled_list_buttons()
    {
        std::vector<int> enabled;
        for (int button = Button::AddEvent; button <= Button::DeleteAction; ++button) {
            if (running_editor().buttons[button].enabled)
                enabled.push_back(button);
        }
        return enabled;
    }

    // The cheapest event that can carry actions: one question, answered with 7, and no nation or
    // city to choose.
    void add_turn_event()
    {
        add_event(driver, Trigger::Turn);
        driver.answer_text("TURNCOUNT", "7");
    }

    /// Answers the questions of "create unit" up to the locations.
    void describe_new_unit()
    {
        // The second choice is the owner, nation 2.
        choose_from_lists(driver, {UnitTypeId::Settlers, 2});
        driver.answer("VETERAN", 1);
        // No city has this name, so the editor asks NOCITY. Answer 0 keeps the name anyway, while
        // 1 would ask for the name again.
        driver.answer_text("HOMECITYNAME", "Nowhere");
        driver.answer("NOCITY", 0);
    }

    // Adds the actions in an order that differs from the order of the script, and gives several
    // answers that the editor has to correct. The exact text in
    // MakesEveryActionAndTheReaderLoadsThemBack depends on each answer here, so the two must
    // change together.
    void add_every_action()
    {
        // Added first but written last in the script, which shows that the order of adding does
        // not matter.
        add_action(driver, Action::GiveTechnology);
        choose_from_lists(driver, {NationRef::TriggerAttacker, 9});
        add_action(driver, Action::Text);
        driver.type("The king is dead.");
        driver.press(host::Key::Enter);
        driver.type("Long live the king!");
        click_dialog_button(driver, 0);
        add_action(driver, Action::MoveUnit);
        choose_from_lists(driver, {any_unit_type, NationRef::TriggerDefender});
        // Six of the eight numbers: the script fills the missing pair with zeros, giving
        // 1,2,3,4,5,6,0,0.
        driver.answer_text("MAPRECT", "1,2,3,4,5,6");
        driver.answer_text("LOCATION", "20,22");
        // -1 stands for all units and is written as numbertomove=ALL.
        driver.answer_text("NUMUNITS", "-1");
        add_action(driver, Action::CreateUnit);
        describe_new_unit();
        // Fills every place. The questions end by themselves after the last one, so no cancel is
        // needed before the next action is added.
        for (int place = 0; place < max_event_locations; ++place)
            driver.answer_text("LOCATIONNUM", fmt::format("{0},{0}", place));
        add_action(driver, Action::ChangeMoney);
        choose_from_lists(driver, {3});
        // Below the lowest amount, so it is stored as -30000.
        driver.answer_text("AMOUNT", "-40000");
        add_action(driver, Action::PlayWaveFile);
        // A blank name is not accepted and the question comes again. The second answer, "drums",
        // becomes DRUMS.WAV.
        driver.answer_text("WAVFILE", " ");
        driver.answer_text("WAVFILE", "drums");
        add_action(driver, Action::MakeAggression);
        choose_from_lists(driver, {1, 2});
        add_action(driver, Action::JustOnce);
        add_action(driver, Action::PlayCdTrack);
        // Above the highest track, so it is stored as 24.
        driver.answer_text("CDTRACK", "99");
        add_action(driver, Action::DontPlayWonders);
        add_action(driver, Action::ChangeTerrain);
        choose_from_lists(driver, {Terrain::Ocean});
        driver.answer_text("MAPRECT", "0,0,8,0,8,8,0,8");
        add_action(driver, Action::DestroyNation);
        choose_from_lists(driver, {7});
    }

    // Parses EVENTS.TXT into a separate list and compares it event by event with scenario_events.
    // It needs a file already written by the editor. The size is asserted before the loop so that
    // no index runs past the shorter list; a failed assertion leaves only this helper, not the
    // calling test.
    void expect_file_to_load_back()
    {
        ScenarioEvents loaded;
        bool parsed = false;
        driver.invoke([&] { parsed = parse_script(loaded, "EVENTS", "BEGINEVENTS"); });
        ASSERT_TRUE(parsed);
        ASSERT_EQ(loaded.size(), scenario_events.size());
        for (int position = 0; position < loaded.size(); ++position)
            EXPECT_TRUE(loaded[position] == scenario_events[position]) << "event " << position;
    }

    Driver driver;
};

// Adds events with differing triggers and checks how each answer is shown, which buttons the
// selected event enables, and that the written file parses back to the same events.
TEST_F(EventsEditorTest, MakesEveryTriggerAndTheReaderLoadsThemBack)
{
    open_editor(driver, Command::EventsEditor);
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(Button::AddEvent));
    add_event(driver, Trigger::UnitKilled);
    choose_from_lists(driver, {UnitTypeId::Settlers, NationRef::Anybody, 1});
    add_event(driver, Trigger::CityTaken);
    // An unknown city leads to NOCITY: answer 1 returns to the name, and the next answer is kept
    // with 0. Its outer spaces are cut, so the list shows "Far Haven".
    driver.answer_text("CITYNAME", "Misspelt");
    driver.answer("NOCITY", 1);
    driver.answer_text("CITYNAME", " Far Haven ");
    driver.answer("NOCITY", 0);
    choose_from_lists(driver, {2, NationRef::Anybody});
    add_event(driver, Trigger::Turn);
    // Negative turns are kept as typed, unlike the interval below, where 40000 is cut to 32767.
    driver.answer_text("TURNCOUNT", "-1");
    add_event(driver, Trigger::TurnInterval);
    driver.answer_text("TURNINTERVAL", "40000");
    add_event(driver, Trigger::Negotiation);
    // The talker and then the listener are each asked for a nation and a type, so TALKERTYPE
    // appears twice: 2 gives HUMANORCOMPUTER for the talker and 1 gives COMPUTER for the listener.
    choose_from_lists(driver, {NationRef::Anybody});
    driver.answer("TALKERTYPE", 2);
    choose_from_lists(driver, {1});
    driver.answer("TALKERTYPE", 1);
    // The negotiation just added is selected. It can be edited, but it takes no action, so
    // AddAction stays disabled.
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(Button::AddEvent, Button::EditEvent, Button::DeleteEvent));
    add_event(driver, Trigger::ScenarioLoaded);
    // This trigger has no parameters, so there is nothing to edit, but it does take actions.
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(Button::AddEvent, Button::DeleteEvent, Button::AddAction));
    add_event(driver, Trigger::RandomTurn);
    driver.answer_text("RANDOMDENOM", "20");
    add_event(driver, Trigger::NoSchism);
    choose_from_lists(driver, {2});
    add_event(driver, Trigger::ReceivedTechnology);
    choose_from_lists(driver, {NationRef::Anybody, 5});
    add_action(driver, Action::ChangeMoney);
    // The same id is shown as TRIGGERRECEIVER here, because the event is about receiving an
    // advance and has no defender.
    choose_from_lists(driver, {NationRef::TriggerDefender});
    driver.answer_text("AMOUNT", "50");

    const std::string first(nation_plural(1));
    const std::string second(nation_plural(2));
    EXPECT_THAT(lines(Events),
                ElementsAre("1) UNITKILLED (Settlers attacker=ANYBODY defender=" + first + ")",
                            "2) CITYTAKEN (Far Haven attacker=" + second + " defender=ANYBODY)", "3) TURN (-1)",
                            "4) TURNINTERVAL (32767)",
                            "5) NEGOTIATION (talker=ANYBODY (HUMANORCOMPUTER) listener=" + first + " (COMPUTER))",
                            "6) SCENARIOLOADED", "7) RANDOMTURN (denominator=20)", "8) NOSCHISM (" + second + ")",
                            "9) RECEIVEDTECHNOLOGY (" + advance_word(5) + " whom=ANYBODY)"));
    EXPECT_THAT(lines(Actions), ElementsAre("CHANGEMONEY (receiver=TRIGGERRECEIVER amount=50)"));

    // The first Ok only brings up a notice and writes nothing. The second one writes the file and
    // closes the editor.
    click_editor_button(driver, Button::Ok);
    driver.answer("NOTICE");
    EXPECT_FALSE(is_file("EVENTS.TXT"));
    click_editor_button(driver, Button::Ok);
    EXPECT_FALSE(editor_is_open());
    expect_file_to_load_back();
}

// Compares the whole file with an exact expected script, so a change to the order, spelling or
// spacing of the written script shows up here.
TEST_F(EventsEditorTest, MakesEveryActionAndTheReaderLoadsThemBack)
{
    open_editor(driver, Command::EventsEditor);
    add_turn_event();
    add_every_action();
    // AddAction is missing from the list because no further action is left to add to this event.
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(Button::AddEvent, Button::EditEvent, Button::DeleteEvent,
                                                    Button::EditAction, Button::DeleteAction));
    // A text action is listed by its first line only. It comes first although GiveTechnology was
    // added before it.
    EXPECT_EQ(lines(Actions).front(), "TEXT (The king is dead.)");
    click_editor_button(driver, Button::Ok);
    driver.answer("NOTICE");
    click_editor_button(driver, Button::Ok);

    // The placeholders {0} to {3} are the plural names of nations 1, 2, 3 and 7. Actions follow
    // the writer's fixed order, with the technology last.
    const std::string script =
        fmt::format("@BEGINEVENTS\n\n@IF\nTURN\nturn=7\n@THEN\n"
                    "TEXT\nThe king is dead.\nLong live the king!\nENDTEXT\n"
                    "MOVEUNIT\nunit=ANYUNIT\nowner=TRIGGERDEFENDER\nmaprect\n1,2,3,4,5,6,0,0\nmoveto\n20,22\n"
                    "numbertomove=ALL\n"
                    "CREATEUNIT\nunit=Settlers\nowner={1}\nveteran=yes\nhomecity=Nowhere\nlocations\n"
                    "0,0\n1,1\n2,2\n3,3\n4,4\n5,5\n6,6\n7,7\n8,8\n9,9\nendlocations\n"
                    "CHANGEMONEY\nreceiver={2}\namount=-30000\nPLAYWAVEFILE\nDRUMS.WAV\n"
                    "MAKEAGGRESSION\nwho={0}\nwhom={1}\nJUSTONCE\nPLAYCDTRACK\n24\nDONTPLAYWONDERS\n"
                    "CHANGETERRAIN\nterraintype=10\nmaprect\n0,0,8,0,8,8,0,8\nDESTROYAVORNHALDRANE\nwhom={3}\n"
                    "GIVETECHNOLOGY\nreceiver=TRIGGERATTACKER\ntechnology=9\n@ENDIF\n\n@ENDEVENTS\n",
                    nation_plural(1), nation_plural(2), nation_plural(3), nation_plural(7));
    EXPECT_EQ(read_text_file("EVENTS.TXT"), with_crlf(script));
    expect_file_to_load_back();
}

TEST_F(EventsEditorTest, WrappedTextLoadsBackAsItWasStored)
{
    open_editor(driver, Command::EventsEditor);
    add_turn_event();
    add_action(driver, Action::Text);
    // Types 12 * 22 = 264 characters without Enter, so any line break in the stored text comes
    // from wrapping. The breaks must survive the file, or the loaded event would differ.
    for (int count = 0; count < 12; ++count)
        driver.type(" On and on they march.");
    click_dialog_button(driver, 0);
    click_editor_button(driver, Button::Ok);
    EXPECT_GT(scenario_events[0].text_lines.size(), 1U);
    expect_file_to_load_back();
}

// Cancelling a question of a new event or action removes it again, while cancelling during an edit
// leaves the stored locations alone.
TEST_F(EventsEditorTest, CancelledQuestionsDropWhatIsNewAndKeepWhatWasThere)
{
    open_editor(driver, Command::EventsEditor);
    add_event(driver, Trigger::UnitKilled);
    choose_from_lists(driver, {UnitTypeId::Settlers});
    // Cancels the second list, after the unit type was chosen. The half-made event must also give
    // its record back to the pool, hence the check of the remaining size.
    driver.cancel("");
    EXPECT_THAT(lines(Events), IsEmpty());
    EXPECT_EQ(scenario_events.remaining(), event_pool_size);

    add_turn_event();
    add_action(driver, Action::CreateUnit);
    describe_new_unit();
    // Cancelling before any location was given drops the whole new action.
    driver.cancel("LOCATIONNUM");
    EXPECT_THAT(lines(Actions), IsEmpty());

    add_action(driver, Action::CreateUnit);
    describe_new_unit();
    driver.answer_text("LOCATIONNUM", "4,6");
    // With one location given, cancel merely ends the list of locations, and the action is kept.
    driver.cancel("LOCATIONNUM");
    // A double click edits the existing action. Cancelling at its first location keeps the old 4,6
    // instead of emptying the list.
    driver.double_click(line_at(Actions, 0));
    describe_new_unit();
    driver.cancel("LOCATIONNUM");
    EXPECT_EQ(scenario_events[0].create_location_count, 1);
    EXPECT_EQ(scenario_events[0].create_locations[0], (Point{4, 6}));
}

// Deleting an action takes it off the event but leaves its parameters, which are offered when the
// same action is added again.
TEST_F(EventsEditorTest, DeletedActionOffersItsOldParametersUncut)
{
    open_editor(driver, Command::EventsEditor);
    add_event(driver, Trigger::ScenarioLoaded);
    click_editor_button(driver, Button::AddAction);
    // Only a few actions suit an event that fires on loading; the others must be shown disabled.
    for (const ShownPopup::Option& option : driver.wait_for_popup("ACTIONS").options)
        EXPECT_EQ(option.enabled, option.id == 4 || option.id == 7 || option.id == 8) << option.text;
    // No option is named, so the preselected one is taken. The WAVFILE question that follows shows
    // that it is the wave file.
    driver.answer("ACTIONS");
    driver.answer_text("WAVFILE", "abcdefgh");
    click_editor_button(driver, Button::DeleteAction);
    driver.answer("DELETEITEM", 1);
    EXPECT_THAT(lines(Actions), IsEmpty());

    add_action(driver, Action::PlayWaveFile);
    // Accepts the offered name unchanged. With its extension it has 8 + 4 = 12 characters, and all
    // of them must come back.
    driver.answer("WAVFILE");
    EXPECT_THAT(lines(Actions), ElementsAre("PLAYWAVEFILE (ABCDEFGH.WAV)"));
}

// Puts events into memory that the editor's own questions would not produce, and checks that it
// can list, delete and restore them.
TEST_F(EventsEditorTest, OddEventsGetTheirLinesAndCancelRestoresThem)
{
    // Left without a trigger. It is the event that remains after the deletion below.
    scenario_events.add_event();
    ScenarioEvent& odd = scenario_events.add_event();
    odd.trigger = Trigger::Turn;
    odd.actions = {Action::ChangeTerrain, Action::DestroyNation, Action::GiveTechnology, Action::HasTriggered};
    // 500 matches no terrain, nation or advance, so the lines show the bare number instead of a
    // name.
    odd.terrain_type = odd.destroy_nation = odd.give_receiver = odd.give_technology = 500;
    open_editor(driver, Command::EventsEditor);
    driver.click(line_at(Events, 1));
    EXPECT_THAT(lines(Actions), ElementsAre("CHANGETERRAIN (500)", "DESTROYAVORNHALDRANE (500)",
                                            "GIVETECHNOLOGY (receiver=500 technology=500)", "HASTRIGGERED"));
    // DELETEITEM answered with 0 keeps the event, and 1 deletes it.
    click_editor_button(driver, Button::DeleteEvent);
    driver.answer("DELETEITEM", 0);
    EXPECT_EQ(scenario_events.size(), 2);
    click_editor_button(driver, Button::DeleteEvent);
    driver.answer("DELETEITEM", 1);
    ASSERT_EQ(scenario_events.size(), 1);
    EXPECT_EQ(scenario_events[0].trigger, Trigger::None);

    // Escape undoes the deletion that was already made in scenario_events, so both events are back
    // and no file appears.
    driver.press(host::Key::Escape);
    driver.wait(500);
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(scenario_events.size(), 2);
    EXPECT_FALSE(is_file("EVENTS.TXT"));
}

TEST_F(EventsEditorTest, FullPoolRefusesEventsAndNames)
{
    // 107 records leave 10 bytes: enough for "ANYBODY", but not for the room that a nation's name is given.
    for (int count = 0; count < 107; ++count)
        scenario_events.add_event().trigger = Trigger::NoSchism;
    open_editor(driver, Command::EventsEditor);
    // Has to be announced before add_event, which triggers the box. No TURNCOUNT question follows,
    // as the event is refused at once.
    driver.expect_message_box("no room");
    add_event(driver, Trigger::Turn);
    EXPECT_EQ(scenario_events.size(), 107);

    // Edits the first event. The refused name must leave both the nation, still 0, and the 10 free
    // bytes as they were.
    click_editor_button(driver, Button::EditEvent);
    driver.expect_message_box("no room");
    choose_from_lists(driver, {NationRef::Anybody});
    EXPECT_EQ(scenario_events[0].defender, 0);
    EXPECT_EQ(scenario_events.remaining(), 10);
}

TEST_F(EventsEditorTest, ExplainsEveryKeywordAndTheSelection)
{
    // Opens the help of each option from the popup's extra button, expecting the key HELP plus the
    // keyword, for example HELPTURN. After the help closes, the popup must return with the same
    // option selected. kind_at is generic because triggers and actions are different types.
    const auto explain_all = [this](std::string_view key, auto kind_at, int count) {
        for (int option = 0; option < count; ++option) {
            driver.select(key, option);
            driver.press_extra_button(key);
            driver.answer(fmt::format("HELP{}", keyword_of(kind_at(option))));
            EXPECT_TRUE(driver.wait_for_popup(key).option(option)->selected);
        }
        driver.cancel(key);
    };
    open_editor(driver, Command::EventsEditor);
    // Help follows the selection: the general EVENTS text while there is no event, then the
    // selected event's trigger, and the action's own text once one is selected.
    click_editor_button(driver, Button::Help);
    driver.answer("EVENTS");
    click_editor_button(driver, Button::AddEvent);
    explain_all("TRIGGERS", trigger_at, trigger_count);
    add_turn_event();
    click_editor_button(driver, Button::Help);
    driver.answer("HELPTURN");
    click_editor_button(driver, Button::AddAction);
    explain_all("ACTIONS", action_at, action_count);
    add_action(driver, Action::JustOnce);
    click_editor_button(driver, Button::Help);
    driver.answer("HELPJUSTONCE");
}

// With no events in memory, the script shrinks to its two marker lines, and everything outside the
// script must stay byte for byte.
TEST_F(EventsEditorTest, RewritesOnlyTheScript)
{
    // The first case keeps the head, the tail and the opening marker in its own spelling, and
    // accepts markers in any case with spaces around them. The second lacks an end marker, so all
    // that follows the opening one is replaced. The third has no script: the rewrite returns false
    // and touches neither file.
    const struct {
        std::string old_text;
        std::optional<std::string> new_text;
    } cases[]{
        {"; head\n @beginEvents\n@IF\n@ENDIF\n@endevents \ntail", "; head\n @beginEvents\n\r\n@ENDEVENTS\r\ntail"},
        {"@BEGINEVENTS\r\n@IF\r\n", "@BEGINEVENTS\r\n\r\n@ENDEVENTS\r\n"},
        {"no script here\n", std::nullopt},
    };
    for (const auto& [old_text, new_text] : cases) {
        ASSERT_TRUE(replace_file("EVENTS.TXT", old_text) && replace_file("EVENTS.BAK", "older"));
        EXPECT_EQ(rewrite_events_file(), new_text.has_value());
        EXPECT_EQ(read_text_file("EVENTS.TXT"), new_text.value_or(old_text));
        // After a successful rewrite the previous file is the backup; otherwise the older backup
        // stays.
        EXPECT_EQ(read_text_file("EVENTS.BAK"), new_text ? old_text : "older");
    }
}

// The event is built by hand, so the names of its unit and owner were never stored. The writer
// falls back on the numbers, both 0, and writes Settlers and Barbarians.
TEST_F(EventsEditorTest, WritesUnsetNamesFromTheirNumbers)
{
    ScenarioEvent& event = scenario_events.add_event();
    event.trigger = Trigger::Turn;
    event.actions = {Action::MoveUnit, Action::HasTriggered};
    std::string script;
    write_event_list(script, scenario_events);
    EXPECT_THAT(script, HasSubstr(with_crlf("MOVEUNIT\nunit=Settlers\nowner=Barbarians\n")));
    EXPECT_THAT(script, HasSubstr(with_crlf("HASTRIGGERED\n@ENDIF\n")));
}

TEST_F(EventsEditorTest, FailedWriteIsReportedAndLosesNothing)
{
    ASSERT_TRUE(replace_file("EVENTS.TXT", "@BEGINEVENTS\n") && replace_file("EVENTS.BAK", "older"));
    open_editor(driver, Command::EventsEditor);
    add_turn_event();
    // Armed only after the starting files are in place. It stays in force to the end of the test,
    // and the fixture's destructor lifts it.
    simulate_write_failures([](std::string_view path) { return path.ends_with("EVENTS.TXT"); });
    driver.expect_message_box("Error updating EVENTS.TXT");
    click_editor_button(driver, Button::Ok);
    // The editor closes in spite of the error. The new event stays in memory, and both files keep
    // their old contents.
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(scenario_events.size(), 1);
    EXPECT_EQ(read_text_file("EVENTS.TXT"), "@BEGINEVENTS\n");
    EXPECT_EQ(read_text_file("EVENTS.BAK"), "older");
}

TEST_F(EventsEditorTest, EveryFailedStepOfARewriteLeavesTheFileAndItsBackup)
{
    const std::string old_text = "@BEGINEVENTS\n@ENDEVENTS\n";
    const struct {
        std::string_view failing; ///< The end of the path whose writing fails.
        bool has_old_file;
        bool backup_is_folder; ///< So that the backup cannot be renamed into place.
    } cases[]{
        {"EVENTS.BAK.NEW", true, false},
        {"EVENTS.TXT", true, false},
        {"EVENTS.TXT", false, false},
        {"", true, true},
    };
    scenario_events.add_event().trigger = Trigger::ScenarioLoaded;
    for (const auto& [failing, has_old_file, backup_is_folder] : cases) {
        SCOPED_TRACE(testing::Message() << failing << " " << has_old_file << " " << backup_is_folder);
        // Every round starts without files. The folder can only be removed once the file in it is
        // gone, and EVENTS.BAK may be a folder or a plain file, so both ways are tried.
        remove_file("EVENTS.TXT");
        remove_file("EVENTS.BAK/kept");
        remove_empty_folder("EVENTS.BAK");
        remove_file("EVENTS.BAK");
        ASSERT_TRUE(!has_old_file || replace_file("EVENTS.TXT", old_text));
        const std::string kept_backup = backup_is_folder ? "EVENTS.BAK/kept" : "EVENTS.BAK";
        ASSERT_TRUE(!backup_is_folder || make_folder("EVENTS.BAK"));
        ASSERT_TRUE(replace_file(kept_backup, "older"));

        // The init capture copies the view under a new name, since a structured binding cannot be
        // captured directly before C++20.
        simulate_write_failures([ending = failing](std::string_view path) { return path.ends_with(ending); });
        EXPECT_FALSE(rewrite_events_file());
        simulate_write_failures({});
        // A missing file reads as nullopt, which differs from an empty one: without an old file,
        // the failed rewrite must not leave a new one behind.
        EXPECT_EQ(read_text_file("EVENTS.TXT"), has_old_file ? std::optional(old_text) : std::nullopt);
        EXPECT_EQ(read_text_file(kept_backup), "older");
        EXPECT_FALSE(is_file("EVENTS.BAK.NEW"));
    }
    // Clears a folder left by the last round, which would otherwise stand where later tests put a
    // backup file.
    remove_file("EVENTS.BAK/kept");
    remove_empty_folder("EVENTS.BAK");
}

TEST_F(EventsEditorTest, ChoiceListsStartAtTheTopAndNeverOfferTheBarbarians)
{
    using List = ChoiceList;
    // A current value that the list does not hold selects the top entry: 0 among the nations gives
    // 1. Where 0 is a real id, as with unit types, it stays selected even if "any" stands above
    // it. The counts are the 7 nations plus the special entries: 7 + 1 = 8 with anybody, 7 + 2 = 9
    // with both trigger parties.
    const struct {
        List kind;
        int current;
        int first_id;
        int count;
        int selected;
    } cases[]{
        {List::Nations, 0, 1, 7, 1},
        {List::Nations, 5, 1, 7, 5},
        {List::UnitTypes, 0, 0, unit_type_slots, 0},
        {List::Advances, 0, 0, advance_slots, 0},
        {List::UnitTypesOrAny, 0, any_unit_type, unit_type_slots + 1, 0},
        {List::UnitTypesOrAny, any_unit_type, any_unit_type, unit_type_slots + 1, any_unit_type},
        {List::NationsOrAnybody, 0, NationRef::Anybody, 8, NationRef::Anybody},
        {List::TriggerParties, 0, NationRef::TriggerAttacker, 9, NationRef::TriggerAttacker},
        {List::TriggerParties, NationRef::TriggerDefender, NationRef::TriggerAttacker, 9, NationRef::TriggerDefender},
        {List::TriggerReceiver, 0, NationRef::TriggerDefender, 8, NationRef::TriggerDefender},
        {List::Terrains, 0, 0, terrain_count, 0},
    };
    for (const auto& [kind, current, first_id, count, selected] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " at " << current);
        // Starts with a value, so that nullopt at the end can only come from the cancelled list.
        std::optional<EventChoice> chosen = EventChoice{};
        // The call returns its choice only after the popup is closed, so chosen must outlive it
        // and is read after a short wait.
        driver.invoke(
            [&, kind = kind, current = current] { chosen = choose_from_list(current, Label::AskOwner, kind); });
        const ShownPopup shown = driver.wait_for_popup("");
        EXPECT_EQ(shown.title, label_text(Label::AskOwner));
        ASSERT_EQ(std::ssize(shown.options), count);
        EXPECT_EQ(shown.options.front().id, first_id);
        for (const ShownPopup::Option& option : shown.options) {
            EXPECT_EQ(option.selected, option.id == selected) << option.text;
            const bool lists_nations = kind == List::Nations || kind == List::NationsOrAnybody ||
                                       kind == List::TriggerParties || kind == List::TriggerReceiver;
            EXPECT_FALSE(lists_nations && option.id == barbarians) << option.text;
        }
        driver.cancel("");
        driver.wait(100);
        EXPECT_EQ(chosen, std::nullopt);
    }

    std::optional<EventChoice> chosen;
    // The name depends on the trigger as well as the id: the defender's id is called
    // TRIGGERRECEIVER for a received advance, while an ordinary nation gets its plural name.
    driver.invoke([&] { chosen = choose_trigger_nation(0, Label::AskOwner, Trigger::ReceivedTechnology); });
    driver.answer("", NationRef::TriggerDefender);
    driver.wait(100);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, "TRIGGERRECEIVER");
    driver.invoke([&] { chosen = choose_trigger_nation(0, Label::AskOwner, Trigger::UnitKilled); });
    driver.answer("", 3);
    driver.wait(100);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, nation_plural(3));
}

TEST_F(EventsEditorTest, TheTextDialogsCancelKeepsTheLinesAndAnEmptyBoxClearsThem)
{
    ScenarioEvent& event = scenario_events.add_event();
    event.trigger = Trigger::Turn;
    event.actions = {Action::Text};
    event.text_lines = {"First", "Second"};
    // Stays empty while the dialog runs, so a result that never arrives is told apart from false
    // for cancel and true for Ok.
    std::optional<bool> accepted;
    driver.invoke([&] { accepted = run_text_lines_dialog(0, "Message"); });
    driver.press(host::Key::End);
    driver.type(" and more");
    click_dialog_button(driver, 1);
    driver.wait(200);
    EXPECT_EQ(accepted, false);
    EXPECT_THAT(scenario_events[0].text_lines, ElementsAre("First", "Second"));

    // Drops the false from the first dialog, so the check below cannot pass or fail on an old
    // result.
    accepted.reset();
    driver.invoke([&] { accepted = run_text_lines_dialog(0, {}); });
    driver.press('\x01'); // Ctrl+A selects the whole text.
    driver.press('\b');
    click_dialog_button(driver, 0);
    driver.wait(200);
    EXPECT_EQ(accepted, true);
    EXPECT_THAT(scenario_events[0].text_lines, IsEmpty());
    // Clearing the text does not remove the action: TEXT is still written, directly followed by
    // ENDTEXT.
    std::string script;
    write_event_list(script, scenario_events);
    EXPECT_THAT(script, HasSubstr(with_crlf("@THEN\nTEXT\nENDTEXT\n@ENDIF\n")));
}

// The notice appears on the first Ok even though 20 and 5 are stored just as typed. A second
// acceptance closes the editor.
TEST_F(EventsEditorTest, NewChancesAndTracksStartOutsideTheirRangeSoTheFirstOkNotes)
{
    const std::function<void()> additions[]{
        [this] {
            add_event(driver, Trigger::RandomTurn);
            driver.answer_text("RANDOMDENOM", "20");
        },
        [this] {
            add_turn_event();
            add_action(driver, Action::PlayCdTrack);
            driver.answer_text("CDTRACK", "5");
        },
    };
    for (const std::function<void()>& add : additions) {
        open_editor(driver, Command::EventsEditor);
        add();
        click_editor_button(driver, Button::Ok);
        driver.answer("NOTICE");
        EXPECT_TRUE(editor_is_open());
        accept_editor(driver);
        EXPECT_FALSE(editor_is_open());
    }
    // The first event is still there when the editor opens again, so the second addition ends up
    // at index 1.
    EXPECT_EQ(scenario_events[0].denominator, 20);
    EXPECT_EQ(scenario_events[1].cd_track, 5);
}

} // namespace
} // namespace qor
