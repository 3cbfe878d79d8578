#include "base/files.h"
#include "driver/driver.h"
#include "editor/edit_win.h"
#include "editor/events/event_words.h"
#include "editor/events/events_file.h"
#include "engine/events/script.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <bit>

namespace qor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Action = EventAction;
using Trigger = EventTrigger;

enum Button { AddEvent, EditEvent, DeleteEvent, AddAction, EditAction, DeleteAction, Ok, Help, Cancel };
enum List { Events, Actions };

constexpr std::string_view choice_list = ""; ///< Made by code, so it has no key.

std::string with_crlf(std::string_view text)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? "\r\n" : std::string(1, c);
    return result;
}

class EventsEditorTest : public testing::Test {
protected:
    EventsEditorTest()
    {
        driver.start_new_game();
        game.options.set(GameOption::CheatMode);
    }
    ~EventsEditorTest() override { simulate_write_failures({}); }

    static EditWin& editor() { return *editor_workspace.editor; }
    static bool is_open() { return editor_workspace.editor != nullptr; }

    void open()
    {
        driver.press(host::key_for('8'), {host::Key::Control, host::Key::Shift});
        ASSERT_TRUE(is_open());
    }

    void push(Button button) { driver.click(host::window_screen_rect(editor().buttons[button]).centre()); }

    static Point line_at(List list, int line)
    {
        const int height = editor_font().height;
        return host::window_screen_rect(editor().lists[list]).top_left() + Point{40, line * height + height / 2};
    }

    static std::vector<std::string> lines(List list)
    {
        std::vector<std::string> texts;
        for (int line = 0; line < editor().lists[list].line_count(); ++line)
            texts.push_back(QXListGetText(editor().lists[list], line));
        return texts;
    }

    static std::vector<int> enabled_list_buttons()
    {
        std::vector<int> enabled;
        for (int button = AddEvent; button <= DeleteAction; ++button) {
            if (editor().buttons[button].enabled)
                enabled.push_back(button);
        }
        return enabled;
    }

    void add(Trigger trigger)
    {
        push(AddEvent);
        driver.answer("TRIGGERS", std::countr_zero(static_cast<unsigned>(trigger)));
    }

    void add(Action action)
    {
        push(AddAction);
        driver.answer("ACTIONS", std::countr_zero(static_cast<unsigned>(action)));
    }

    void choose(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            driver.answer(choice_list, id);
    }

    void accept_text()
    {
        const Rect dialog = host::window_screen_rect(host::active_window());
        driver.click({dialog.left + 100, dialog.bottom - 22});
    }

    void add_turn_event()
    {
        add(Trigger::Turn);
        driver.answer_text("TURNCOUNT", "7");
    }

    /// Answers the questions of "create unit" up to the locations.
    void describe_new_unit()
    {
        choose({UnitTypeId::Settlers, 2});
        driver.answer("VETERAN", 1);
        driver.answer_text("HOMECITYNAME", "Nowhere");
        driver.answer("NOCITY", 0);
    }

    void add_every_action()
    {
        add(Action::GiveTechnology);
        choose({NationRef::TriggerAttacker, 9});
        add(Action::Text);
        driver.type("The king is dead.");
        driver.press(host::Key::Enter);
        driver.type("Long live the king!");
        accept_text();
        add(Action::MoveUnit);
        choose({any_unit_type, NationRef::TriggerDefender});
        driver.answer_text("MAPRECT", "1,2,3,4,5,6");
        driver.answer_text("LOCATION", "20,22");
        driver.answer_text("NUMUNITS", "-1");
        add(Action::CreateUnit);
        describe_new_unit();
        for (int place = 0; place < max_event_locations; ++place)
            driver.answer_text("LOCATIONNUM", fmt::format("{0},{0}", place));
        add(Action::ChangeMoney);
        choose({3});
        driver.answer_text("AMOUNT", "-40000");
        add(Action::PlayWaveFile);
        driver.answer_text("WAVFILE", " ");
        driver.answer_text("WAVFILE", "drums");
        add(Action::MakeAggression);
        choose({1, 2});
        add(Action::JustOnce);
        add(Action::PlayCdTrack);
        driver.answer_text("CDTRACK", "99");
        add(Action::DontPlayWonders);
        add(Action::ChangeTerrain);
        choose({Terrain::Ocean});
        driver.answer_text("MAPRECT", "0,0,8,0,8,8,0,8");
        add(Action::DestroyNation);
        choose({7});
    }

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

TEST_F(EventsEditorTest, MakesEveryTriggerAndTheReaderLoadsThemBack)
{
    open();
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(AddEvent));
    add(Trigger::UnitKilled);
    choose({UnitTypeId::Settlers, NationRef::Anybody, 1});
    add(Trigger::CityTaken);
    driver.answer_text("CITYNAME", "Misspelt");
    driver.answer("NOCITY", 1);
    driver.answer_text("CITYNAME", " Far Haven ");
    driver.answer("NOCITY", 0);
    choose({2, NationRef::Anybody});
    add(Trigger::Turn);
    driver.answer_text("TURNCOUNT", "-1");
    add(Trigger::TurnInterval);
    driver.answer_text("TURNINTERVAL", "40000");
    add(Trigger::Negotiation);
    choose({NationRef::Anybody});
    driver.answer("TALKERTYPE", 2);
    choose({1});
    driver.answer("TALKERTYPE", 1);
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(AddEvent, EditEvent, DeleteEvent));
    add(Trigger::ScenarioLoaded);
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(AddEvent, DeleteEvent, AddAction));
    add(Trigger::RandomTurn);
    driver.answer_text("RANDOMDENOM", "20");
    add(Trigger::NoSchism);
    choose({2});
    add(Trigger::ReceivedTechnology);
    choose({NationRef::Anybody, 5});
    add(Action::ChangeMoney);
    choose({NationRef::TriggerDefender});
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

    push(Ok);
    driver.answer("NOTICE");
    EXPECT_FALSE(is_file("EVENTS.TXT"));
    push(Ok);
    EXPECT_FALSE(is_open());
    expect_file_to_load_back();
}

TEST_F(EventsEditorTest, MakesEveryActionAndTheReaderLoadsThemBack)
{
    open();
    add_turn_event();
    add_every_action();
    EXPECT_THAT(enabled_list_buttons(), ElementsAre(AddEvent, EditEvent, DeleteEvent, EditAction, DeleteAction));
    EXPECT_EQ(lines(Actions).front(), "TEXT (The king is dead.)");
    push(Ok);
    driver.answer("NOTICE");
    push(Ok);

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
    open();
    add_turn_event();
    add(Action::Text);
    for (int count = 0; count < 12; ++count)
        driver.type(" On and on they march.");
    accept_text();
    push(Ok);
    EXPECT_GT(scenario_events[0].text_lines.size(), 1U);
    expect_file_to_load_back();
}

TEST_F(EventsEditorTest, CancelledQuestionsDropWhatIsNewAndKeepWhatWasThere)
{
    open();
    add(Trigger::UnitKilled);
    choose({UnitTypeId::Settlers});
    driver.cancel(choice_list);
    EXPECT_THAT(lines(Events), IsEmpty());
    EXPECT_EQ(scenario_events.remaining(), event_pool_size);

    add_turn_event();
    add(Action::CreateUnit);
    describe_new_unit();
    driver.cancel("LOCATIONNUM");
    EXPECT_THAT(lines(Actions), IsEmpty());

    add(Action::CreateUnit);
    describe_new_unit();
    driver.answer_text("LOCATIONNUM", "4,6");
    driver.cancel("LOCATIONNUM");
    driver.double_click(line_at(Actions, 0));
    describe_new_unit();
    driver.cancel("LOCATIONNUM");
    EXPECT_EQ(scenario_events[0].create_location_count, 1);
    EXPECT_EQ(scenario_events[0].create_locations[0], (Point{4, 6}));
}

TEST_F(EventsEditorTest, DeletedActionOffersItsOldParametersUncut)
{
    open();
    add(Trigger::ScenarioLoaded);
    push(AddAction);
    for (const ShownPopup::Option& option : driver.wait_for_popup("ACTIONS").options)
        EXPECT_EQ(option.enabled, option.id == 4 || option.id == 7 || option.id == 8) << option.text;
    driver.answer("ACTIONS");
    driver.answer_text("WAVFILE", "abcdefgh");
    push(DeleteAction);
    driver.answer("DELETEITEM", 1);
    EXPECT_THAT(lines(Actions), IsEmpty());

    add(Action::PlayWaveFile);
    driver.answer("WAVFILE");
    EXPECT_THAT(lines(Actions), ElementsAre("PLAYWAVEFILE (ABCDEFGH.WAV)"));
}

TEST_F(EventsEditorTest, OddEventsGetTheirLinesAndCancelRestoresThem)
{
    scenario_events.add_event();
    ScenarioEvent& odd = scenario_events.add_event();
    odd.trigger = Trigger::Turn;
    odd.actions = {Action::ChangeTerrain, Action::DestroyNation, Action::GiveTechnology, Action::HasTriggered};
    odd.terrain_type = odd.destroy_nation = odd.give_receiver = odd.give_technology = 500;
    open();
    driver.click(line_at(Events, 1));
    EXPECT_THAT(lines(Actions), ElementsAre("CHANGETERRAIN (500)", "DESTROYAVORNHALDRANE (500)",
                                            "GIVETECHNOLOGY (receiver=500 technology=500)", "HASTRIGGERED"));
    push(DeleteEvent);
    driver.answer("DELETEITEM", 0);
    EXPECT_EQ(scenario_events.size(), 2);
    push(DeleteEvent);
    driver.answer("DELETEITEM", 1);
    ASSERT_EQ(scenario_events.size(), 1);
    EXPECT_EQ(scenario_events[0].trigger, Trigger::None);

    driver.press(host::Key::Escape);
    driver.wait(500);
    EXPECT_FALSE(is_open());
    EXPECT_EQ(scenario_events.size(), 2);
    EXPECT_FALSE(is_file("EVENTS.TXT"));
}

TEST_F(EventsEditorTest, FullPoolRefusesEventsAndNames)
{
    // 107 records leave 10 bytes: enough for "ANYBODY", but not for the room that a nation's name is given.
    for (int count = 0; count < 107; ++count)
        scenario_events.add_event().trigger = Trigger::NoSchism;
    open();
    driver.expect_message_box("no room");
    add(Trigger::Turn);
    EXPECT_EQ(scenario_events.size(), 107);

    push(EditEvent);
    driver.expect_message_box("no room");
    choose({NationRef::Anybody});
    EXPECT_EQ(scenario_events[0].defender, 0);
    EXPECT_EQ(scenario_events.remaining(), 10);
}

TEST_F(EventsEditorTest, ExplainsEveryKeywordAndTheSelection)
{
    const auto explain_all = [this](std::string_view key, auto kind_at, int count) {
        for (int option = 0; option < count; ++option) {
            driver.select(key, option);
            driver.press_extra_button(key);
            driver.answer(fmt::format("HELP{}", keyword_of(kind_at(option))));
            EXPECT_TRUE(driver.wait_for_popup(key).option(option)->selected);
        }
        driver.cancel(key);
    };
    open();
    push(Help);
    driver.answer("EVENTS");
    push(AddEvent);
    explain_all("TRIGGERS", trigger_at, trigger_count);
    add_turn_event();
    push(Help);
    driver.answer("HELPTURN");
    push(AddAction);
    explain_all("ACTIONS", action_at, action_count);
    add(Action::JustOnce);
    push(Help);
    driver.answer("HELPJUSTONCE");
}

TEST_F(EventsEditorTest, RewritesOnlyTheScript)
{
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
        EXPECT_EQ(read_text_file("EVENTS.BAK"), new_text ? old_text : "older");
    }
}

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
    open();
    add_turn_event();
    simulate_write_failures([](std::string_view path) { return path.ends_with("EVENTS.TXT"); });
    driver.expect_message_box("Error updating EVENTS.TXT");
    push(Ok);
    EXPECT_FALSE(is_open());
    EXPECT_EQ(scenario_events.size(), 1);
    EXPECT_EQ(read_text_file("EVENTS.TXT"), "@BEGINEVENTS\n");
    EXPECT_EQ(read_text_file("EVENTS.BAK"), "older");
}

} // namespace
} // namespace qor
