// The encyclopedia in the running program: its own pages, and the way to an outside program.
#include "base/files.h"
#include "base/paths.h"
#include "driver/driver.h"
#include "host/system/folders.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "model/rules/rule_tables.h"
#include "model/text/text_settings.h"
#include "screens/pedia/external_pedia.h"
#include "screens/pedia/fact_pages.h"
#include "screens/pedia/pedia.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Pedia : public testing::Test {
protected:
    // Both the size the driver starts with and the bounds that each page is measured against.
    static constexpr Size screen{640, 480};

    Pedia() { driver.start_new_game(); }

    // Returns while open_pedia may still be waiting in a popup, so the flag tells whether it has
    // been left. The lambda copies topic and index, because it can outlive this call.
    void open(Command topic, int index)
    {
        returned = false;
        driver.invoke([=, this] {
            open_pedia(topic, index);
            returned = true;
        });
    }

    /// Also checks that the page fits the smallest screen.
    std::string read(Command topic, int index)
    {
        open(topic, index);
        // A page that does not come up makes value throw, so reading it also tests that it exists.
        const ShownPopup page = driver.popup().value();
        EXPECT_TRUE(Rect::from_size(screen).contains(page.rect)) << page.title;
        driver.answer(page.key);
        return page.text;
    }

    /// One that cannot be started.
    static void install_outside_program()
    {
        ASSERT_TRUE(make_folder(join_path(host::program_folder(), "pedia")));
        ASSERT_TRUE(replace_file(join_path(host::program_folder(), "pedia/get_info.exe"), "no program"));
    }

    // What the game wrote for the outside program, or an empty text if it wrote nothing.
    static std::string request()
    {
        return read_text_file(join_path(host::program_folder(), "pedia/get_info.txt")).value_or("");
    }

    Driver driver{{.screen = screen}};
    bool returned = false;
};

/// These figures are plain text, so they must be changed along with the rules.
TEST_F(Pedia, TheFiguresInItsTextsAreThoseOfTheRules)
{
    // Covers 0 to 8, with 0 spelt "no". A larger figure makes at throw, and the list must then be
    // extended along with the rules.
    const auto spelt = [](int number) {
        return std::array{"no", "one", "two", "three", "four", "five", "six", "seven", "eight"}.at(number);
    };
    const auto support = [&](int units) { return HasSubstr(fmt::format("supports {} units free", spelt(units))); };
    const auto rations = [&](int food) { return HasSubstr(fmt::format("Settlers eat {} food", spelt(food))); };
    const auto government = [&](int form) { return read(Command::PediaGovernments, form); };

    // The full stop belongs to the match: without it, "size 8" would also be found in "size 80".
    EXPECT_THAT(read(Command::PediaImprovements, ImprovementId::Aqueduct),
                HasSubstr(fmt::format("size {}.", cosmic.aqueduct_size)));
    EXPECT_THAT(read(Command::PediaImprovements, ImprovementId::Sewers),
                HasSubstr(fmt::format("size {}.", cosmic.sewer_size)));
    EXPECT_THAT(read(Command::PediaUnits, UnitTypeId::Paratroopers),
                HasSubstr(fmt::format("up to {} squares", cosmic.paradrop_range)));
    // Each of the three governments is tied to its own field for free units, so a text that quotes
    // the figure of another one fails if the two differ.
    EXPECT_THAT(government(Government::Monarchy),
                AllOf(support(cosmic.free_units_1), rations(cosmic.settler_food_low)));
    EXPECT_THAT(government(Government::Collective),
                AllOf(support(cosmic.free_units_2), rations(cosmic.settler_food_high)));
    // The rate is kept in tenths and shown in percent, so a value of 5 would read 50%.
    EXPECT_THAT(government(Government::Theocracy),
                AllOf(support(cosmic.free_units_3),
                      HasSubstr(fmt::format("at most {}% of trade goes to science, and {}% of that is lost",
                                            10 * cosmic.max_science_rate, cosmic.science_penalty))));
}

// There are no expectations here because read makes them: it throws without a page and checks its
// rectangle against the screen.
TEST_F(Pedia, EveryPageExistsAndFitsTheSmallestScreen)
{
    // Future is itself an advance with a page, so the bound is included, unlike those of the other
    // loops.
    for (int advance = 0; advance <= AdvanceId::Future; ++advance)
        read(Command::PediaAdvances, advance);
    for (int type = 0; type < unit_type_slots; ++type)
        read(Command::PediaUnits, type);
    for (int row = ImprovementId::FirstBuilding; row < improvement_slots; ++row)
        read(Command::PediaImprovements, row);
    for (int government = 0; government < government_count; ++government)
        read(Command::PediaGovernments, government);
}

// The negated matches guard the lines that are left out: a galley's page says nothing of sight, a
// militia's nothing of cargo and a wonder's nothing of upkeep.
TEST_F(Pedia, PagesCarryTheFiguresAndOnlyTheFactsThatApply)
{
    EXPECT_THAT(read(Command::PediaAdvances, AdvanceId::Bronze),
                AllOf(HasSubstr("Requires: None"), HasSubstr("Leads to: Coinage (with Letters)"),
                      HasSubstr("Unit: Spearmen 1/3/1 (20)"), HasSubstr("Golden Sea Gate"), Not(HasSubstr("now"))));
    EXPECT_THAT(read(Command::PediaAdvances, AdvanceId::Collectivism),
                AllOf(HasSubstr("Heavy Industry, National Service"), HasSubstr("government"), HasSubstr("Minster")));
    EXPECT_THAT(read(Command::PediaAdvances, AdvanceId::Radio),
                AllOf(HasSubstr("airbases"), HasSubstr("effect of Ysolde's Grand Tour.")));
    EXPECT_THAT(read(Command::PediaUnits, UnitTypeId::Galley),
                AllOf(HasSubstr("Movement: 3"), HasSubstr("Carries: 2"), HasSubstr("sink"), Not(HasSubstr("Sees"))));
    EXPECT_THAT(read(Command::PediaUnits, UnitTypeId::Militia), Not(HasSubstr("Carries")));
    EXPECT_THAT(read(Command::PediaImprovements, ImprovementId::Arena),
                AllOf(HasSubstr("Cost: 90"), HasSubstr("Upkeep: 3 gold"), HasSubstr("spectacles")));
    // The topic of wonders expects a row of the improvements, so the number of the wonder is
    // converted first.
    EXPECT_THAT(read(Command::PediaWonders, wonder_improvement(WonderId::Walls)),
                AllOf(HasSubstr("Ends with: Dynamite"), Not(HasSubstr("Upkeep"))));
}

TEST_F(Pedia, AListComesBackUntilItIsCancelled)
{
    // Without an index the command opens the list to pick from instead of a page.
    open(Command::PediaUnits, none);
    EXPECT_EQ(driver.wait_for_popup("PEDIAPICKUNIT").options.size(), 51U);
    driver.cancel("PEDIAPICKUNIT");

    open(Command::PediaGovernments, none);
    // This entry stands for no single government but has a page like the others. Once the page is
    // closed the list returns, and only Cancel leaves it.
    driver.answer("PEDIAPICKGOVT", all_governments);
    driver.answer("PEDIAGOVT");
    driver.cancel("PEDIAPICKGOVT");
    EXPECT_TRUE(returned);
}

/// The first entry of a list may have the id 0, which names an item like any other.
TEST_F(Pedia, EveryEntryOfAListLeadsToItsPageAndIsSelectedWhenTheListReturns)
{
    // For each topic the popup of its list and the start of the key of its pages.
    const struct {
        Command topic;
        std::string list;
        std::string page;
    } cases[] = {{Command::PediaAdvances, "PEDIAPICKQOR", "PEDIAQOR"},
                 {Command::PediaUnits, "PEDIAPICKUNIT", "PEDIAUNIT"},
                 {Command::PediaImprovements, "PEDIAPICKIMPROVE", "PEDIAIMPROVE"},
                 {Command::PediaGovernments, "PEDIAPICKGOVT", "PEDIAGOVT"}};
    for (const auto& row : cases) {
        open(row.topic, none);
        const std::vector<ShownPopup::Option> options = driver.wait_for_popup(row.list).options;
        // The second entry is used below, so there must be at least two.
        ASSERT_GE(options.size(), 2U) << row.list;
        for (const int id : {options.front().id, options[1].id, options.back().id}) {
            driver.answer(row.list, id);
            const std::optional<ShownPopup> page = driver.popup();
            ASSERT_TRUE(page) << row.list << " " << id;
            // Only the start of the key is compared, since pages of one topic may have keys that
            // go on differently.
            EXPECT_THAT(page->key, testing::StartsWith(row.page)) << id;
            driver.answer(page->key);
            const ShownPopup again = driver.wait_for_popup(row.list);
            // Checked first, as option gives null for an entry that is not in the list and the
            // next line reads through it.
            ASSERT_NE(again.option(id), nullptr);
            EXPECT_TRUE(again.option(id)->selected) << row.list << " " << id;
        }
        driver.cancel(row.list);
        EXPECT_TRUE(returned) << row.list;
    }
}

/// Rules without any units, buildings or advances leave a list with nothing to pick, and so nothing to show.
TEST_F(Pedia, AnEmptyListLeavesAtOnce)
{
    // The lists leave out whatever can never be had, so changing the prerequisites empties them.
    // Advances have a flag of their own for it.
    for (UnitType& type : unit_types)
        type.prereq = AdvanceId::Never;
    for (int row = ImprovementId::FirstBuilding; row < improvement_slots; ++row)
        improvements[row].prereq = AdvanceId::Never;
    for (Advance& advance : advances)
        advance.exists = false;
    for (const Command topic : {Command::PediaUnits, Command::PediaImprovements, Command::PediaAdvances}) {
        open(topic, none);
        const std::optional<ShownPopup> shown = driver.popup();
        // The key is read only when the assertion fails, and then there is a popup to read it
        // from.
        ASSERT_FALSE(shown) << shown->key;
        EXPECT_TRUE(returned);
    }
}

TEST_F(Pedia, AnInstalledProgramGetsTheRequestsThatItKnows)
{
    install_outside_program();
    // Set before the first request, so that all of them are made under the same rules.
    game.rule_flags = RuleFlags::from_bits(0x12F);
    // The first line follows the row and not the command: improvement 38 gives 3 just as wonder 39
    // does, while improvement 37 gives 2. The second names the item, or is 0 without an index.
    // Index 0 is an item like any other, as the rows for advances and terrain show.
    const struct {
        Command topic;
        int index;
        std::string start;
    } cases[] = {{Command::PediaWonders, 39, "3\r\nPyr"},      {Command::PediaImprovements, 38, "3\r\nCap"},
                 {Command::PediaImprovements, 37, "2\r\nSSM"}, {Command::PediaWonders, none, "3\r\n0"},
                 {Command::PediaAdvances, 0, "1\r\nAFl"},      {Command::PediaTerrain, 0, "6\r\nDrt"},
                 {Command::PediaUnits, 50, "4\r\nXpl"},        {Command::PediaControls, none, "9\r\n0"}};
    for (const auto& row : cases) {
        open(row.topic, row.index);
        EXPECT_TRUE(returned);
        // The closing lines are the same for every topic. The first case therefore reads 3, Pyr,
        // 201101111 and 1, each ended by a carriage return and a line feed.
        EXPECT_EQ(request(), row.start + "\r\n201101111\r\n1\r\n");
    }
    // A custom unit is not handed over: its page comes up in the game although a program is
    // installed.
    EXPECT_THAT(read(Command::PediaUnits, UnitTypeId::FirstCustom), HasSubstr("Attack: 1"));

    scenario_folder = join_path(game_folder, "tale");
    ASSERT_TRUE(make_folder(scenario_folder));
    // A scenario with its own texts is served by the game as well, since the outside program could
    // not know them. The file must be in place before the page is opened.
    ASSERT_TRUE(replace_file(join_path(scenario_folder, "PEDIA.TXT"), "@PEDIAGOVT1\nOur own words.\n"));
    EXPECT_THAT(read(Command::PediaGovernments, 1), HasSubstr("Our own words."));
}

TEST_F(Pedia, TheGameWaitsForARunningProgramUntilItAnswersOrHides)
{
    install_outside_program();
    // Plays the part of the outside program, whose window the game recognises by this title.
    const host::WindowId window = host::create_window({.title = "Get_Info", .size = {100, 100}});
    // Either sign must end the wait: in the first round a message posted to the window, in the
    // second the window being hidden.
    for (const bool hide : {false, true}) {
        open(Command::PediaConcepts, none);
        EXPECT_TRUE(host::is_visible(window));
        EXPECT_FALSE(returned);
        if (hide)
            host::hide_window(window);
        else
            host::post_message({window, pedia_message});
        // The sign is only noticed when the waiting routine runs again, so the flag cannot be read
        // before this.
        driver.settle();
        EXPECT_TRUE(returned);
    }
    driver.invoke(close_external_pedia);
    EXPECT_FALSE(host::is_window(window));
}

TEST_F(Pedia, TheWaitEndsWithAProgramThatNeverOpensItsWindow)
{
    install_outside_program();
    const std::string program = join_path(host::program_folder(), "pedia/get_info.exe");
    // The script leaves an empty file beside itself, named after its own path, and ends at once
    // without a window. That file shows afterwards that the program really ran and was not merely
    // refused.
    ASSERT_TRUE(replace_file(program, "#!/bin/sh\n: > \"$0.ran\"\n"));
    // Without the right to execute it, the script could not be started and the test would follow
    // the other path.
    ASSERT_EQ(chmod(program.c_str(), S_IRWXU), 0);
    open(Command::PediaConcepts, none);
    // Gives the program up to 1000 times 10 ms, about ten seconds, and stops as soon as the game
    // has returned.
    for (int tries = 0; tries < 1000 && !returned; ++tries) {
        usleep(10'000); // The other program runs in real time.
        driver.settle();
    }
    EXPECT_TRUE(returned);
    EXPECT_TRUE(is_file(program + ".ran"));
}

} // namespace
} // namespace qor
