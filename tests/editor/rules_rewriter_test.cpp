/*
 * Rewrites rules files in a temporary scenario folder and compares what RULES.TXT and RULES.BAK
 * hold after success, refusal and simulated write failures. Each section writer supplies a new
 * body for one header, and the headers have to stand in the file in the order of the writers. The
 * fixture points the global scenario_folder at its own folder. The last tests cover renamed
 * headers in CITY.TXT, padded advance codes, name checks and the clamping mark.
 */
#include "base/files.h"
#include "base/scoped_value.h"
#include "editor/prompts.h"
#include "editor/rules_rewriter.h"
#include "editor/workspace.h"
#include "model/text/string_heap.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

// The lambda keeps its own copy of the body and reports success, so a failed rewrite here does not
// come from the writer.
RulesSectionWriter writing(std::string_view section, std::string body)
{
    return {section, [body](std::string& output, OldLines&) {
                output += body;
                return true;
            }};
}

class RulesRewriter : public test::RulesTest {
protected:
    RulesRewriter() { scenario_folder = scenario.path(); }
    // The hook lives outside the fixture, so a test that ended with it set would make writes fail
    // in the next one.
    ~RulesRewriter() override { simulate_write_failures({}); }

    std::string contents(std::string_view name) const { return read_text_file(scenario.path(name)).value_or("none"); }

    test::TempFolder scenario;
};

TEST_F(RulesRewriter, ReplacesOnlyTheBodiesAndKeepsTheOldFileAsBackup)
{
    struct Case {
        std::string_view what, before, after;
    };
    // A body runs to the first empty line or the next header: in the first case "a" and "b" go,
    // while the empty line and "@X" stay. In a file with CR LF endings the new "1\n" is stored as
    // "1\r\n".
    for (const Case& c : {
             Case{"plain", "; top\n@ONE\na\nb\n\n@X\nx\n\n@TWO\nc\n\nend", "; top\n@ONE\n1\n\n@X\nx\n\n@TWO\n2\n\nend"},
             Case{"headers in any case", " @One\t\na\n\n@two\n\n", " @One\t\n1\n\n@two\n2\n\n"},
             Case{"a line of blanks is body", "@ONE\na\n  \nb\n\n@TWO\n\n", "@ONE\n1\n\n@TWO\n2\n\n"},
             Case{"no gap before a header", "@ONE\na\n@TWO\nb\n@X\nx\n", "@ONE\n1\n@TWO\n2\n@X\nx\n"},
             Case{"CR LF", "@ONE\r\na\r\n\r\n;c\r\n@TWO\r\n\r\n", "@ONE\r\n1\r\n\r\n;c\r\n@TWO\r\n2\r\n\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        scenario.write("RULES.TXT", c.before);
        EXPECT_TRUE(rewrite_rules_file({writing("ONE", "1\n"), writing("TWO", "2\n")}));
        EXPECT_EQ(contents("RULES.TXT"), c.after);
        EXPECT_EQ(contents("RULES.BAK"), c.before);
    }
}

TEST_F(RulesRewriter, AFileThatDoesNotFitFailsAndLosesNothing)
{
    scenario.write("RULES.BAK", "backup");
    // In turn: headers in the wrong order, text behind a header, a last body with neither an empty
    // line nor a header after it, and an empty file.
    for (const std::string_view before :
         {"@TWO\nb\n\n@ONE\na\n\n", "@ONE ; comment\na\n\n@TWO\nb\n\n", "@ONE\na\n\n@TWO\nb\n", ""}) {
        scenario.write("RULES.TXT", before);
        EXPECT_FALSE(rewrite_rules_file({writing("ONE", "1\n"), writing("TWO", "2\n")})) << before;
        EXPECT_EQ(contents("RULES.TXT"), before);
        EXPECT_EQ(contents("RULES.BAK"), "backup");
    }
}

TEST_F(RulesRewriter, AFailureOfAnyWriteLosesNeitherFileNorBackup)
{
    scenario.write("RULES.TXT", "@ONE\na\n\n");
    scenario.write("RULES.BAK", "backup");
    int failures = 0;
    for (;; ++failures) {
        // Lets as many writes pass as there were failures before and fails the next one: at 1, the
        // first write succeeds and the second fails. The loop ends once no write is left to fail.
        simulate_write_failures([left = failures](std::string_view) mutable { return left-- == 0; });
        if (rewrite_rules_file({writing("ONE", "1\n")}))
            break;
        EXPECT_EQ(contents("RULES.TXT"), "@ONE\na\n\n");
        EXPECT_EQ(contents("RULES.BAK"), "backup");
        ASSERT_EQ(list_files(scenario.path()).size(), 2u);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(contents("RULES.TXT"), "@ONE\n1\n\n");
}

TEST_F(RulesRewriter, ABackupThatCannotBeReplacedBringsTheOldFileBack)
{
    scenario.write("RULES.TXT", "@ONE\na\n\n");
    scenario.write("RULES.BAK/in-the-way", "");
    EXPECT_FALSE(rewrite_rules_file({writing("ONE", "1\n")}));
    EXPECT_EQ(contents("RULES.TXT"), "@ONE\na\n\n");
    EXPECT_EQ(list_files(scenario.path()).size(), 1u);
}

TEST_F(RulesRewriter, TheGamesOwnFileIsNeverOverwritten)
{
    folder.write("RULES.TXT", "@ONE\na\n\n");
    EXPECT_TRUE(rewrite_rules_file({writing("ONE", "1\n")}));
    EXPECT_EQ(contents("RULES.TXT"), "@ONE\n1\n\n");
    EXPECT_EQ(contents("RULES.BAK"), "none");

    scenario_folder = scenario.path("gone");
    EXPECT_FALSE(rewrite_rules_file({writing("ONE", "1\n")}));

    // The second spelling names the same folder, so comparing the paths as text would not be
    // enough. Writing the path into the body makes each round's backup differ from the one before.
    for (const std::string& same_folder : {game_folder, game_folder + "/."}) {
        scenario_folder = same_folder;
        EXPECT_TRUE(rewrite_rules_file({writing("ONE", same_folder + "\n")}));
        EXPECT_EQ(read_text_file(folder.path("RULES.BAK")), "@ONE\n" + same_folder + "\n\n");
        EXPECT_EQ(read_text_file(folder.path("RULES.TXT")), "@ONE\na\n\n");
    }

    // A full disk leaves both the game's file and the last backup.
    simulate_write_failures([](std::string_view) { return true; });
    EXPECT_FALSE(rewrite_rules_file({writing("ONE", "lost\n")}));
    EXPECT_EQ(read_text_file(folder.path("RULES.BAK")), "@ONE\n" + game_folder + "/.\n\n");
    EXPECT_EQ(read_text_file(folder.path("RULES.TXT")), "@ONE\na\n\n");
}

TEST_F(RulesRewriter, RenamesOnlyWholeHeadersOfTheCityFile)
{
    constexpr int tribe = tribe_count - 1;
    replace_heap_string(tribes[tribe].plural, "Hill");
    editor_workspace.names[EditorWorkspace::first_plural_slot + tribe] = "Dale Folk";
    EXPECT_TRUE(rename_city_file_sections());
    EXPECT_EQ(contents("CITY.TXT"), "none");

    // Just "@hill " matches "Hill": case and the trailing blank are ignored, a line without "@" is
    // text, and "@HILLMEN" is a longer name.
    const std::string_view before = "@hill \nHill\n@STOP\n@HILLMEN\nTor\n";
    scenario.write("CITY.TXT", before);
    simulate_write_failures([](std::string_view) { return true; });
    EXPECT_FALSE(rename_city_file_sections());
    EXPECT_EQ(contents("CITY.TXT"), before);

    simulate_write_failures({});
    EXPECT_TRUE(rename_city_file_sections());
    EXPECT_EQ(contents("CITY.TXT"), "@DALE FOLK\nHill\n@STOP\n@HILLMEN\nTor\n");

    scenario_folder = game_folder;
    EXPECT_FALSE(rename_city_file_sections());
}

TEST_F(RulesRewriter, AdvanceReferencesKeepTheirColumns)
{
    const ScopedValue short_code(advances[0].code, "AB");
    std::string line;
    for (const bool comma : {true, false}) {
        for (const int advance : {AdvanceId::Never, AdvanceId::None, 0, 120}) {
            // With a comma the field is four wide and the padding follows the comma, as in "AB, ";
            // without one it is three wide. 120 gives "err".
            append_advance_ref(line, advance, comma);
            line += '|';
        }
    }
    EXPECT_EQ(line, "no, |nil,|AB, |err,|no |nil|AB |err|");
}

TEST(EditorPrompts, RefuseNamesThatTheRulesReaderWouldMisread)
{
    for (const std::string_view name : {"", "  ", "A,B", ";A", " @A"})
        EXPECT_FALSE(is_valid_rules_name(name)) << name;
    EXPECT_TRUE(is_valid_rules_name("A;B @ C"));
}

TEST(EditorPrompts, ClampingLeavesAMarkThatOnlyItsReaderClears)
{
    editor_workspace.clamped = false;
    EXPECT_EQ(clamp_flagged(7, 0, 255), 7);
    EXPECT_FALSE(editor_workspace.clamped);
    // 70000 is cut to 255 and sets the mark; the 7 after it is in range but leaves the mark set.
    EXPECT_EQ(clamp_flagged(70000, 0, 255), 255);
    EXPECT_EQ(clamp_flagged(7, 0, 255), 7);
    EXPECT_TRUE(editor_workspace.clamped);
}

} // namespace
} // namespace qor
