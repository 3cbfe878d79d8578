// The editors of advances, improvements, tribes and city pictures, worked by mouse and keyboard.
#include "base/files.h"
#include "driver/editors.h"
#include "engine/files/game_file.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "shell/art/art_sprites.h"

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
    std::string text;
    const auto add = [&](const auto&... values) { ((text += fmt::format("{} ", values)), ...); };
    const auto add_names = [&](const auto& handles) {
        for (const int handle : handles)
            add(heap_string(std::abs(handle)));
        add('\n');
    };
    for (const Advance& a : advances)
        add(heap_string(a.name), a.exists, a.ai_value, a.modifier, a.prereq1, a.prereq2, a.epoch, a.category, '\n');
    for (const Improvement& i : improvements)
        add(heap_string(i.name), i.cost, i.upkeep, i.prereq, '\n');
    for (const int advance : wonder_expiry)
        add(advance);
    for (const Tribe& t : tribes) {
        add(t.female, t.colour, t.city_style, t.personality[0], t.personality[1], t.personality[2]);
        add_names(std::array{t.male_leader, t.female_leader, t.plural, t.adjective});
        for (const RulerTitles& titles : t.titles)
            add_names(titles);
    }
    add_names(government_names);
    add_names(commodity_names);
    return text;
}

// Cuts each section from the line break before its header up to the blank line after it:
// "a\n@X\n1\n\nb" becomes "a\n\nb". A section with no blank line after it is cut to the end of the
// text. A missing header makes erase throw, which fails the test.
std::string without_sections(std::string text, const std::vector<std::string>& headers)
{
    for (const std::string& header : headers) {
        const std::size_t start = text.find("\n" + header + "\n");
        text.erase(start, text.find("\n\n", start) - start);
    }
    return text;
}

// Starts each test in a new game whose scenario folder is an empty temporary one. The editors
// write their files there, so a test can tell what was written from what the folder holds.
class TableEditors : public testing::Test {
protected:
    TableEditors()
    {
        driver.start_new_game();
        scenario_folder = scenario.path();
        game.options.set(GameOption::CheatMode);
    }
    // The simulated failure is not part of the fixture and would carry over to later tests.
    // Clearing it here also covers a test that an assertion has ended early.
    ~TableEditors() override { simulate_write_failures({}); }

    void press_escape()
    {
        driver.press(Key::Escape);
        driver.wait(200);
    }
    // The word "none" stands for a file that does not exist, which lets tests check that nothing
    // was written.
    std::string rules() const { return read_text_file(scenario.path("RULES.TXT")).value_or("none"); }
    // Brings the tables back from the files, so that a test sees what was really written and not
    // what is still in memory.
    void reload() { driver.invoke(reload_game_files); }

    static std::vector<std::string> dependents()
    {
        std::vector<std::string> lines;
        const SListBox& list = running_editor().lists[0];
        for (int line = 0; line < list.line_count(); ++line)
            lines.push_back(QXListGetText(list, line));
        return lines;
    }

    // The sprite editor disables the window of the editor that opened it, so a disabled window is
    // the sign that it is open.
    static bool sprite_editor_is_open() { return !host::is_enabled(WindowRef(running_editor()).hwnd()); }

    /// Paints a dot in the open sprite editor and accepts it. That must change `picture` and write `sheet`.
    void expect_to_paint(const Sprite& picture, const std::string& sheet)
    {
        constexpr int colour = 77;
        const Bytes before = pixels_of(picture);
        // An earlier call may have written the same sheet. With it gone, finding the file at the
        // end proves that this call wrote it.
        remove_file(scenario.path(sheet));
        ASSERT_TRUE(sprite_editor_is_open());
        driver.click(palette_swatch(colour));
        driver.click(enlarged_pixel(6, 6));
        click_dialog_button(driver, 0);
        driver.wait(200);
        EXPECT_NE(pixels_of(picture), before);
        EXPECT_TRUE(is_file(scenario.path(sheet)));
    }

    // Declared before the driver and so destroyed after it, which keeps the folder in place for as
    // long as the game runs.
    test::TempFolder scenario;
    Driver driver;
};

TEST_F(TableEditors, OkWithoutAChangeKeepsTheTablesAndEveryOtherSection)
{
    const std::string shipped = *read_text_file("RULES.TXT");
    // Reads the tables in the same way as the reloads below, so that the descriptions have a
    // common starting point.
    reload();
    const std::string tables = describe_tables();
    // Each editor with the sections that it rewrites. Their layout may change, while the rest of
    // the file has to stay the same to the letter.
    const std::pair<Command, std::vector<std::string>> cases[]{
        {Command::AdvanceEditor, {"@KELDRING"}},
        {Command::ImprovementEditor, {"@IMPROVE", "@ENDWONDER"}},
        {Command::TribeEditor, {"@GOVERNMENTS", "@LEADERS", "@CARAVAN"}},
    };
    for (const auto& [editor, headers] : cases) {
        SCOPED_TRACE(headers.front());
        // Makes each editor start from the shipped rules and not from the output of the one
        // before.
        remove_file(scenario.path("RULES.TXT"));
        open_editor(driver, editor);
        accept_editor(driver);
        ASSERT_FALSE(editor_is_open());
        ASSERT_NE(rules(), "none");
        EXPECT_EQ(without_sections(rules(), headers), without_sections(shipped, headers));
        // The rewritten sections are left out of the comparison above, so they are checked by
        // reading them back.
        reload();
        EXPECT_EQ(describe_tables(), tables);
    }
    EXPECT_EQ(read_text_file("RULES.TXT"), shipped);
}

TEST_F(TableEditors, AnAdvanceIsEditedAndWrittenInItsColumns)
{
    constexpr int first = 0, second = 1, epoch = 2, category = 3, worth = 4, bias = 5;
    open_editor(driver, Command::AdvanceEditor);
    rename_item(driver, "TECHNAME", "Kites");
    EXPECT_EQ(QXComboGetText(item_field(second), 2), "Kites");
    choose_line(driver, item_field(first), 2 + AdvanceId::Aerodynamics);
    choose_line(driver, item_field(second), 2 + AdvanceId::AirborneAssault);
    choose_line(driver, item_field(epoch), 1);
    choose_line(driver, item_field(category), 4);
    // Below the lowest value allowed. The first OK brings a notice and writes nothing; the second
    // one writes the corrected -128.
    type_into(driver, item_field(worth), "-200");
    type_into(driver, item_field(bias), "5");
    accept_editor(driver);
    driver.answer("NOTICE");
    EXPECT_EQ(rules(), "none");
    accept_editor(driver);
    EXPECT_THAT(rules(), HasSubstr("@KELDRING\nKites,              -128, 5,  AFl, CA,  1, 4    ; AFl\n"));
    // Spoils the value in memory, so that the -128 found after the reload can only have come from
    // the file.
    advances[0].ai_value = 0;
    reload();
    EXPECT_EQ(advances[0].ai_value, -128);
    EXPECT_EQ(advances[0].prereq2, AdvanceId::AirborneAssault);
}

TEST_F(TableEditors, AnAdvanceTakenOutOfTheGameIsNoLongerCountedOrReferredTo)
{
    // Makes advance 2 depend on advance 0, which is about to be taken out. The reference must then
    // turn into Never.
    advances[2].prereq2 = 0;
    const int count = game.advance_count;
    open_editor(driver, Command::AdvanceEditor);
    choose_line(driver, item_field(0), 0);
    accept_editor(driver);
    EXPECT_FALSE(advances[0].exists);
    EXPECT_EQ(game.advance_count, count - 1);
    EXPECT_EQ(advances[2].prereq2, AdvanceId::Never);
    EXPECT_THAT(rules(), testing::ContainsRegex(" no,  [0-3], [0-4]    ; Amp\n"));
}

TEST_F(TableEditors, TheDependentsOfAnAdvanceFollowTheWorkingCopy)
{
    // Clears every prerequisite, so that the lists hold only the few that are set up below: unit 3
    // and advances 5 and 6 need advance 0, and advance 6 needs advance 1 as well.
    for (Advance& advance : advances)
        advance.prereq1 = advance.prereq2 = AdvanceId::None;
    for (UnitType& type : unit_types)
        type.prereq = AdvanceId::None;
    unit_types[3].prereq = advances[5].prereq1 = advances[6].prereq1 = 0;
    advances[6].prereq2 = 1;
    const std::string fifth = heap_string(advances[5].name), sixth = heap_string(advances[6].name);
    const std::string tables = describe_tables();

    open_editor(driver, Command::AdvanceEditor);
    // Units come first, then advances, each with its other prerequisite in brackets if it has one.
    EXPECT_THAT(dependents(), ElementsAre("Allows the units:", heap_string(unit_types[3].name), "Prerequisite for:",
                                          fifth, sixth + " (with " + heap_string(advances[1].name) + ")"));
    rename_item(driver, "TECHNAME", "Kites");
    // Advance 1 also leads to advance 6, whose other prerequisite now has to appear under its new
    // name, although the tables still hold the old one.
    choose_item(driver, 1);
    EXPECT_THAT(dependents(), ElementsAre("Prerequisite for", sixth + " (with Kites)"));
    // Escape drops the working copy, so the rename must leave no trace in the tables.
    press_escape();
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(describe_tables(), tables);
}

TEST_F(TableEditors, AnAdvancesIconFollowsItsUnsavedEpochAndIsMissingForAnUnknownOne)
{
    constexpr int epoch = 2, picture_button = 4;
    // No such epoch exists, so there is no icon to open and the button must do nothing.
    advances[0].epoch = 9;
    advances[0].category = 4;
    open_editor(driver, Command::AdvanceEditor);
    click_editor_button(driver, picture_button);
    ASSERT_FALSE(sprite_editor_is_open());
    choose_line(driver, item_field(epoch), 2);
    click_editor_button(driver, picture_button);
    // The icons stand in rows of four epochs for each category, so category 4 and epoch 2 give 4 *
    // 4 + 2 = 18. The epoch comes from the field, as OK has not been pressed.
    expect_to_paint(art_sprites.advance_icons[18], "ICONS.BMP");
}

TEST_F(TableEditors, ABuildingAndAWonderAreEditedAndWrittenInTheirColumns)
{
    constexpr int cost = 0, upkeep = 1, prerequisite = 2, expiry = 3;
    open_editor(driver, Command::ImprovementEditor);
    rename_item(driver, "IMPRNAME", "Great Tent");
    // Above the limit of 255. Here the notice comes on moving to another item, and the corrected
    // cost is what gets written.
    type_into(driver, item_field(cost), "300");
    type_into(driver, item_field(upkeep), "8");
    choose_line(driver, item_field(prerequisite), 0);
    choose_item(driver, 2);
    driver.answer("NOTICE");
    // Item 38 is the last building and 39 the first wonder. Only wonders can expire, so the field
    // has to appear between these two.
    choose_item(driver, 38);
    EXPECT_FALSE(host::is_visible(item_field(expiry)));
    choose_item(driver, 39);
    EXPECT_TRUE(host::is_visible(item_field(expiry)));
    rename_item(driver, "IMPRNAME", "Silos");
    choose_line(driver, item_field(expiry), 2 + AdvanceId::Letters);
    accept_editor(driver);

    EXPECT_THAT(rules(), HasSubstr("\nGreat Tent,               255, 8,    no, \n"));
    EXPECT_THAT(rules(), HasSubstr("@ENDWONDER\nAlp,        ; Silos\n"));
    reload();
    EXPECT_EQ(improvements[1].cost, 255);
    // Wonders are counted from 0 here, so item 39 is entry 0.
    EXPECT_EQ(wonder_expiry[0], AdvanceId::Letters);
}

TEST_F(TableEditors, TheImprovementEditorOpensThePicturesOfTheIconSheet)
{
    constexpr int picture_button = 4, others_button = 5;
    open_editor(driver, Command::ImprovementEditor);
    // This item has no picture, so the button must not open the sprite editor.
    choose_item(driver, 0);
    click_editor_button(driver, picture_button);
    ASSERT_FALSE(sprite_editor_is_open());
    choose_item(driver, 40);
    click_editor_button(driver, picture_button);
    expect_to_paint(art_sprites.wonder_icons[1], "ICONS.BMP");
    // Choice 0 is the view cursor, which puts the explosions one place later: choice 8 opens
    // explosion_sprites[7].
    for (const auto& [choice, picture] :
         {std::pair{0, &art_sprites.view_cursor_sprite}, {8, &art_sprites.explosion_sprites[7]}}) {
        click_editor_button(driver, others_button);
        driver.answer("IMPRMISC", choice);
        expect_to_paint(*picture, "ICONS.BMP");
    }
}

TEST_F(TableEditors, EveryShippedDescriptionFitsTheImprovementEditorsBox)
{
    constexpr Size room{444, 104};
    for (int item = ImprovementId::FirstBuilding; item < improvement_slots; ++item) {
        ASSERT_TRUE(open_text_section("PEDIA", fmt::format("PEDIAIMPROVE{}", item)));
        // A description ends at the first line of at most one character. Each line must fit the
        // width, and all lines up to it the height: with a font 13 pixels high, eight lines fill
        // the 104 and a ninth would fail.
        for (int lines = 1; next_text_line() && text_line.size() > 1; ++lines) {
            EXPECT_LE(QXTextWidth(editor_font().handle, text_line), room.width) << text_line;
            EXPECT_LE(lines * editor_font().height, room.height) << text_line;
        }
    }
    // The loop stops at the end of a section and not of the file, so the file is still open here.
    close_text_file();
}

TEST_F(TableEditors, ATribeIsEditedAndKeepsTheGenderAndTitlesOfItsOldLine)
{
    constexpr int style = 0, aggression = 1, unlisted_trait = 3;
    // The colour of a tribe is also the number of the nation that plays it, which the next line
    // makes sure of.
    const int player = tribes[TribeId::Hittites].colour;
    ASSERT_EQ(nations[player].tribe, TribeId::Hittites);
    // Differs from the file on purpose. The written line must still say 0, since the gender is
    // kept from the old line and not taken from memory.
    tribes[TribeId::Hittites].female = 1;
    // An odd value that the test never touches in the editor and that must come through as 3.
    tribes[TribeId::Hittites].personality[Trait::Expansion] = unlisted_trait;
    scenario.write("CITY.TXT", "@Hittites\nHattusa\n@STOP\n");
    // The style is set on the nation in play, and the editor must show it and later write the new
    // one back there.
    nation_names[player].city_style = 3;

    open_editor(driver, Command::TribeEditor);
    EXPECT_EQ(QXComboGetSel(item_field(style)), 3);
    choose_line(driver, item_field(style), 2);
    choose_line(driver, item_field(aggression), 0);
    // Moving to another tribe before OK checks that the edits of the first one are kept.
    choose_item(driver, 1);
    accept_editor(driver);
    EXPECT_EQ(nation_names[player].city_style, 2);
    EXPECT_THAT(rules(), HasSubstr("@LEADERS\nSuppiluliuma, Puduhepa,            0, 1, 2, Hittites,    Hittite,    "
                                   "-1,  3, -1, 2, Labarna, Tawananna\n"));
    // The cities stay as they were, but the header is written in capitals.
    EXPECT_EQ(read_text_file(scenario.path("CITY.TXT")), "@HITTITES\nHattusa\n@STOP\n");
}

TEST_F(TableEditors, GoodsGovernmentsAndTitlesAreRenamed)
{
    open_editor(driver, Command::TribeEditor);
    click_editor_button(driver, 0);
    driver.answer("RENAMECOMMO", 0);
    // A name that starts with the sign of a section header is refused, so the same question comes
    // again.
    driver.answer_text("COMMONAME", "@Gems");
    driver.answer_text("COMMONAME", "Gems and pearls");
    click_editor_button(driver, 1);
    driver.answer("RENAMEGOVT", Government::Monarchy);
    driver.answer_text("GOVTNAME", "Duchy");
    click_editor_button(driver, 2);
    // The new government name is already used in this list, although the table itself changes only
    // on OK, as the check further down shows.
    EXPECT_EQ(driver.wait_for_popup("RENAMETITLE").options[5].text, "Duchy female (Queen)");
    driver.answer("RENAMETITLE", 5);
    driver.answer_text("TITLENAME", "Duchess");
    EXPECT_NE(heap_string(government_names[Government::Monarchy]), "Duchy");
    accept_editor(driver);

    EXPECT_EQ(heap_string(tribes[TribeId::Venetians].titles[Government::Monarchy][1]), "Duchess");
    EXPECT_THAT(rules(), HasSubstr("\nDuchy,          King,        Duchess\n"));
    // The longer name does not fit, and only "Gems and" reaches the file.
    EXPECT_THAT(rules(), HasSubstr("@CARAVAN\nGems and,\nFleece,\n"));
}

TEST_F(TableEditors, TooFewLeadersFailTheRewrite)
{
    // One line of leaders is too few for the table, so the rewrite has to give up and leave the
    // file exactly as it was.
    const std::string_view too_short = "@GOVERNMENTS\nx\n\n@LEADERS\nA, B\n\n@CARAVAN\nx\n\n";
    scenario.write("RULES.TXT", too_short);
    open_editor(driver, Command::TribeEditor);
    driver.expect_message_box("Error updating RULES.TXT");
    accept_editor(driver);
    EXPECT_EQ(rules(), too_short);
}

TEST_F(TableEditors, ACityFileThatCannotBeRewrittenIsReportedAndKeptWhileTheRulesAreWritten)
{
    const std::string_view cities = "@Hittites\nHattusa\n@STOP\n";
    scenario.write("CITY.TXT", cities);
    // Only paths that contain "CITY." fail, so the rules can still be written and the two results
    // told apart.
    simulate_write_failures([](std::string_view path) { return path.find("CITY.") != path.npos; });
    open_editor(driver, Command::TribeEditor);
    driver.expect_message_box("Error updating CITY.TXT");
    accept_editor(driver);
    EXPECT_FALSE(editor_is_open());
    EXPECT_EQ(read_text_file(scenario.path("CITY.TXT")), cities);
    EXPECT_THAT(rules(), HasSubstr("@LEADERS\nSuppiluliuma,"));
}

TEST_F(TableEditors, TheCityPictureEditorOpensTheChosenPictureAndWritesNoRules)
{
    constexpr int picture_button = 3, others_button = 4;
    open_editor(driver, Command::CityPictureEditor);
    // Each line goes to the next combo box. Together they pick picture 5 * 8 + 3 * 2 + 1 = 47.
    for (int combo = 0; const int line : {5, 3, 1})
        choose_line(driver, running_editor().combos[combo++], line);
    click_editor_button(driver, picture_button);
    expect_to_paint(art_sprites.city_sprites[47], "CITIES.BMP");

    const ArtSprites& art = art_sprites;
    // The choices do not follow the order of the sprites: 9 opens flag 14, while 12 opens flag 1.
    for (const auto& [choice, picture] : {std::pair{0, &art.fortified_sprite},
                                          {1, &art.airbase_sprite},
                                          {9, &art.flag_sprites[14]},
                                          {10, &art.fortress_sprite},
                                          {11, &art.airbase_planes_sprite},
                                          {12, &art.flag_sprites[1]}}) {
        SCOPED_TRACE(choice);
        click_editor_button(driver, others_button);
        driver.answer("CITYMISC", choice);
        expect_to_paint(*picture, "CITIES.BMP");
    }
    accept_editor(driver);
    EXPECT_FALSE(editor_is_open());
    // The pictures were written as each was accepted, so OK has nothing to add to the rules.
    EXPECT_EQ(rules(), "none");
}

} // namespace
} // namespace qor
