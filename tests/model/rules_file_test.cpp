// The reader, on a small rules file whose rows the tests replace.
#include "base/resettable.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/support/fatal_error.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace qor {
namespace {

using Lines = std::vector<std::string>;

/// Ordered by key, which is not the order of reading: the reader has to search backwards too.
using Sections = std::map<std::string, Lines>;

// Gives every section enough valid rows to be read without error, so a test can spoil or replace a
// single row and know that the outcome is due to it. Rows within a section are alike, which makes
// a replaced one stand out. KELDRING and UNITS are kept short on purpose: the reader fills up the
// rest of those tables.
Sections plain_rules()
{
    return {{"COSMIC", Lines(22, "4")},
            {"KELDRING", Lines(3, "Idea, 1, 0, nil, nil, 0, 0")},
            {"IMPROVE", Lines(67, "House, 1, 0, nil")},
            {"ENDWONDER", Lines(28, "nil")},
            {"UNITS", Lines(2, "Band, nil, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, nil, 0")},
            {"TERRAIN", Lines(33, "Land, 1, 2, 0, 0, 0, no, 0, 0, 0, no, 0, 0, 0, no")},
            {"GOVERNMENTS", Lines(7, "Rule, Lord, Lady")},
            {"LEADERS", Lines(21, "Tom, Ann, 0, 1, 0, Folk, Folkish, 0, 0, 0")},
            {"CARAVAN", Lines(16, "Goods,")},
            {"ORDERS", Lines(12, "Wait, W")},
            {"DIFFICULTY", Lines(6, "Fair")},
            {"ATTITUDES", Lines(9, "Calm")}};
}

// Writes a section as its key line, its rows and an empty line, which is what ends the section for
// the reader.
std::string file_text(const Sections& sections)
{
    std::string text;
    for (const auto& [key, lines] : sections) {
        text += "@" + key + "\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        text += "\r\n";
    }
    return text;
}

// Holds a temporary game folder and the sections to be written there. A test edits `rules`, then
// calls read(), which writes the file before loading it; edits made after that have no effect
// until the next write.
class RulesFile : public testing::Test {
protected:
    RulesFile()
    {
        reset_process_state();
        reset_text_settings(folder.path());
    }

    void write() const { folder.write("RULES.TXT", file_text(rules)); }

    void read() const
    {
        write();
        // The heap is started afresh for each read, so handles from an earlier read must not be
        // kept. The <nil> string goes in before the rules are read, so no name from the file takes
        // the first place.
        init_string_heap(20000);
        add_heap_string("<nil>");
        read_rules_file();
    }

    // The scenario's file is added beside the game's own, which read() still writes, so both are
    // there for the reader to choose from.
    void use_scenario(const Sections& sections) const
    {
        folder.write("scenario/RULES.TXT", file_text(sections));
        scenario_folder = folder.path("scenario");
    }

    test::TempFolder folder;
    Sections rules = plain_rules();
};

TEST_F(RulesFile, CosmicValuesAreHeldToTheirRanges)
{
    Lines& lines = rules["COSMIC"];
    lines[0] = "0";
    lines[1] = "300 ; too many";
    lines[3] = "7";
    lines[19] = "0x20";
    lines[21] = "9";
    read();
    // Out-of-range values are moved to the nearest limit instead of being refused: 0 becomes 1,
    // 300 becomes 100 and 7 becomes 8.
    EXPECT_EQ(cosmic.road_multiplier, 1);
    EXPECT_EQ(cosmic.ship_loss_odds, 100);
    EXPECT_EQ(cosmic.food_box_rows, 8);
    // Hexadecimal is understood: 0x20 is 32.
    EXPECT_EQ(cosmic.paradrop_range, 32);
    // None of the replaced lines sets this one; it is the 4 from plain_rules, raised to its
    // minimum.
    EXPECT_EQ(cosmic.flight_time_factor, 25);
    EXPECT_EQ(cosmic.max_science_rate, 9);
}

TEST_F(RulesFile, EveryColumnReachesItsField)
{
    // Replaced rows sit at or near the end of their sections and use differing numbers, so a
    // shifted row or a swapped column would be noticed. Advance codes belong to rows, not names:
    // AFl is row 0, Alp row 1 and Amp row 2, whatever the rows are called.
    rules["KELDRING"][2] = "Oars, 7, -2, Alp, AFl, 3, 4, ignored";
    rules["IMPROVE"][66] = "Tower, 300, 5, Amp";
    rules["ENDWONDER"][27] = "Alp, ; Tower";
    rules["UNITS"][1] = "Raft, Amp, 2, 3., 4, 5a, 6d, 7h, 8f, 250, 9, 1, Alp, 100000000100000";
    rules["TERRAIN"][10] = "Sea, 1, 2, 3, 4, 5, YES, 6, 7, 8, Jun, 9, 10, 11, No";
    // This late row has no work columns, so the text after the fifth number must not be looked up
    // as a terrain.
    rules["TERRAIN"][32] = "Kelp, 5, 4, 3, 2, 1, not a reference";
    rules["CARAVAN"][15] = "Tea, ignored";
    rules["ORDERS"][11] = "Dance, Dx";
    rules["DIFFICULTY"][5] = "Hard, very";
    rules["ATTITUDES"][8] = "Cross";
    read();

    const Advance& a = advances[2];
    EXPECT_EQ(std::tie(heap_string(a.name), a.ai_value, a.modifier, a.prereq1, a.prereq2, a.epoch, a.category),
              std::tuple("Oars", 7, -2, 1, 0, 3, 4));
    const Improvement& i = improvements[66];
    // The cost is kept in one byte, so 300 wraps to 44.
    EXPECT_EQ(std::tie(heap_string(i.name), i.cost, i.upkeep, i.prereq), std::tuple("Tower", 300 - 256, 5, 2));
    EXPECT_EQ(wonder_expiry[27], 1);

    const UnitType& u = unit_types[1];
    // Moves are stored in quarters here, 3 becoming 12. Letters or a point after a number are
    // ignored.
    EXPECT_EQ(std::tie(heap_string(u.name), u.obsolete_by, u.domain, u.moves, u.range, u.attack, u.defence),
              std::tuple("Raft", 2, 2, 3 * 4, 4, 5, 6));
    // Hit points are stored tenfold, and a cost of 250 is held to 200.
    EXPECT_EQ(std::tie(u.hit_points, u.firepower, u.cost, u.capacity, u.role, u.prereq),
              std::tuple(70, 8, 200, 9, 1, 1));
    EXPECT_EQ(u.flags, UnitAbilities({UnitAbility::SeesInvisible, UnitAbility::UnsafeAtSea}));

    const TerrainRule& t = terrain_rules[10];
    EXPECT_EQ(std::tie(heap_string(t.name), t.move_cost, t.defence, t.food, t.shields, t.trade),
              std::tuple("Sea", 1, 2, 3, 4, 5));
    // YES gives -2 and No gives -1, in either case of letters, while a terrain code gives its row.
    EXPECT_EQ(std::tie(t.irrigation_result, t.irrigation_bonus, t.irrigation_turns, t.irrigation_ai),
              std::tuple(-2, 6, 7, 8));
    EXPECT_EQ(std::tie(t.mining_result, t.mining_bonus, t.mining_turns, t.mining_ai, t.transform_result),
              std::tuple(9, 9, 10, 11, -1));
    EXPECT_EQ(terrain_rules[32].food, 3);

    EXPECT_EQ(heap_string(commodity_names[15]), "Tea");
    // Orders are stored one place further on than their row in the file: row 11 lands in 12. Of
    // the key column just the first letter is kept.
    EXPECT_EQ(heap_string(order_names[12].name), "Dance");
    EXPECT_EQ(order_names[12].key, 'D');
    // Difficulty names take the whole line, comma included, unlike commodity names, which stop at
    // the comma.
    EXPECT_EQ(heap_string(difficulty_names[5]), "Hard, very");
    EXPECT_EQ(heap_string(attitude_names[8]), "Cross");
    EXPECT_FALSE(is_text_file_open());
}

TEST_F(RulesFile, ShortSectionsAreFilledWithRowsThatDoNotExist)
{
    // The first read fills rows 2 to 4 with values that differ from the defaults, so the second
    // read has to clear them and cannot pass by finding untouched memory.
    rules["UNITS"].resize(5, "Old, nil, 1, 1, 1, 9, 9, 9, 9, 9, 9, 1, nil, 1");
    rules["KELDRING"].resize(5, "Old, 9, 9, nil, nil, 1, 1");
    read();
    // A line with nothing but a comment ends the section just as an empty line does. Two units and
    // three advances are left, and the later Old rows are not read.
    rules["UNITS"][2] = "; the rest is a comment";
    rules["KELDRING"][3] = "";
    read();

    EXPECT_EQ(game.advance_count, 3);
    const Advance& a = advances[4];
    EXPECT_EQ(std::tie(heap_string(a.name), a.exists, a.ai_value, a.modifier, a.prereq1, a.prereq2, a.epoch),
              std::tuple("Advance 5", false, 3, 0, -2, -2, 0));
    // The code comes from the row, so even a row that does not exist has one.
    EXPECT_STREQ(a.code, "Ato");
    const UnitType& u = unit_types[4];
    EXPECT_EQ(std::tie(heap_string(u.name), u.obsolete_by, u.prereq, u.attack, u.cost, u.defence, u.moves, u.domain),
              std::tuple("Unit 5", -2, -2, 1, 1, 0, 0, 0));
    EXPECT_TRUE(u.flags.empty());
}

TEST_F(RulesFile, WhatNeedsAMissingAdvanceBecomesUnreachableButUnitsKeepTheReference)
{
    // A first prerequisite of "no" removes the advance itself. The count drops to 2, but the
    // remaining rows keep their places, so Alp still means row 1.
    rules["KELDRING"] = {"Gone, 1, 0, no, nil, 0, 0", "Root, 1, 0, nil, nil, 0, 0", "Orphan, 1, 0, Alp, AFl, 0, 0"};
    rules["IMPROVE"][1] = "House, 1, 0, AFl";
    rules["UNITS"][0] = "Band, nil, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, AFl, 0";
    read();
    EXPECT_FALSE(advances[0].exists);
    EXPECT_EQ(game.advance_count, 2);
    EXPECT_EQ(advances[2].prereq1, 1);
    EXPECT_EQ(advances[2].prereq2, AdvanceId::Never);
    EXPECT_EQ(improvements[1].prereq, AdvanceId::Never);
    // Buildings and advances that need the removed row get Never, while a unit keeps row 0 as its
    // prerequisite.
    EXPECT_EQ(unit_types[0].prereq, 0);
}

TEST_F(RulesFile, TribesTakeTheDefaultTitlesExceptWhereTheyHaveTheirOwn)
{
    // The numbers 5, 9 and 8 are held to female 1, colour 7 and city style 3. Titles follow in
    // threes: government, male title, female title. Government 7 is beyond the last, 6, and the
    // final 4 stands where a title belongs, so government 4 keeps Lady.
    rules["LEADERS"][0] = "Al, Bea, 5, 9, 8, Elves, Elven, -1, 0, 1, 7, X, X, 3, Duke, Duchess, 0, 4, Y, Y";
    read();
    const Tribe& t = tribes[0];
    EXPECT_EQ(std::tie(heap_string(t.leader), t.female, t.colour, t.city_style, heap_string(t.adjective)),
              std::tuple("Bea", 1, 7, 3, "Elven"));
    EXPECT_EQ(t.personality, (std::array<std::int8_t, 3>{-1, 0, 1}));
    EXPECT_EQ(heap_string(t.titles[3][0]), "Duke");
    EXPECT_EQ(heap_string(t.titles[3][1]), "Duchess");
    EXPECT_EQ(heap_string(t.titles[4][1]), "Lady");
    EXPECT_EQ(tribes[1].titles, government_titles);
}

TEST_F(RulesFile, ResettingTribeTextsUndoesCustomNames)
{
    read();
    Tribe& tribe = tribes[20];
    // A negative handle marks a custom text, so flipping the sign imitates a renamed tribe without
    // adding strings.
    for (std::int16_t* handle : {&tribe.leader, &tribe.plural, &tribe.adjective, &tribe.titles[6][1]})
        *handle = static_cast<std::int16_t>(-*handle);
    tribe.female = 1;
    reset_tribe_texts();
    // The file gives this tribe the male leader Tom. The reset chooses by the current `female`, so
    // it takes Ann.
    EXPECT_EQ(heap_string(tribe.leader), "Ann");
    EXPECT_EQ(heap_string(tribe.plural), "Folk");
    EXPECT_EQ(heap_string(tribe.adjective), "Folkish");
    EXPECT_EQ(tribe.titles, government_titles);
}

TEST_F(RulesFile, RereadingWithKeptNamesChangesOnlyNumbers)
{
    read();
    const int strings = heap_string_count();
    rules["KELDRING"][0] = "New, 9, 0, nil, nil, 0, 0";
    rules["IMPROVE"][0] = "New, 9, 0, nil";
    rules["UNITS"][0] = "New, nil, 0, 1, 0, 9, 1, 1, 1, 1, 0, 0, nil, 0";
    // Calls write() rather than read(), because read() would start a new heap and the old name
    // handles would no longer mean anything.
    write();
    read_advances_section(true);
    read_units_section(true);
    read_improvements_section(true);
    EXPECT_EQ(std::tie(advances[0].ai_value, improvements[0].cost, unit_types[0].attack), std::tuple(9, 9, 9));
    EXPECT_EQ(std::tie(heap_string(advances[0].name), heap_string(improvements[0].name)), std::tuple("Idea", "House"));
    EXPECT_EQ(heap_string(unit_types[0].name), "Band");
    // Rows beyond the end of the section keep their made-up names as well.
    EXPECT_EQ(heap_string(unit_types[61].name), "Unit 62");
    EXPECT_EQ(heap_string_count(), strings);
}

TEST_F(RulesFile, AScenarioWithoutImprovementsGetsTheGamesLaterSections)
{
    // UNITS is present but empty. Had it been used, the unit rows would have been filled up with
    // prerequisite -2 instead of None.
    use_scenario({{"KELDRING", {"Magic, 1, 0, nil, nil, 0, 0"}}, {"UNITS", {}}});
    read();
    EXPECT_EQ(cosmic.road_multiplier, 4);
    EXPECT_EQ(heap_string(advances[0].name), "Magic");
    EXPECT_EQ(unit_types[0].prereq, AdvanceId::None);

    // Reading the sections one at a time must choose the same files as reading everything.
    read_advances_section(true);
    read_units_section(true);
    EXPECT_EQ(unit_types[0].prereq, AdvanceId::None);
}

TEST_F(RulesFile, AMissingSectionIsReportedByName)
{
    // The file as `rules` gives it, unless `contents` are given.
    const auto report_of = [this](const char* contents = nullptr) {
        try {
            write();
            if (contents)
                folder.write("RULES.TXT", contents);
            init_string_heap(20000);
            add_heap_string("<nil>");
            read_rules_file();
        } catch (const FatalError& error) {
            EXPECT_EQ(std::tuple(error.code, error.module),
                      std::tuple(FatalCode::FileOrSectionMissing, Module::GameFiles));
            // The text of the error names file and section; a read that succeeds gives "nothing",
            // which no expectation accepts.
            return error.extra_text;
        }
        return std::string("nothing");
    };
    // With the trap alive a fatal error is thrown and can be caught; without it the program would
    // end.
    const FatalErrorTrap trap;
    for (const auto& [key, lines] : plain_rules()) {
        rules = plain_rules();
        rules.erase(key);
        EXPECT_EQ(report_of(), "RULES.TXT @" + key);
    }

    EXPECT_EQ(report_of("junk\r\nand more, 1, 2\r\n"), "RULES.TXT @COSMIC") << "not a bad reference";

    // A scenario's file is read as a whole from where its improvements are, and it is that copy which is named.
    rules = plain_rules();
    // This scenario has improvements, so its units must come from it too, and the game's complete
    // copy is not used to fill the gap.
    Sections own = plain_rules();
    own.erase("UNITS");
    use_scenario(own);
    EXPECT_EQ(report_of(), "scenario/RULES.TXT @UNITS");
    // Without improvements the scenario's missing units no longer matter; the reader goes on in
    // the game's file, where LEADERS is now the gap.
    own.erase("IMPROVE");
    use_scenario(own);
    rules.erase("LEADERS");
    EXPECT_EQ(report_of(), "RULES.TXT @LEADERS") << "the later sections come from the game's own copy";
}

TEST_F(RulesFile, ABadReferenceIsReportedWithItsLineRowAndColumn)
{
    // The code depends on the section, though KELDRING and ENDWONDER share -4. The column counts
    // references, not commas: in TERRAIN irrigation is 0, mining 1 and transformation 99, while
    // both unit references report 0. Advance codes are matched by exact case, so alp and NIL are
    // refused, and a missing column is as bad as an unknown code.
    const struct {
        const char* section;
        const char* line;
        int code;
        int column;
    } cases[] = {
        {"KELDRING", "Idea, 1, 0, alp, nil, 0, 0", -4, 0},
        {"KELDRING", "Idea, 1, 0, nil, NIL, 0, 0", -4, 1},
        {"IMPROVE", "House, 1, 0", -5, 0},
        {"ENDWONDER", "Xyz", -4, 0},
        {"UNITS", "Band, Xyz, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, nil, 0", -6, 0},
        {"UNITS", "Band, nil, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, Xyz, 0", -6, 0},
        {"TERRAIN", "Land, 1, 2, 0, 0, 0, Oas, 0, 0, 0, no, 0, 0, 0, no", -7, 0},
        {"TERRAIN", "Land, 1, 2, 0, 0, 0, no, 0, 0, 0, pln, 0, 0, 0, no", -7, 1},
        {"TERRAIN", "Land, 1, 2, 0, 0, 0, no, 0, 0, 0, no, 0, 0, 0, nil", -7, 99},
    };
    const FatalErrorTrap trap;
    for (const auto& bad : cases) {
        rules = plain_rules();
        rules[bad.section][1] = bad.line;
        try {
            read();
            ADD_FAILURE() << "accepted " << bad.line;
        } catch (const FatalError& error) {
            // The fourth value is the row within the section, which is 1 because the second row
            // was replaced.
            EXPECT_EQ(
                std::tuple(static_cast<int>(error.code), error.module, error.extra_text, error.data1, error.data2),
                std::tuple(bad.code, Module::GameFiles, bad.line, 1, bad.column));
        }
    }
}

TEST_F(RulesFile, ABadReferenceEndsTheProgramWithExitCodeThree)
{
    rules["IMPROVE"][8] = "Moat, 4, 0, Dig";
    // There is no trap here, so the error really ends the process. EXPECT_EXIT runs the read in a
    // child process and looks for the bad line in what it prints to standard error.
    EXPECT_EXIT(read(), testing::ExitedWithCode(3), "Moat, 4, 0, Dig");
}

} // namespace
} // namespace qor
