/*
 * Checks how the game finds and reads its text files, fills in their placeholders and loads its
 * labels. A text is looked for by file and section, first in the scenario's folder and then in the
 * game's, and the tests write small files into both to see which copy wins. The reader works
 * through shared state: a section is opened, each call then takes the next line into `text_line`,
 * and fields are cut from that line one after another. Sections that can't be found are reported
 * to an observer, which the fixture collects in `missing`.
 */
#include "base/resettable.h"
#include "model/support/fatal_error.h"
#include "model/text/labels.h"
#include "model/text/missing_text.h"
#include "model/text/section_index.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_builders.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextFiles : public testing::Test {
protected:
    TextFiles()
    {
        reset_process_state();
        reset_text_settings(folder.path());
        // Only the path is set. The scenario has no files until a test writes some, so the other
        // tests read the game's copies.
        scenario_folder = folder.path("my.scenario");
    }
    ~TextFiles() override { reset_process_state(); }

    static std::string first_line(std::string_view base, std::string_view key)
    {
        return read_section_line(base, key, 0) ? text_line : "(missing)";
    }

    // The observer is declared after the list it fills, so it is destroyed first and can't write
    // to a list that is gone.
    test::TempFolder folder;
    std::vector<std::string> missing;
    MissingTextObserver observer{[this](const std::string& what) { missing.push_back(what); }};
};

TEST_F(TextFiles, HeadersMatchWholeLinesInAnyCase)
{
    // The first line is no header because of its remark. The third is one, since blanks around it
    // and case don't matter, and it wins over the later "@ONE".
    folder.write("game.txt", "@ONE ; remark\r\nwrong\r\n \t@one \r\n\t right \r\n@ONE\r\nlater\r\n");
    EXPECT_EQ(first_line("GAME", "One"), "right");
    EXPECT_FALSE(is_text_file_open());
    EXPECT_EQ(first_line("GAME", "ON"), "(missing)");
    // An optional section may be absent without a report, so EXTRA isn't in the list below.
    EXPECT_FALSE(open_text_section("GAME", "EXTRA", Presence::Optional));
    EXPECT_FALSE(open_text_file("NOWHERE"));
    EXPECT_THAT(missing, ElementsAre("GAME.TXT @ON", "NOWHERE.TXT"));
}

TEST_F(TextFiles, TheScenarioComesFirstAndTheGameFillsItsGaps)
{
    folder.write("GAME.TXT", "@A\ngame a\n@B\ngame b\n");
    folder.write("GAME.GER", "@A\nSpiel\n");
    folder.write("my.scenario/GAME.TXT", "@A\nscenario a\n");
    // A base that names the scenario's folder gives the same result as the bare name, even for B,
    // which only the game has.
    for (const std::string& base : {std::string("GAME"), scenario_folder + "\\GAME"}) {
        EXPECT_EQ(first_line(base, "A"), "scenario a") << base;
        EXPECT_EQ(first_line(base, "B"), "game b") << base;
    }
    set_language(Language::German);
    // The file of the chosen language comes before the scenario's plain copy. A name with its
    // extension is taken as it stands, so the language has no effect on it.
    EXPECT_EQ(first_line("GAME", "A"), "Spiel");
    EXPECT_EQ(first_line("GAME.TXT", "A"), "scenario a");
}

TEST_F(TextFiles, SeekingWrapsAndReturnsToTheSameFileAfterItClosed)
{
    folder.write("RULES.TXT", "@A\ngame a\n@B\ngame b\n@C\ngame c\n");
    folder.write("my.scenario/RULES.TXT", "@A\na\n@B\nb");
    ASSERT_TRUE(open_text_section("RULES", "B"));
    // Opening a section reads no line yet, so there is no field to take.
    EXPECT_EQ(next_text_field(), "");
    // An empty base means the file in use. A stands before B, so the search has to go on from the
    // top.
    EXPECT_EQ(first_line({}, "A"), "a");

    // Seeking stays within the scenario's copy, although the game's has a C. After the failure no
    // line can be read, yet the next seek still knows the file.
    EXPECT_FALSE(seek_text_section("C"));
    EXPECT_EQ(next_text_line(), nullptr);
    ASSERT_TRUE(seek_text_section("B"));
    EXPECT_EQ(*next_text_line(), "b");
    EXPECT_EQ(next_text_line(), nullptr);
    EXPECT_EQ(text_line, "");

    // The lines are counted from the header without regard to where the section ends, so the next
    // header can come back as text. Past the end of the file the call still succeeds, with an
    // empty line.
    EXPECT_TRUE(read_section_line("RULES", "A", 1));
    EXPECT_EQ(text_line, "@B");
    EXPECT_TRUE(read_section_line("RULES", "A", 9));
    EXPECT_EQ(text_line, "");
}

TEST_F(TextFiles, TheSearchedFileIsNamedByTheCopyThatWasRead)
{
    game_folder = folder.path("game");
    folder.write("game/RULES.TXT", "@A\ngame a\n@C\ngame c\n");
    for (const char* scenario : {"game/SCENARIO/ISLE", "gamex"})
        folder.write(std::string(scenario) + "/RULES.TXT", "@A\na\n");

    // A copy below the game folder is named from there on, and one elsewhere by its full path. The
    // second case needs more than a comparison of the first letters, since "gamex" starts like
    // "game".
    const std::pair<std::string, std::string> cases[] = {
        {game_folder + "/SCENARIO/ISLE", "SCENARIO/ISLE/RULES.TXT"},
        {game_folder + "x", game_folder + "x/RULES.TXT"}, // only its name begins with the game folder's
        {game_folder, "RULES.TXT"},
    };
    for (const auto& [scenario, named] : cases) {
        scenario_folder = scenario;
        ASSERT_TRUE(open_text_section("RULES", "A")) << scenario;
        EXPECT_FALSE(seek_text_section("B", Presence::Optional));
        EXPECT_EQ(searched_text_file(), named);
    }
    scenario_folder = game_folder + "/SCENARIO/ISLE";
    ASSERT_TRUE(open_text_section("RULES", "C"));
    EXPECT_EQ(searched_text_file(), "RULES.TXT") << "taken from the game's own copy";
}

TEST_F(TextFiles, TheIndexNeverChangesAResult)
{
    folder.write("GAME.TXT", "; padding\n@one\nfirst\n@ONE\nsecond\n@TWO\ntwo\n@THREE\nthree\n");
    EXPECT_FALSE(index_text_file("NOWHERE"));
    // With a limit of 18 the index has no room for @THREE, which is still found by reading the
    // file. @TWO is at 33: the lines before it take 10, 5, 6, 5 and 7 bytes.
    ASSERT_TRUE(index_text_file("GAME", 18));
    EXPECT_EQ(find_indexed_section("GAME.TXT", "@TWO"), 33);
    EXPECT_EQ(find_indexed_section("GAME.TXT", "@THREE"), -1);
    EXPECT_EQ(find_indexed_section("HELP.TXT", "@TWO"), -1);
    EXPECT_EQ(first_line("GAME", "ONE"), "first");
    EXPECT_EQ(first_line("GAME", "THREE"), "three");

    // The scenario's file appears after the game's was indexed, and it must win all the same.
    folder.write("my.scenario/GAME.TXT", "@TWO\nours\n");
    EXPECT_EQ(first_line("GAME", "TWO"), "ours");
}

TEST_F(TextFiles, LongLinesAreSplitAndLongFieldsCut)
{
    // 300 letters come back as 254 and 46. A line of exactly 254 is not followed by an empty rest.
    open_text_in_memory(std::string(300, 'a') + "\n" + std::string(254, 'b') + "\r\n" + std::string(100, 'c') + ",7");
    EXPECT_EQ(next_text_line()->size(), 254U);
    EXPECT_EQ(next_text_line()->size(), 46U);
    EXPECT_EQ(*next_text_line(), std::string(254, 'b'));
    next_text_line();
    // The field is cut to 79 letters, but the reader still moves on to the comma, so the next
    // field is 7.
    EXPECT_EQ(next_text_field(), std::string(79, 'c'));
    EXPECT_EQ(next_text_number(), 7);
}

TEST_F(TextFiles, FieldsAndNumbers)
{
    set_text_line("name = Old Town ,, 12a, 1000000000000101x1,0x10");
    EXPECT_EQ(next_text_key(), "name");
    EXPECT_EQ(next_text_field(), "Old Town");
    // This field is the empty one between the two commas. It counts as 0 and isn't skipped.
    EXPECT_EQ(next_text_bits(), 0);
    EXPECT_EQ(next_text_number(), 12);
    // Sixteen binary digits give 0x8005, and reading stops at the 'x'.
    EXPECT_EQ(next_text_bits(), 0x8005);
    EXPECT_EQ(next_text_number(), 16);
    EXPECT_EQ(next_text_field(), "");

    // Values are cut to 16 bits with a sign: 0xFFFF is -1, 65537 is 1, and 0x12345 loses its first
    // digit. Reading ends at the first character that is no digit of its base, so "0b1012" is
    // binary 101, or 5.
    const std::pair<const char*, int> cases[] = {{"0x1F", 31}, {"0XfFfF", -1}, {"0x12345g", 0x2345}, {"0b1012", 5},
                                                 {"0d12", 12}, {" -3", -3},    {"65537", 1},         {"", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parse_number(text), value) << text;
}

TEST_F(TextFiles, Substitution)
{
    set_string_slot(0, std::string(100, 'x'));
    EXPECT_EQ(string_slots[0].size(), 79U);
    // A placeholder inside a slot must come out as plain text, since what is put in isn't searched
    // again.
    set_string_slot(2, "50%NUMBER0");
    number_slots = {-7, 10, -1, 0x12345};
    // Only %STRING may be in small letters. A doubled percent sign gives one and a lone one is
    // dropped. Hex numbers have at least four digits. "%NUMBER10" shows nothing of slot 1, just
    // its last 0.
    const std::pair<const char*, const char*> cases[] = {
        {"%string2 and %NUMBER0%%", "50%NUMBER0 and -7%"},
        {"%number0 %hex1 %", "number0 hex1 "},
        {"%HEX1 %HEX2 %HEX3", "000a ffffffff 12345"},
        {"%NUMBER1st", "10st"},
        {"[%STRING7%NUMBER6%HEX-1]", "[1]"},
        {"%NUMBER10", "0"},
        {"end%STRING", "end"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(substitute_text(source), expected) << source;
}

TEST_F(TextFiles, HeapStringsKeepTheirRoom)
{
    folder.write("LABELS.TXT", "@STRINGHEAP\n40\n");
    start_string_heap();
    EXPECT_EQ(add_heap_string(""), 0);
    EXPECT_EQ(add_heap_string_padded("Wheel", 24), 1);
    EXPECT_EQ(add_heap_string_padded("", 0), 2);
    // The first 6 bytes are "<nil>" with its end mark, which index 0 stands for. The empty padded
    // string becomes a blank and takes 2.
    EXPECT_EQ(heap_bytes_used(), 6 + 24 + 2);
    // The new text is cut to 23 letters and an end mark, the room reserved for "Wheel", so string
    // 2 behind it stays whole.
    replace_heap_string(1, std::string(30, 'w'));
    EXPECT_EQ(heap_string(1), std::string(23, 'w'));
    EXPECT_EQ(heap_string(2), " ");
    for (const int index : {-1, 0, 3})
        EXPECT_EQ(heap_string(index), "<nil>");

    const FatalErrorTrap trap;
    // 32 of 40 bytes are used. Eight letters need 9 with their end mark, while seven fill the heap
    // exactly. The failed call takes no room and no index.
    EXPECT_THROW(add_heap_string("12345678"), FatalError);
    EXPECT_EQ(add_heap_string("1234567"), 3);
}

TEST_F(TextFiles, AShortLabelFileIsCompletedFromTheGames)
{
    folder.write("LABELS.TXT", "@LABELS\n3\ngame 0\ngame 1\ngame 2\n");
    folder.write("my.scenario/LABELS.TXT", "@LABELS\n2, labels\nours, 0\n\n");
    start_string_heap();
    EXPECT_EQ(load_labels(), 606);
    // The count is the scenario's own, although the table always gets its full size.
    EXPECT_EQ(label_count(), 2);
    EXPECT_EQ(label_text(Label{0}), "ours, 0");
    // An empty line in the scenario's file isn't filled from the game's. Only labels beyond its
    // count are.
    EXPECT_EQ(label_text(Label{1}), "<nil>");
    EXPECT_EQ(label_text(Label{2}), "game 2");
    EXPECT_EQ(label_text(Label{605}), "[ERROR:LABELS.TXT]");
    // Labels 3 to 604 have no text either, but a gap is reported when the label is asked for, not
    // while loading.
    EXPECT_THAT(missing, ElementsAre("label 1", "label 605"));
}

TEST_F(TextFiles, BadLabelFiles)
{
    start_string_heap();
    const FatalErrorTrap trap;
    EXPECT_THROW(load_labels(), FatalError);

    // Neither count is usable as it stands. The large one must not run past the table, and the
    // negative one makes the scenario supply nothing.
    folder.write("LABELS.TXT", "@LABELS\n9999\ngame 0\n");
    folder.write("my.scenario/LABELS.TXT", "@LABELS\n-5\nours\n");
    load_labels();
    EXPECT_EQ(label_text(Label{0}), "game 0");
}

TEST_F(TextFiles, TheShippedLabelsLineUpWithTheirNames)
{
    reset_text_settings(test::shipped_game_folder());
    start_string_heap();
    load_labels();
    // Asking for each label is what brings a gap to the observer.
    for (int number = 0; number < label_table_size; ++number)
        label_text(Label{number});
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_EQ(label_text(Label::FirstMonth + 11), "Dec");
    EXPECT_EQ(label_text(Label::RenameHeading), "Rename");

    std::string text;
    // The amount is above 16 bits and has no thousands mark. A negative number of spaces adds
    // none, so the two blanks come from the sentence end.
    append_gold(text, 70000);
    append_spaces(text, -1);
    append_sentence_end(text);
    append_binary_byte(text, 5);
    EXPECT_EQ(text, "70000 gold.  00000101");
}

} // namespace
} // namespace qor
