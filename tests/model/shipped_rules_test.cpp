// RULES.TXT and CITY.TXT as shipped: everything that the game takes for granted about them and never checks.
#include "base/resettable.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/text/missing_text.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace qor {
namespace {

// Loads the shipped rules anew for each test, in the order the reader depends on: clean state,
// text folder, string heap, then the rules. The tests afterwards look at the filled global tables.
class ShippedRules : public testing::Test {
protected:
    ShippedRules()
    {
        reset_process_state();
        reset_text_settings(test::shipped_game_folder());
        init_string_heap(12000);
        add_heap_string("<nil>");
        read_rules_file();
    }

    // Members are built before the constructor's body runs, so a text found missing while the
    // rules are being read already fails the test.
    MissingTextObserver observer{[](const std::string& what) { ADD_FAILURE() << "missing " << what; }};
};

/// The advances that can be researched by a nation that never learns `shunned`.
std::set<int> reachable_advances(int shunned = AdvanceId::Never)
{
    // None counts as known from the start, which satisfies a prerequisite of nil. Never is not in
    // the set, so a row that needs it stays out, and as the default for `shunned` it matches no
    // row.
    std::set<int> known{AdvanceId::None};
    // Passes over the table repeat until one adds nothing, because a row may depend on a later
    // one. The set can only grow and the rows are limited, so the loop ends.
    for (std::size_t before = 0; before != known.size();) {
        before = known.size();
        for (int row = 0; row < advance_slots; ++row)
            if (row != shunned && known.contains(advances[row].prereq1) && known.contains(advances[row].prereq2))
                known.insert(row);
    }
    return known;
}

// True if `later` cannot be learned without `earlier`, found by shunning `earlier` and seeing
// whether `later` is still within reach. None precedes everything, and an advance does not precede
// itself. A `later` that is out of reach altogether also gives true, so the result means something
// only for reachable advances.
bool comes_before(int earlier, int later)
{
    return earlier == AdvanceId::None || (earlier != later && !reachable_advances(earlier).contains(later));
}

void expect_fits(std::int16_t name, int room)
{
    EXPECT_NE(heap_string(name), " ");
    // The room includes the closing zero, so a name must be shorter than it: room for 15 takes 14
    // characters.
    EXPECT_LT(std::ssize(heap_string(name)), room) << heap_string(name);
}

std::vector<std::string> city_names(std::string_view section)
{
    std::vector<std::string> names;
    open_text_section("CITY", section);
    // The list ends at an empty line, at @STOP or at the end of the file, whichever comes first.
    // Lines arrive in the shared text_line, so they are copied before the next one is read.
    while (next_text_line() && !text_line.empty() && text_line != "@STOP")
        names.push_back(text_line);
    return names;
}

TEST_F(ShippedRules, EveryAdvanceBuildingAndUnitCanBeReached)
{
    // Future is shunned here, so the checks below also fail if an ordinary advance, a building or
    // a unit depends on it.
    const std::set<int> known = reachable_advances(AdvanceId::Future);
    // The count and the loop together show that the rows up to Future are filled without gaps.
    EXPECT_EQ(game.advance_count, AdvanceId::Future + 1);
    for (int row = 0; row < AdvanceId::Future; ++row)
        EXPECT_TRUE(known.contains(row)) << advances[row].code;
    EXPECT_TRUE(reachable_advances().contains(AdvanceId::Future));
    for (int row = ImprovementId::FirstBuilding; row < improvement_slots; ++row)
        EXPECT_TRUE(known.contains(improvements[row].prereq)) << heap_string(improvements[row].name);
    for (int row = 0; row < unit_type_slots; ++row)
        EXPECT_EQ(known.contains(unit_types[row].prereq), row < UnitTypeId::FirstCustom) << row;
}

TEST_F(ShippedRules, AdvancesHaveIconsAndNeverPrecedeTheEpochOfTheirPrerequisites)
{
    for (const Advance& advance : advances) {
        SCOPED_TRACE(advance.code);
        EXPECT_TRUE(advance.epoch >= 0 && advance.epoch < epoch_count);
        EXPECT_TRUE(advance.category >= 0 && advance.category < advance_category_count);
        // A negative prerequisite stands for None or Never and has no row, so it must be ruled out
        // before the table is indexed.
        for (const int prereq : {advance.prereq1, advance.prereq2})
            EXPECT_TRUE(prereq < 0 || advances[prereq].epoch <= advance.epoch);
    }
}

TEST_F(ShippedRules, WondersAndUnitsHaveATimeBeforeTheyAreObsolete)
{
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        const Improvement& row = improvements[wonder_improvement(wonder)];
        const int expiry = wonder_expiry[wonder];
        // A negative expiry means that the wonder does not become obsolete. Otherwise the rule is
        // strict: no order of research may reach the expiry without first passing the wonder's own
        // advance.
        EXPECT_TRUE(expiry < 0 || comes_before(row.prereq, expiry)) << heap_string(row.name);
    }
    // A nation may skip a unit by taking another branch, but some order of research must offer it.
    for (const UnitType& type : unit_types)
        EXPECT_TRUE(type.obsolete_by < 0 || reachable_advances(type.obsolete_by).contains(type.prereq))
            << heap_string(type.name);
}

TEST_F(ShippedRules, AnObsoleteUnitIsUpgradedToABetterOneOfItsDomain)
{
    for (const UnitType& old : unit_types) {
        // Units that do not become obsolete need no successor, and attackers without any attack
        // strength are left out of the comparison.
        if (old.obsolete_by < 0 || (old.role == UnitRole::Attack && old.attack == 0))
            continue;
        SCOPED_TRACE(heap_string(old.name));
        // Searches from the last row backwards, so of several candidates the one furthest down the
        // table is judged. Capacity is part of the match, so that the successor can carry at least
        // as much as the old unit.
        const auto successor = std::find_if(unit_types.rbegin(), unit_types.rend(), [&](const UnitType& type) {
            return type.prereq == old.obsolete_by && type.role == old.role && type.capacity >= old.capacity;
        });
        // Must stop the test at once, since the lines below dereference the iterator.
        ASSERT_NE(successor, unit_types.rend());
        EXPECT_EQ(successor->domain, old.domain);
        // Strength is attack plus defence, times hit points: 4 and 2 with 10 hit points make 60,
        // which a successor with 3 and 3 just equals.
        EXPECT_GE((successor->attack + successor->defence) * successor->hit_points,
                  (old.attack + old.defence) * old.hit_points);
    }
}

TEST_F(ShippedRules, UnitNumbersFitASignedByte)
{
    for (const UnitType& type : unit_types) {
        SCOPED_TRACE(heap_string(type.name));
        // These are the values as stored, not as written in the file. Hit points are stored
        // tenfold, so 12 in the file still fits as 120 but 13 would not.
        for (const int value : {type.moves, type.hit_points, type.firepower, type.cost})
            EXPECT_TRUE(value >= 1 && value <= INT8_MAX) << value;
        EXPECT_LT(type.domain, domain_count);
        EXPECT_LT(type.role, unit_role_count);
    }
}

TEST_F(ShippedRules, UnitRowsSuitTheirFixedRoles)
{
    using namespace UnitTypeId;
    for (int row = 0; row < FirstCustom; ++row) {
        // The ranges rely on the order of the unit constants: a row put between Fighter and
        // JetBomber must fly, and one between Galley and Troopship must float.
        const bool flies = (row >= Fighter && row <= JetBomber) || row == Missile || row == NuclearMissile;
        const bool floats = row >= Galley && row <= Troopship;
        EXPECT_EQ(unit_types[row].domain, flies ? Domain::Air : floats ? Domain::Sea : Domain::Land) << row;
        EXPECT_EQ(unit_types[row].is_nuclear(), row == NuclearMissile) << row;
        EXPECT_EQ(unit_types[row].has(UnitAbility::Missile), row == Missile || row == NuclearMissile) << row;
        // Holds in both directions: sea transports carry something, and no other standard unit
        // does.
        EXPECT_EQ(unit_types[row].capacity > 0, unit_types[row].role == UnitRole::SeaTransport) << row;
    }
    const auto expect_role = [](int role, std::initializer_list<int> rows) {
        for (const int row : rows)
            EXPECT_EQ(unit_types[row].role, role) << row;
    };
    expect_role(UnitRole::Settle, {Settlers, Engineers});
    expect_role(UnitRole::Defend, {Militia, Spearmen, Musketeers, Riflemen});
    expect_role(UnitRole::AirSuperiority, {Fighter, JetFighter});
    expect_role(UnitRole::SeaTransport, {Galley, Carrack, Merchantman, Troopship});
    expect_role(UnitRole::Diplomacy, {Diplomat, Spy});
    expect_role(UnitRole::Trade, {Caravan, Lorries});

    EXPECT_EQ(unit_types[Settlers].prereq, AdvanceId::None);
    EXPECT_EQ(unit_types[Militia].prereq, AdvanceId::None);
    EXPECT_EQ(unit_types[Musketeers].prereq, AdvanceId::BlackPowder);
    // Any real advance will do, but neither None nor Never, which are negative.
    EXPECT_GE(unit_types[Tanks].prereq, 0);
    EXPECT_TRUE(unit_types[Militia].flags.empty() && unit_types[Carrack].flags.empty());
    EXPECT_TRUE(unit_types[Paratroopers].has(UnitAbility::Paradrop));
    EXPECT_TRUE(unit_types[Fighter].has(UnitAbility::AttacksAircraft));
}

TEST_F(ShippedRules, BuildingsComeAfterThoseTheyNeedAndWithTheAdvancesThatMakeThemWork)
{
    using namespace ImprovementId;
    // In each pair the second building builds on the first, so its advance must not be attainable
    // without the advance of the first. Two buildings with the same advance would fail, because
    // comes_before is strict.
    const std::pair<int, int> tiers[] = {{Market, Bank},        {Bank, Bourse},     {Archive, College},
                                         {College, Laboratory}, {Aqueduct, Sewers}, {Factory, RobotWorks}};
    for (const auto& [lower, upper] : tiers)
        EXPECT_TRUE(comes_before(improvements[lower].prereq, improvements[upper].prereq)) << upper;
    EXPECT_EQ(improvements[Shrine].prereq, AdvanceId::AncestorRites);
    EXPECT_EQ(improvements[Minster].prereq, AdvanceId::OneFaith);
    EXPECT_EQ(improvements[ColdStore].prereq, AdvanceId::ColdStorage);
    EXPECT_EQ(improvements[Airport].prereq, AdvanceId::Radio);
    for (const int part : {ShipStructure, ShipComponent, ShipModule})
        EXPECT_GE(improvements[part].prereq, 0);
}

// A computer nation that has rockets before any human does would never start the wonder that opens the space race.
TEST_F(ShippedRules, TheSpaceportComesBeforeRockets)
{
    // Holds for any order of research, since Rockets must be out of reach while the wonder's
    // advance is shunned.
    EXPECT_TRUE(comes_before(improvements[wonder_improvement(WonderId::SpaceProgramme)].prereq, AdvanceId::Rockets));
}

TEST_F(ShippedRules, TerrainCanBeCrossedDefendedAndWorked)
{
    // Covers the whole table, including the rows past the basic terrains, which have movement and
    // defence values too.
    for (const TerrainRule& rule : terrain_rules)
        EXPECT_TRUE(rule.move_cost > 0 && rule.defence > 0) << heap_string(rule.name);
    EXPECT_EQ(terrain_rules[Terrain::Ocean].irrigation_result, WorkResult::Impossible);
    EXPECT_EQ(terrain_rules[Terrain::Ocean].mining_result, WorkResult::Impossible);
    EXPECT_GT(terrain_rules[Terrain::Plains].irrigation_ai, 0);
    EXPECT_GT(terrain_rules[Terrain::Grassland].irrigation_ai, 0);
    EXPECT_GT(terrain_rules[Terrain::Hills].mining_ai, 0);
}

// Checks each kind of name against its own limit. Both leaders of a tribe are checked, not just
// the one in use, because a change of sex brings in the other.
TEST_F(ShippedRules, NamesSurviveTheEditors)
{
    for (const Advance& advance : advances)
        expect_fits(advance.name, NameRoom::Advance);
    for (const Improvement& improvement : improvements)
        expect_fits(improvement.name, NameRoom::Improvement);
    for (const UnitType& type : unit_types)
        expect_fits(type.name, NameRoom::UnitType);
    for (const TerrainRule& rule : terrain_rules)
        expect_fits(rule.name, NameRoom::Terrain);
    for (const std::int16_t name : government_names)
        expect_fits(name, NameRoom::Government);
    for (const std::int16_t name : commodity_names)
        expect_fits(name, NameRoom::Commodity);
    for (const Tribe& tribe : tribes) {
        for (const std::int16_t name : {tribe.male_leader, tribe.female_leader, tribe.plural, tribe.adjective})
            expect_fits(name, NameRoom::Tribe);
        for (const RulerTitles& titles : tribe.titles)
            for (const std::int16_t title : titles)
                expect_fits(title, NameRoom::Title);
    }
}

TEST_F(ShippedRules, EveryColourHasThreeTribes)
{
    // A multiset keeps repeated colours, so they can be counted; seven colours with three tribes
    // each account for 21 tribes.
    std::multiset<int> colours;
    for (const Tribe& tribe : tribes) {
        colours.insert(tribe.colour);
        for (const int trait : tribe.personality)
            EXPECT_LE(std::abs(trait), 1) << heap_string(tribe.plural);
    }
    for (int colour = 1; colour <= 7; ++colour)
        EXPECT_EQ(colours.count(colour), 3U) << colour;
}

TEST_F(ShippedRules, EveryTribeHasCityNamesThatFitAndThatNoOtherUses)
{
    // A tribe's city names stand in CITY.TXT under its plural name, so renaming a tribe in the
    // rules means renaming that section too. EXTRA is checked along with them.
    std::vector<std::string> sections{"EXTRA"};
    for (const Tribe& tribe : tribes)
        sections.push_back(heap_string(tribe.plural));

    // Shared by all the sections, so a name used twice fails whether the repeat is in the same
    // list or in another tribe's. A name that is too long fails on its length and is not recorded.
    std::set<std::string> seen;
    for (const std::string& section : sections) {
        const std::vector<std::string> names = city_names(section);
        EXPECT_GE(names.size(), 20U) << section;
        for (const std::string& name : names)
            EXPECT_TRUE(name.size() <= 15 && seen.insert(name).second) << name;
    }

    const std::vector<std::string> chiefs = city_names("BARBARIANS");
    // Guards front() against an empty list and asks for at least one name after the count.
    ASSERT_GT(chiefs.size(), 1U);
    // The first line of this section is the number of names that follow: three chiefs make four
    // lines, starting with 3. Adding a chief therefore means raising that number.
    EXPECT_EQ(parse_number(chiefs.front()), std::ssize(chiefs) - 1);
}

} // namespace
} // namespace qor
