// The editors of advances, improvements, tribes and city pictures, worked by mouse and keyboard.
#include "base/files.h"
#include "driver/editors.h"
#include "engine/files/game_file.h"
#include "host/input/input.h"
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

// With Ctrl and Shift.
constexpr char advance_editor = '1';
constexpr char city_picture_editor = '2';
constexpr char improvement_editor = '4';
constexpr char tribe_editor = '6';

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

std::string without_sections(std::string text, const std::vector<std::string>& headers)
{
    for (const std::string& header : headers) {
        const std::size_t start = text.find("\n" + header + "\n");
        text.erase(start, text.find("\n\n", start) - start);
    }
    return text;
}

class TableEditors : public testing::Test {
protected:
    TableEditors()
    {
        driver.start_new_game();
        scenario_folder = scenario.path();
        game.options.set(GameOption::CheatMode);
    }

    void open(char editor) { driver.press(host::key_for(editor), {Key::Control, Key::Shift}); }
    void press_button(int number) { click_control(driver, running_editor().buttons[number]); }
    void press_ok()
    {
        click_bottom_button(driver, 0);
        driver.wait(200);
    }
    void press_escape()
    {
        driver.press(Key::Escape);
        driver.wait(200);
    }
    void rename(std::string_view key, std::string_view name)
    {
        click_bottom_button(driver, 1);
        driver.answer_text(key, name);
    }
    void choose_item(int line) { choose_line(driver, running_item_editor().selector(), line); }
    static DlgControl& field(int value) { return running_item_editor().field(value); }
    static bool is_open() { return editor_workspace.editor != nullptr; }
    std::string rules() const { return read_text_file(scenario.path("RULES.TXT")).value_or("none"); }
    void reload() { driver.invoke(reload_game_files); }

    static std::vector<std::string> dependents()
    {
        std::vector<std::string> lines;
        const SListBox& list = running_editor().lists[0];
        for (int line = 0; line < list.line_count(); ++line)
            lines.push_back(QXListGetText(list, line));
        return lines;
    }

    static bool sprite_editor_is_open() { return !host::is_enabled(WindowRef(running_editor()).hwnd()); }

    /// Paints a dot in the open sprite editor and accepts it. That must change `picture` and write `sheet`.
    void expect_to_paint(const Sprite& picture, const std::string& sheet)
    {
        const auto click = [&](Point at) {
            driver.click(host::client_to_screen(host::active_window(),
                                                at + Point{default_border_width, default_title_bar_height}));
        };
        const auto pixels = [&] { return Bytes(picture.row_data().begin(), picture.row_data().end()); };
        constexpr Point colour{50, 252}, pixel{41, 41}, ok{50, 320};
        const Bytes before = pixels();
        remove_file(scenario.path(sheet));
        ASSERT_TRUE(sprite_editor_is_open());
        for (const Point at : {colour, pixel, ok})
            click(at);
        driver.wait(200);
        EXPECT_NE(pixels(), before);
        EXPECT_TRUE(is_file(scenario.path(sheet)));
    }

    test::TempFolder scenario;
    Driver driver;
};

TEST_F(TableEditors, OkWithoutAChangeKeepsTheTablesAndEveryOtherSection)
{
    const std::string shipped = *read_text_file("RULES.TXT");
    reload();
    const std::string tables = describe_tables();
    const std::pair<char, std::vector<std::string>> cases[]{
        {advance_editor, {"@KELDRING"}},
        {improvement_editor, {"@IMPROVE", "@ENDWONDER"}},
        {tribe_editor, {"@GOVERNMENTS", "@LEADERS", "@CARAVAN"}},
    };
    for (const auto& [editor, headers] : cases) {
        SCOPED_TRACE(headers.front());
        remove_file(scenario.path("RULES.TXT"));
        open(editor);
        press_ok();
        ASSERT_FALSE(is_open());
        ASSERT_NE(rules(), "none");
        EXPECT_EQ(without_sections(rules(), headers), without_sections(shipped, headers));
        reload();
        EXPECT_EQ(describe_tables(), tables);
    }
    EXPECT_EQ(read_text_file("RULES.TXT"), shipped);
}

TEST_F(TableEditors, AnAdvanceIsEditedAndWrittenInItsColumns)
{
    constexpr int first = 0, second = 1, epoch = 2, category = 3, worth = 4, bias = 5;
    open(advance_editor);
    rename("TECHNAME", "Kites");
    EXPECT_EQ(QXComboGetText(field(second), 2), "Kites");
    choose_line(driver, field(first), 2 + AdvanceId::Aerodynamics);
    choose_line(driver, field(second), 2 + AdvanceId::AirborneAssault);
    choose_line(driver, field(epoch), 1);
    choose_line(driver, field(category), 4);
    type_into(driver, field(worth), "-200");
    type_into(driver, field(bias), "5");
    press_ok();
    driver.answer("NOTICE");
    EXPECT_EQ(rules(), "none");
    press_ok();
    EXPECT_THAT(rules(), HasSubstr("@KELDRING\nKites,              -128, 5,  AFl, CA,  1, 4    ; AFl\n"));
    advances[0].ai_value = 0;
    reload();
    EXPECT_EQ(advances[0].ai_value, -128);
    EXPECT_EQ(advances[0].prereq2, AdvanceId::AirborneAssault);
}

TEST_F(TableEditors, AnAdvanceTakenOutOfTheGameIsNoLongerCountedOrReferredTo)
{
    advances[2].prereq2 = 0;
    const int count = game.advance_count;
    open(advance_editor);
    choose_line(driver, field(0), 0);
    press_ok();
    EXPECT_FALSE(advances[0].exists);
    EXPECT_EQ(game.advance_count, count - 1);
    EXPECT_EQ(advances[2].prereq2, AdvanceId::Never);
    EXPECT_THAT(rules(), testing::ContainsRegex(" no,  [0-3], [0-4]    ; Amp\n"));
}

TEST_F(TableEditors, TheDependentsOfAnAdvanceFollowTheWorkingCopy)
{
    for (Advance& advance : advances)
        advance.prereq1 = advance.prereq2 = AdvanceId::None;
    for (UnitType& type : unit_types)
        type.prereq = AdvanceId::None;
    unit_types[3].prereq = advances[5].prereq1 = advances[6].prereq1 = 0;
    advances[6].prereq2 = 1;
    const std::string fifth = heap_string(advances[5].name), sixth = heap_string(advances[6].name);
    const std::string tables = describe_tables();

    open(advance_editor);
    EXPECT_THAT(dependents(), ElementsAre("Allows the units:", heap_string(unit_types[3].name), "Prerequisite for:",
                                          fifth, sixth + " (with " + heap_string(advances[1].name) + ")"));
    rename("TECHNAME", "Kites");
    choose_item(1);
    EXPECT_THAT(dependents(), ElementsAre("Prerequisite for", sixth + " (with Kites)"));
    press_escape();
    EXPECT_FALSE(is_open());
    EXPECT_EQ(describe_tables(), tables);
}

TEST_F(TableEditors, AnAdvancesIconFollowsItsUnsavedEpochAndIsMissingForAnUnknownOne)
{
    constexpr int epoch = 2, picture_button = 4;
    advances[0].epoch = 9;
    advances[0].category = 4;
    open(advance_editor);
    press_button(picture_button);
    ASSERT_FALSE(sprite_editor_is_open());
    choose_line(driver, field(epoch), 2);
    press_button(picture_button);
    expect_to_paint(art_sprites.advance_icons[18], "ICONS.BMP");
}

TEST_F(TableEditors, ABuildingAndAWonderAreEditedAndWrittenInTheirColumns)
{
    constexpr int cost = 0, upkeep = 1, prerequisite = 2, expiry = 3;
    open(improvement_editor);
    rename("IMPRNAME", "Great Tent");
    type_into(driver, field(cost), "300");
    type_into(driver, field(upkeep), "8");
    choose_line(driver, field(prerequisite), 0);
    choose_item(2);
    driver.answer("NOTICE");
    choose_item(38);
    EXPECT_FALSE(host::is_visible(field(expiry)));
    choose_item(39);
    EXPECT_TRUE(host::is_visible(field(expiry)));
    rename("IMPRNAME", "Silos");
    choose_line(driver, field(expiry), 2 + AdvanceId::Letters);
    press_ok();

    EXPECT_THAT(rules(), HasSubstr("\nGreat Tent,               255, 8,    no, \n"));
    EXPECT_THAT(rules(), HasSubstr("@ENDWONDER\nAlp,        ; Silos\n"));
    reload();
    EXPECT_EQ(improvements[1].cost, 255);
    EXPECT_EQ(wonder_expiry[0], AdvanceId::Letters);
}

TEST_F(TableEditors, TheImprovementEditorOpensThePicturesOfTheIconSheet)
{
    constexpr int picture_button = 4, others_button = 5;
    open(improvement_editor);
    choose_item(0);
    press_button(picture_button);
    ASSERT_FALSE(sprite_editor_is_open());
    choose_item(40);
    press_button(picture_button);
    expect_to_paint(art_sprites.wonder_icons[1], "ICONS.BMP");
    for (const auto& [choice, picture] :
         {std::pair{0, &art_sprites.view_cursor_sprite}, {8, &art_sprites.explosion_sprites[7]}}) {
        press_button(others_button);
        driver.answer("IMPRMISC", choice);
        expect_to_paint(*picture, "ICONS.BMP");
    }
}

TEST_F(TableEditors, EveryShippedDescriptionFitsTheImprovementEditorsBox)
{
    constexpr Size room{444, 104};
    for (int item = ImprovementId::FirstBuilding; item < improvement_slots; ++item) {
        ASSERT_TRUE(open_text_section("PEDIA", fmt::format("PEDIAIMPROVE{}", item)));
        for (int lines = 1; next_text_line() && text_line.size() > 1; ++lines) {
            EXPECT_LE(QXTextWidth(editor_font().handle, text_line), room.width) << text_line;
            EXPECT_LE(lines * editor_font().height, room.height) << text_line;
        }
    }
    close_text_file();
}

TEST_F(TableEditors, ATribeIsEditedAndKeepsTheGenderAndTitlesOfItsOldLine)
{
    constexpr int style = 0, aggression = 1, unlisted_trait = 3;
    const int player = tribes[TribeId::Hittites].colour;
    ASSERT_EQ(nations[player].tribe, TribeId::Hittites);
    tribes[TribeId::Hittites].female = 1;
    tribes[TribeId::Hittites].personality[Trait::Expansion] = unlisted_trait;
    scenario.write("CITY.TXT", "@Hittites\nHattusa\n@STOP\n");
    nation_names[player].city_style = 3;

    open(tribe_editor);
    EXPECT_EQ(QXComboGetSel(field(style)), 3);
    choose_line(driver, field(style), 2);
    choose_line(driver, field(aggression), 0);
    choose_item(1);
    press_ok();
    EXPECT_EQ(nation_names[player].city_style, 2);
    EXPECT_THAT(rules(), HasSubstr("@LEADERS\nSuppiluliuma, Puduhepa,            0, 1, 2, Hittites,    Hittite,    "
                                   "-1,  3, -1, 2, Labarna, Tawananna\n"));
    EXPECT_EQ(read_text_file(scenario.path("CITY.TXT")), "@HITTITES\nHattusa\n@STOP\n");
}

TEST_F(TableEditors, GoodsGovernmentsAndTitlesAreRenamed)
{
    open(tribe_editor);
    press_button(0);
    driver.answer("RENAMECOMMO", 0);
    driver.answer_text("COMMONAME", "@Gems");
    driver.answer_text("COMMONAME", "Gems and pearls");
    press_button(1);
    driver.answer("RENAMEGOVT", Government::Monarchy);
    driver.answer_text("GOVTNAME", "Duchy");
    press_button(2);
    EXPECT_EQ(driver.wait_for_popup("RENAMETITLE").options[5].text, "Duchy female (Queen)");
    driver.answer("RENAMETITLE", 5);
    driver.answer_text("TITLENAME", "Duchess");
    EXPECT_NE(heap_string(government_names[Government::Monarchy]), "Duchy");
    press_ok();

    EXPECT_EQ(heap_string(tribes[TribeId::Venetians].titles[Government::Monarchy][1]), "Duchess");
    EXPECT_THAT(rules(), HasSubstr("\nDuchy,          King,        Duchess\n"));
    EXPECT_THAT(rules(), HasSubstr("@CARAVAN\nGems and,\nFleece,\n"));
}

TEST_F(TableEditors, TooFewLeadersFailTheRewrite)
{
    const std::string_view too_short = "@GOVERNMENTS\nx\n\n@LEADERS\nA, B\n\n@CARAVAN\nx\n\n";
    scenario.write("RULES.TXT", too_short);
    open(tribe_editor);
    driver.expect_message_box("Error updating RULES.TXT");
    press_ok();
    EXPECT_EQ(rules(), too_short);
}

TEST_F(TableEditors, TheCityPictureEditorOpensTheChosenPictureAndWritesNoRules)
{
    constexpr int picture_button = 3, others_button = 4;
    open(city_picture_editor);
    for (int combo = 0; const int line : {5, 3, 1})
        choose_line(driver, running_editor().combos[combo++], line);
    press_button(picture_button);
    expect_to_paint(art_sprites.city_sprites[47], "CITIES.BMP");

    const ArtSprites& art = art_sprites;
    for (const auto& [choice, picture] : {std::pair{0, &art.fortified_sprite},
                                          {1, &art.airbase_sprite},
                                          {9, &art.flag_sprites[14]},
                                          {10, &art.fortress_sprite},
                                          {11, &art.airbase_planes_sprite},
                                          {12, &art.flag_sprites[1]}}) {
        SCOPED_TRACE(choice);
        press_button(others_button);
        driver.answer("CITYMISC", choice);
        expect_to_paint(*picture, "CITIES.BMP");
    }
    press_ok();
    EXPECT_FALSE(is_open());
    EXPECT_EQ(rules(), "none");
}

} // namespace
} // namespace qor
