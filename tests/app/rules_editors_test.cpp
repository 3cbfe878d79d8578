// The terrain, unit-types and parameter editors and the text dialog, worked by mouse and keyboard.
#include "base/files.h"
#include "base/scoped_value.h"
#include "driver/editors.h"
#include "editor/events/text_dialog.h"
#include "editor/prompts.h"
#include "editor/rules/unit_type_row.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "model/events/event_list.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/text/missing_text.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "shell/popup/popup.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qor {
namespace {

using host::Key;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every figure and name of the tables that these editors write.
std::string describe_tables()
{
    // Two snapshots are compared as strings. Names are written out as text, since reading a table
    // again may place them elsewhere in the string heap.
    std::string text;
    // Appends each value and a blank, so that neighbouring figures such as 1 and 12 cannot run
    // together.
    const auto add = [&](const auto&... values) { ((text += fmt::format("{} ", values)), ...); };
    for (const TerrainRule& t : terrain_rules) {
        add(heap_string(t.name), t.move_cost, t.defence, t.food, t.shields, t.trade, t.transform_result);
        add(t.irrigation_result, t.irrigation_bonus, t.irrigation_turns, t.irrigation_ai);
        add(t.mining_result, t.mining_bonus, t.mining_turns, t.mining_ai, '\n');
    }
    for (const UnitType& u : unit_types) {
        add(heap_string(u.name), u.flags.bits(), u.obsolete_by, u.domain, u.moves, u.range, u.attack, u.defence);
        add(u.hit_points, u.firepower, u.cost, u.capacity, u.role, u.prereq, '\n');
    }
    for (const CosmicParameter& parameter : cosmic_parameters)
        add(cosmic.*parameter.field);
    return text;
}

std::string without_section(std::string text, const std::string& header)
{
    // Cuts from the line break before the header up to the blank line after the section:
    // "a\n@X\n1\n\nb" becomes "a\n\nb". A section without a blank line after it is cut to the end
    // of the text. If the header is missing, erase() throws and the test fails.
    const std::size_t start = text.find("\n" + header + "\n");
    return text.erase(start, text.find("\n\n", start) - start);
}

class RulesEditors : public testing::Test {
protected:
    // The scenario folder starts out empty, so the editors begin with the shipped rules and
    // rules() gives "none" until one of them writes.
    RulesEditors()
    {
        driver.start_new_game();
        scenario_folder = scenario.path();
        game.options.set(GameOption::CheatMode);
    }
    // The failure rule outlives the fixture, so it is cleared here even when a test stops early.
    ~RulesEditors() override { simulate_write_failures({}); }

    // Fields that do not apply to the current item are hidden, and their values are kept.
    static bool is_shown(int value) { return host::is_visible(item_field(value)); }
    std::string rules() const { return read_text_file(scenario.path("RULES.TXT")).value_or("none"); }

    static void read_tables_again()
    {
        // The parameters come first because the units section gives whole moves, which are
        // multiplied by the road multiplier in force when it is read.
        read_cosmic_section();
        read_units_section(false);
        read_terrain_section();
    }

    // Declared before the driver, so the folder is still there while the program closes down.
    test::TempFolder scenario;
    Driver driver;
};

TEST_F(RulesEditors, OkWithoutAChangeKeepsTheTablesAndEveryOtherSection)
{
    const std::string shipped = *read_text_file("RULES.TXT");
    const std::string tables = describe_tables();
    for (const auto& [editor, header] : {std::pair{Command::TerrainEditor, "@TERRAIN"},
                                         {Command::UnitTypeEditor, "@UNITS"},
                                         {Command::CosmicEditor, "@COSMIC"}}) {
        SCOPED_TRACE(header);
        // Each editor starts from the shipped text again, so a change made by the one before
        // cannot hide in the comparison.
        scenario.write("RULES.TXT", shipped);
        open_editor(driver, editor);
        accept_editor(driver);
        ASSERT_FALSE(editor_is_open());
        // The editor lays out its own section afresh, so the file as a whole differs; with that
        // section cut out, the two texts must be identical.
        EXPECT_NE(rules(), shipped);
        EXPECT_EQ(without_section(rules(), header), without_section(shipped, header));
        read_tables_again();
        EXPECT_EQ(describe_tables(), tables);
    }
    EXPECT_EQ(read_text_file("RULES.TXT"), shipped);
}

TEST_F(RulesEditors, AFailedRewriteIsReportedAndTheEditStaysInForce)
{
    simulate_write_failures([](std::string_view) { return true; });
    open_editor(driver, Command::TerrainEditor);
    type_into(driver, item_field(0), "9");
    // Announced before the click, because the box appears while the editor is being accepted.
    driver.expect_message_box("Error updating RULES.TXT");
    accept_editor(driver);
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(terrain_rules[0].move_cost, 9);
    EXPECT_EQ(rules(), "none");
}

TEST_F(RulesEditors, CancelKeepsNothing)
{
    const std::string tables = describe_tables();
    open_editor(driver, Command::TerrainEditor);
    type_into(driver, item_field(0), "9");
    rename_item(driver, "TERRNAME", "Waste");
    // Moving to another item makes the editor take over the fields of the first, and even then
    // Escape must drop them.
    choose_item(driver, 1);
    driver.press(Key::Escape);
    driver.wait(200);
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(describe_tables(), tables);
    EXPECT_EQ(rules(), "none");
}

TEST_F(RulesEditors, TerrainIsEditedAndWrittenInItsColumns)
{
    // Positions of the fields in the editor, counted from 0 as item_field() takes them.
    constexpr int food = 2, irrigation = 5, bonus = 6, turns = 7, transform = 13;
    // In the irrigation and mining results -2 stands for yes, -1 for no, and 0 or more for the
    // terrain that the work produces.
    terrain_rules[0] = {"Drt", terrain_rules[0].name, 1, 2, 0, 0, 1, Terrain::Plains, -2, -1, 1, 2, 6, 12, 2, 3};
    open_editor(driver, Command::TerrainEditor);
    // A comma would end the name's column in RULES.TXT, so the prompt comes back and the next line
    // answers it again.
    rename_item(driver, "TERRNAME", "Dust, mostly");
    driver.answer_text("TERRNAME", "Dunes");
    EXPECT_EQ(QXComboGetSelText(running_item_editor().selector()), "Dunes");
    EXPECT_EQ(QXComboGetText(item_field(transform), 1), "Dunes");

    EXPECT_TRUE(is_shown(bonus) && is_shown(turns));
    choose_line(driver, item_field(irrigation), 1);
    EXPECT_FALSE(is_shown(bonus) || is_shown(turns));
    choose_line(driver, item_field(irrigation), 2 + Terrain::Plains);
    EXPECT_TRUE(!is_shown(bonus) && is_shown(turns));

    choose_item(driver, 23);
    EXPECT_EQ(running_editor().current, 25);
    EXPECT_FALSE(is_shown(irrigation) || is_shown(turns) || is_shown(transform));
    type_into(driver, item_field(food), "+3.00");
    choose_item(driver, 22);
    driver.answer("NOTICE");
    EXPECT_EQ(QXComboGetSel(running_item_editor().selector()), 23);
    EXPECT_EQ(QXEditGetText(item_field(food)), "127");

    accept_editor(driver);
    // The bonus of 1 is written although its field was hidden when a terrain was chosen.
    EXPECT_THAT(rules(), HasSubstr("\nDunes,      1,2,  0,0,1,   Pln, 1, 6, 2,   no,  2,12,  3,  Pln,   ; Drt\n"));
    // A special resource has no work of its own, so its line ends with the trade.
    EXPECT_THAT(rules(), testing::ContainsRegex("\n[^,\n]+, *[0-9]+,[0-9]+,  127,[0-9]+,[0-9]+,\n"));
    read_tables_again();
    EXPECT_EQ(terrain_rules[25].food, 127);
}

TEST_F(RulesEditors, AUnitTypeIsEditedAndWrittenInItsColumns)
{
    constexpr int unlisted_role = 9;
    // Values that the editor has to carry through unchanged, such as a role missing from its list.
    // -1 is written as "nil" and -2 as "no".
    unit_types[0] = {unit_types[0].name,
                     UnitAbility::SeesTwoSquares,
                     -1,
                     Domain::Land,
                     4,
                     0,
                     0,
                     1,
                     20,
                     1,
                     150,
                     0,
                     unlisted_role,
                     -2};
    open_editor(driver, Command::UnitTypeEditor);
    rename_item(driver, "UNITNAME", "Nomads");
    EXPECT_FALSE(is_shown(UnitTypeValue::Capacity) || is_shown(UnitTypeValue::Range));
    // The capacity field appears for ships, so the domain has to change before a capacity can be
    // typed.
    choose_line(driver, item_field(UnitTypeValue::Domain), Domain::Sea);
    type_into(driver, item_field(UnitTypeValue::Capacity), "4");
    // The most is 12, so 13 is corrected. Hit points are stored tenfold: the 20 above would be
    // written as "2h".
    type_into(driver, item_field(UnitTypeValue::HitPoints), "13");
    click_editor_button(driver, UnitEditorButton::Abilities);
    driver.select("ABILITIES", 14);
    driver.answer("ABILITIES");

    // An accept that corrects a value brings up the notice, leaves the editor open and writes
    // nothing; the second accept writes.
    accept_editor(driver);
    driver.answer("NOTICE");
    EXPECT_EQ(rules(), "none");
    accept_editor(driver);
    // Abilities are written with the highest first: the leading 1 is option 14, ticked above, and
    // the last one is SeesTwoSquares.
    EXPECT_THAT(rules(), HasSubstr("\nNomads,       nil, 2,  1.,0,  0a,1d, 12h,1f, 150,4,  9, no,  100000000000001\n"));
    // Taken after the accept, which has already cut the moves down to whole ones.
    const std::string tables = describe_tables();
    read_tables_again();
    EXPECT_EQ(describe_tables(), tables);
}

TEST_F(RulesEditors, MovesAreWholeMovesWithinWhatRoadStepsCanHold)
{
    const ScopedValue multiplier(cosmic.road_multiplier, std::uint8_t{3});
    // Moves are stored in road steps and may not exceed 127: 42 * 3 = 126 fits, 43 * 3 = 129 would
    // not.
    constexpr int most_moves = 127 / 3;
    const std::string name = heap_string(unit_types[0].name);
    // Land units have neither capacity nor range on show, and keep theirs.
    unit_types[0] = {unit_types[0].name, {}, -1, Domain::Land, 4, 3, 1, 10, 20, 1, 3, 2, UnitRole::Settle, -2};
    open_editor(driver, Command::UnitTypeEditor);
    // Four road steps at three to a move are shown as one whole move.
    EXPECT_EQ(QXEditGetText(item_field(UnitTypeValue::Moves)), "1");
    EXPECT_FALSE(is_shown(UnitTypeValue::Capacity) || is_shown(UnitTypeValue::Range));
    type_into(driver, item_field(UnitTypeValue::Moves), "999");
    accept_editor(driver);
    driver.answer("NOTICE");
    EXPECT_EQ(QXEditGetText(item_field(UnitTypeValue::Moves)), std::to_string(most_moves));

    accept_editor(driver);
    EXPECT_EQ(unit_types[0].moves, most_moves * 3);
    // A defence of two figures leaves no blank before the hit points.
    EXPECT_THAT(rules(), HasSubstr(fmt::format("\n{:<14}nil, 0, {}.,3,  1a,10d, 2h,1f,  3,2,  5, no,  {}\n", name + ",",
                                               most_moves, std::string(unit_ability_count, '0'))));
}

TEST_F(RulesEditors, TheReaderLoadsTheExtremesThatTheEditorsAccept)
{
    // Leaves out the fields picked from a list, such as 5 for irrigation and 13 for
    // transformation.
    constexpr int terrain_numbers[]{0, 1, 2, 3, 4, 6, 7, 10, 11};
    for (const std::string_view typed : {"999", "-99"}) {
        SCOPED_TRACE(typed);
        open_editor(driver, Command::TerrainEditor);
        // Semicolon, at sign and blanks have a meaning elsewhere in the rules file, but within a
        // name they must come back unchanged.
        rename_item(driver, "TERRNAME", "A;B @C Name xy");
        for (const int value : terrain_numbers)
            type_into(driver, item_field(value), typed);
        accept_editor(driver);
        driver.answer("NOTICE");
        accept_editor(driver);

        open_editor(driver, Command::UnitTypeEditor);
        rename_item(driver, "UNITNAME", "A;B @C Name xy");
        // Range is on show for aircraft and capacity for ships, so the domain is switched twice to
        // fill both. The range typed first is kept while it is hidden.
        choose_line(driver, item_field(UnitTypeValue::Domain), Domain::Air);
        type_into(driver, item_field(UnitTypeValue::Range), typed);
        choose_line(driver, item_field(UnitTypeValue::Domain), Domain::Sea);
        for (int value = UnitTypeValue::Cost; value <= UnitTypeValue::Firepower; ++value) {
            if (value != UnitTypeValue::Range)
                type_into(driver, item_field(value), typed);
        }
        accept_editor(driver);
        driver.answer("NOTICE");
        accept_editor(driver);
        ASSERT_FALSE(editor_is_open());

        const std::string tables = describe_tables();
        read_tables_again();
        EXPECT_EQ(describe_tables(), tables);
        EXPECT_EQ(heap_string(unit_types[0].name), "A;B @C Name xy");
        // Both entries are corrected to the nearest limit: 999 gives a cost of 200 and 12 hit
        // points, stored as 120, while -99 gives a cost of 1 and no hit points.
        const bool highest = typed == "999";
        EXPECT_EQ(unit_types[0].cost, highest ? 200 : 1);
        EXPECT_EQ(unit_types[0].hit_points, highest ? 120 : 0);
        EXPECT_EQ(terrain_rules[0].mining_turns, highest ? 127 : 0);
    }
}

TEST_F(RulesEditors, TabStaysOnItsControlAndEscapeWritesNothing)
{
    open_editor(driver, Command::CosmicEditor);
    const host::WindowId list = running_editor().lists[0];
    ASSERT_EQ(host::focus_window(), list);
    driver.press(Key::Tab);
    EXPECT_EQ(host::focus_window(), list);
    // Enter on the list opens the prompt for the selected parameter, so the Escape below has a
    // changed value to throw away.
    driver.press(Key::Enter);
    driver.answer_text("CPEDIT", "7");
    driver.press(Key::Escape);
    driver.wait(200);
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(rules(), "none");
}

TEST_F(RulesEditors, SwappedUnitNamesAreCarriedIntoTheEvents)
{
    const std::string first = heap_string(unit_types[0].name);
    const std::string second = heap_string(unit_types[1].name);
    ScenarioEvent& event = scenario_events.add_event();
    event.trigger = EventTrigger::UnitKilled;
    // Were the renames applied one after the other, this event would go from the first name to the
    // second and back again. Both have to be worked out from the old names.
    event.unit_name = first;
    open_editor(driver, Command::UnitTypeEditor);
    rename_item(driver, "UNITNAME", second);
    choose_item(driver, 1);
    rename_item(driver, "UNITNAME", first);
    accept_editor(driver);
    EXPECT_EQ(scenario_events[0].unit_name, second);
    EXPECT_THAT(read_text_file(scenario.path("EVENTS.TXT")).value_or(""), HasSubstr(second));
}

TEST_F(RulesEditors, ParametersChangeInTheFileOnly)
{
    const int in_force = cosmic.road_multiplier;
    // The comment after a value belongs to the designer, so it has to survive the rewrite at its
    // full length.
    const std::string long_comment = "; " + std::string(200, 'x');
    std::string section = "@COSMIC\n5 " + long_comment + "\n";
    for (int line = 1; line < cosmic_parameter_count; ++line)
        section += "10\n";
    scenario.write("RULES.TXT", section + "\n");

    open_editor(driver, Command::CosmicEditor);
    EXPECT_EQ(running_editor().lists[0].line_count(), cosmic_parameter_count);
    // A line shows the value in force and then, in brackets, the one in the scenario's file, here
    // 5.
    EXPECT_THAT(QXListGetText(running_editor().lists[0], 0),
                testing::StartsWith(fmt::format("{}      (5)     - ", in_force)));
    driver.press(Key::Enter);
    // The least that this parameter takes is 1, so 0 is written as 1.
    driver.answer_text("CPEDIT", "0");
    accept_editor(driver);
    EXPECT_THAT(rules(), testing::StartsWith("@COSMIC\n1       " + long_comment + "\n10\n"));
    EXPECT_EQ(cosmic.road_multiplier, in_force);

    // The section has one line where the editor expects one for each parameter, so the save is
    // refused and the file stays as it was.
    const std::string_view too_short = "@COSMIC\n3\n\n@OTHER\n";
    scenario.write("RULES.TXT", too_short);
    open_editor(driver, Command::CosmicEditor);
    driver.expect_message_box("Error updating RULES.TXT");
    accept_editor(driver);
    EXPECT_EQ(rules(), too_short);
}

TEST_F(RulesEditors, TheTextDialogKeepsOnlyLinesThatAScriptCanHold)
{
    scenario_events.add_event().text_lines = {"Old"};
    std::optional<bool> accepted;
    // The result is set when the dialog closes; as long as it is empty, the dialog is still open.
    driver.invoke([&] { accepted = run_text_lines_dialog(0, "Message"); });
    driver.press(Key::End);
    driver.press(Key::Enter);
    // Even with a blank in front, this line would be read as the end of the text in the events
    // script, so the dialog refuses it.
    driver.type(" endtext");
    click_dialog_button(driver, 0);
    driver.answer("BADTEXTLINE");
    EXPECT_FALSE(accepted.has_value());
    EXPECT_THAT(scenario_events[0].text_lines, ElementsAre("Old"));

    // One more letter turns the line into ordinary text. The empty line after it ends the message,
    // so "Lost" is dropped.
    driver.type("s");
    driver.press(Key::Enter);
    driver.press(Key::Enter);
    driver.type("Lost");
    click_dialog_button(driver, 0);
    driver.wait(200);
    EXPECT_EQ(accepted, true);
    EXPECT_THAT(scenario_events[0].text_lines, ElementsAre("Old", "endtexts"));
    // Each line takes its length and one more from the pool: 4 for "Old" and 9 for "endtexts".
    EXPECT_EQ(scenario_events.remaining(), event_pool_size - event_record_size - 4 - 9);
}

TEST_F(RulesEditors, TheTextDialogTakesTwentyLinesAndKeepsThoseThatFitThePool)
{
    scenario_events.add_event();
    const auto type_and_accept = [&](int lines) {
        driver.invoke([] { run_text_lines_dialog(0, {}); });
        driver.press(Key::End);
        // The carriage return starts a new line, so it goes before each line but the first.
        for (int line = 0; line < lines; ++line)
            driver.type(line == 0 ? "x" : "\rx");
        click_dialog_button(driver, 0);
        driver.wait(200);
    };
    type_and_accept(max_event_text_lines);
    EXPECT_EQ(std::ssize(scenario_events[0].text_lines), max_event_text_lines);

    // The sound name and its end use up the pool but for 7. A line "x" takes 2, so three lines
    // need 6 and a fourth would need 8.
    constexpr int room_for_three_lines = 7;
    scenario_events.add_event().wave_file =
        std::string(event_pool_size - 2 * event_record_size - room_for_three_lines - 1, 'w');
    driver.expect_message_box("");
    // Nothing is typed: accepting the 20 lines from before is enough to cut them down to those
    // that fit.
    type_and_accept(0);
    EXPECT_THAT(scenario_events[0].text_lines, ElementsAre("x", "x", "x"));
}

TEST_F(RulesEditors, APictureChoiceReturnsFromHelpAndIgnoresAnOptionTooMany)
{
    // Starts with a value, so the empty result at the end must have been put there by the call.
    std::optional<int> chosen = 0;
    driver.invoke([&] { chosen = choose_picture("RIVER", 5, "HELPRIVER"); });
    driver.press_extra_button("RIVER");
    driver.answer("HELPRIVER");
    // Five pictures are options 0 to 4, so option 5 counts as no choice.
    driver.answer("RIVER", 5);
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(RulesEditors, AMaskedOptionCannotBeTicked)
{
    popup_checks = 0b001;
    // The mask disables option 1. Option 0 is ticked beforehand and option 2 is added, which gives
    // 0b101.
    driver.invoke([] { show_game_popup_masked("ABILITIES", 0, 0b010, {}); });
    EXPECT_TRUE(popup_settings().running->options[1].disabled);
    driver.select("ABILITIES", 2);
    driver.answer("ABILITIES");
    EXPECT_EQ(popup_checks, 0b101);
}

TEST_F(RulesEditors, PromptsTakeSignsAndKnownCitiesAndSurviveAMissingSection)
{
    scenario.write("CITY.TXT", "@FOLK\n Long Haven\n");
    // Called directly, which works because a known name raises no popup. Case and the blank at the
    // start of the line do not matter.
    EXPECT_TRUE(check_city_name("LONG haven"));
    bool accepted = true;
    // Part of a name is not enough, so the question comes up, and option 1 turns the name down.
    driver.invoke([&] { accepted = check_city_name("Long"); });
    driver.answer("NOCITY", 1);
    EXPECT_FALSE(accepted);

    driver.invoke([] { ask_signed_number(debug_text_base, "CPEDIT", 0); });
    driver.answer_text("CPEDIT", "-30000");
    EXPECT_EQ(number_slots[0], -30000);

    // Takes the report of the missing section for as long as it is in scope; the prompt itself
    // must then return no name.
    const MissingTextObserver expected([](const std::string&) {});
    EXPECT_EQ(ask_rules_name("NOSUCHPROMPT", 14, "Old"), std::nullopt);
}

} // namespace
} // namespace qor
