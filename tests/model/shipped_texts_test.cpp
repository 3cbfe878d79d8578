// The game's sources against the shipped texts. A missing section is silent in play, and one that nothing asks for is
// never read, so neither would be noticed.
#include "base/files.h"
#include "base/strings.h"
#include "model/rules/rule_ids.h"
#include "model/text/label_ids.h"
#include "model/text/text_source.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace qor {
namespace {

using Names = std::set<std::string>; ///< Each is "FILE @KEY".

/// Which text file a quoted word in capitals is a key of. The first row holds whose `source` is part of the path and
/// whose `cue` is part of the line; with none it is GAME.TXT.
struct Use {
    // A part left empty is found in any text, so it sets no condition on its side. `file` has no
    // extension, because collect_keys_of_line() joins it to the word as "FILE @KEY".
    std::string_view source, cue, file;
};
// An empty file name makes collect_keys_of_line() pass over the whole line, so a row with it
// silences each quoted word there, not just one.
constexpr std::string_view no_key;
// Order matters, because the first row that fits decides. The row for "events/script." with the
// cue "tell(" must stand before the one without a cue, or the keys given to tell() would be
// dropped with the keywords. A narrower row belongs above a wider one.
constexpr Use uses[] = {
    // Keywords, codes, and the names of files.
    {"sound_ids", "", no_key},
    {"rule_tables", "", no_key},
    {"keyword_", "", no_key},
    {"events/script.", "tell(", "GAME"},
    {"events/script.", "", no_key},
    {"event_words", "", no_key},
    {"events_file", "", no_key},
    {"section_loader", "", no_key},
    {"substitution", "", no_key},
    {"text_settings", "", no_key},
    {"herald", "", no_key},
    {"pedia_requests", "", no_key},
    {"load_art", "", no_key},
    {"save_back", "", no_key},
    {"sheet_import", ": return", no_key},
    {"", "parse_script", no_key},
    {"saved_game", "", no_key},
    {"outside/question", "", no_key},
    {"rules_rewriter", "", no_key},
    {"language", "KEY", no_key},
    {"", "_base = ", no_key},
    {"", "report_update_failure", no_key},
    {"", "::Information", no_key},

    {"", "debug_text_base", "DEBUG"},
    {"", "TextFile::Debug", "DEBUG"},
    {"", "choose_picture", "DEBUG"},
    {"", "_with_rename", "DEBUG"},
    {"", "NameList ", "DEBUG"},
    {"event_questions", "", "DEBUG"},
    {"terrain_pictures", "", "DEBUG"},
    {"", "help_text_base", "HELP"},
    {"", "EditorTitle", "HELP"},
    {"", "_tip(", "TUTORIAL"},
    {"", "give_tip_once", "TUTORIAL"},
    {"", "TextFile::Tutorial", "TUTORIAL"},
    {"turn_tips", "suggest(", "TUTORIAL"},
    {"advance_news", "case AdvanceId", "TUTORIAL"},
    {"", "show_advice", "ADVICE"},
    {"research_choice", "SCIENCE", "ADVICE"},
    {"rules_file", "", "RULES"},
    {"editor/rules", "_section}", "RULES"},
    {"", "update_rules_file", "RULES"},
    {"city_names", "", "CITY"},
    {"barbarian_units", "\"CITY\"", "CITY"},
    {"model/text", "", "LABELS"},
    {"popup_settings", "", "LABELS"},
    {"menu_bar", "", "MENU"},
    {"fact_pages", "", "PEDIA"},
    {"city_prefs", "", no_key},
    {"credits/", "", "CREDITS"},
};

/// Words that are no keys, though they stand among them.
const Names other_words = {"BMP",      "CITY",  "ENDTEXT", "MENU", "MP",   "MSTFA", "OK",   "PEDIA",
                           "SCENARIO", "SOUND", "TXT",     "WAV",  "ALLY", "CEASE", "PEACE"};

/// Keys that the code puts together. A stem is no key itself, unless "" is among its endings.
struct Family {
    // The stem and one ending are joined with nothing between them: "TRIBUTE" and "8" give "GAME
    // @TRIBUTE8".
    std::string file, stem;
    std::vector<std::string> endings;
};

// Both ends are included, so numbers(0, 2) gives "0", "1" and "2". With `first` above `last` the
// list is empty.
std::vector<std::string> numbers(int first, int last)
{
    std::vector<std::string> all;
    for (int number = first; number <= last; ++number)
        all.push_back(std::to_string(number));
    return all;
}

// A quoted stem in the sources looks like a full key to the scan, so keys_asked_for() takes each
// stem out and puts in the joined keys instead. One stem may have several rows, as PEDIAIMPROVE
// has: one for its numbers and one for the bare stem.
std::vector<Family> families()
{
    std::vector<Family> all = {
        {"GAME", "GREETINGS0", numbers(0, 3)},
        {"GAME", "GREETINGS1", numbers(0, 3)},
        {"GAME", "CANCELTREATY", numbers(0, 2)},
        {"GAME", "PROVOKE", numbers(0, 2)},
        {"GAME", "TRIBUTE", {"0", "1", "2", "3", "8", "9"}},
        {"GAME", "TAKEQOR", {"", "0", "1", "2", "8", "9"}},
        {"GAME", "PERHAPSSECRET", numbers(0, 1)},
        {"GAME", "PERHAPSTHROWIN", numbers(0, 1)},
        {"GAME", "WALLOVER", {"CEASE", "PEACE"}},
        {"GAME", "UNOVER", {"CEASE", "PEACE"}},
        {"GAME", "ATTITUDE", {"", "PEACE", "ALLY"}},
        {"GAME", "HOWDY", {"", "PEACE", "ALLY"}},
        {"GAME", "WELCOME", {"", "PEACE", "ALLY"}},
        {"GAME", "INTRUDER", {"", "S"}},
        {"GAME", "VIOLATOR", {"", "S"}},
        {"GAME", "CENTAURI", numbers(0, 2)},
        {"GAME", "CENTAURI_BEATEN", numbers(0, 4)},
        {"GAME", "ARCHAEOLOGISTS", numbers(0, 2)},
        {"PEDIA", "PEDIAIMPROVE", numbers(1, improvement_slots - 1)},
        {"PEDIA", "PEDIAIMPROVE", {""}},
        {"PEDIA", "PEDIAGOVT", numbers(0, government_count - 1)},
        {"PEDIA", "PEDIAGOVT", {""}},
        {"HELP",
         "HELP",
         {"UNITKILLED",
          "CITYTAKEN",
          "TURN",
          "TURNINTERVAL",
          "NEGOTIATION",
          "SCENARIOLOADED",
          "RANDOMTURN",
          "NOSCHISM",
          "RECEIVEDTECHNOLOGY",
          "TEXT",
          "MOVEUNIT",
          "CREATEUNIT",
          "CHANGEMONEY",
          "PLAYWAVEFILE",
          "MAKEAGGRESSION",
          "JUSTONCE",
          "PLAYCDTRACK",
          "DONTPLAYWONDERS",
          "CHANGETERRAIN",
          "DESTROYAVORNHALDRANE",
          "GIVETECHNOLOGY"}},
        {"FCREDITS", "CREDITS", {""}},
        {"SCREDITS", "CREDITS", {""}},
    };
    // The council files have short keys, a letter and a number. Four advisors have 7 texts and "A"
    // has 6, which makes 4 * 7 + 6 = 34 keys in each file and 102 in the three.
    for (const char* council : {"COUNCIL0", "COUNCIL1", "COUNCIL2"}) {
        for (const std::string advisor : {"M", "S", "T", "F", "A"})
            all.push_back({council, advisor, numbers(1, advisor == "A" ? 6 : 7)});
    }
    return all;
}

std::vector<std::string> lines_of(const std::string& path)
{
    const std::string contents = read_text_file(QOR_SOURCE_DIR "/" + path).value();
    std::vector<std::string> lines;
    // The loop has no step of its own: take_text_line() moves `position` on past the line it
    // returns.
    for (std::size_t position = 0; position < contents.size();)
        lines.emplace_back(take_text_line(contents, position));
    return lines;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The size is tested first, so an empty word is never indexed. A leading digit sorts below 'A' and
// is refused, which keeps out quoted numbers, but digits may follow, as in "GREETINGS00". Single
// letters are refused too.
bool looks_like_key(std::string_view word)
{
    return word.size() > 1 && word[0] >= 'A' &&
           word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
}

// Finds the one text file that the whole line belongs to, then adds each quoted word that looks
// like a key. A line that asks two text files for keys can't be told apart by `uses`, save for the
// help pages below.
void collect_keys_of_line(const std::string& path, const std::string& line, Names& keys)
{
    const Use* use =
        std::ranges::find_if(uses, [&](const Use& u) { return contains(path, u.source) && contains(line, u.cue); });
    const std::string file(use == std::end(uses) ? "GAME" : use->file);
    // The search steps from one quotation mark to the next, closing ones included, so the text
    // between two strings is tried as a word as well. In `"A1", "B1"` that is a comma and a blank,
    // which looks_like_key() refuses. After the last mark the count overflows to a huge one, and
    // substr() cuts it at the end of the line.
    for (std::size_t quote = line.find('"'); !file.empty() && quote != line.npos; quote = line.find('"', quote + 1)) {
        const std::string word = line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
        // The lists of terrain pictures name their help pages beside them.
        const bool help_page = file == "DEBUG" && word.starts_with("HELP");
        if (looks_like_key(word) && !other_words.contains(word))
            keys.insert((help_page ? "HELP" : file) + " @" + word);
    }
}

// Folders are walked to any depth. The path handed on starts at "source/", so a `source` in `uses`
// can name a folder and a file together, such as "events/script.".
void collect_keys(const std::string& folder, Names& keys)
{
    for (const std::string& name : list_folders(QOR_SOURCE_DIR "/" + folder))
        collect_keys(folder + "/" + name, keys);
    for (const std::string& name : list_files(QOR_SOURCE_DIR "/" + folder)) {
        // What follows "//" is cut off first, so a key that is only mentioned in a remark doesn't
        // count as asked for. Without a remark find() gives npos and the line stays whole.
        for (const std::string& line : lines_of(folder + "/" + name))
            collect_keys_of_line(folder + "/" + name, line.substr(0, line.find("//")), keys);
    }
}

Names keys_asked_for()
{
    // This key is put in by hand because "PEDIA" is among `other_words`, so the scan would never
    // yield it.
    Names keys = {"MENU @PEDIA"};
    // Only these folders are searched. Keys used in a new folder beside them would be reported as
    // unreachable until its name is added here.
    for (const std::string layer : {"model", "engine", "ai", "shell", "screens", "editor", "app"})
        collect_keys("source/" + layer, keys);
    // All stems go before any joined key comes in. With both steps in one loop, a later row of the
    // same stem could erase the bare key that an earlier row had added through its "" ending.
    for (const Family& family : families())
        keys.erase(family.file + " @" + family.stem);
    for (const Family& family : families()) {
        for (const std::string& ending : family.endings)
            keys.insert(family.file + " @" + family.stem + ending);
    }
    return keys;
}

TEST(ShippedTexts, HoldExactlyTheSectionsThatTheCodeAsksFor)
{
    // Starts as everything the code asks for. Each section found is struck off, so what is left at
    // the end has no section.
    Names missing = keys_asked_for();
    Names unreachable;
    for (const std::string& name : list_files(QOR_SOURCE_DIR "/data", ".TXT")) {
        const std::string file = name.substr(0, name.find('.'));
        // These two have sections named after rows of the rules, and keywords that look like sections.
        const bool open_ended = file == "CITY" || file == "CITYPREF";
        // The line keeps its '@', so "GAME" and "@HOWDY" join to the form used in Names. erase()
        // gives 0 both for a key that nobody asked for and for one already struck off.
        // `open_ended` is tested after it, so that sections of CITY are still struck off even
        // though extra ones there are no error.
        for (const std::string& line : lines_of("data/" + name)) {
            // A second section of one name is never found either.
            if (line.starts_with('@') && looks_like_key(line.substr(1)) && !missing.erase(file + " " + line) &&
                !open_ended)
                unreachable.insert(file + " " + line);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "add the section, or say in `uses` what the word is";
    EXPECT_THAT(unreachable, testing::IsEmpty());
}

TEST(ShippedTexts, EveryNamedLabelHasWords)
{
    const std::vector<std::string> file = lines_of("data/LABELS.TXT");
    // Skips the header and the line with the count below it, so that the index in `labels` is the
    // label's number.
    const std::vector<std::string> labels(std::ranges::find(file, "@LABELS") + 2, file.end());
    int named = 0;
    for (const std::string& line : lines_of("source/model/text/label_ids.h")) {
        const std::size_t equals = line.find(" = ");
        // Accepts a line such as `Name = 12`. The first blank must be the one before the equals
        // sign, which leaves out declarations with a type in front, and a digit must follow, which
        // leaves out names defined by other names.
        if (equals == line.npos || line.find(' ') != equals || !is_digit(line[equals + 3]))
            continue;
        ++named;
        // at() throws for a number beyond the last line of the file, so a label past the end fails
        // the test as well.
        EXPECT_THAT(labels.at(leading_number(line.substr(equals + 3))), testing::Not(testing::AnyOf("", "(spare)")))
            << line;
    }
    // Keeps the test from passing on nothing: if the layout of label_ids.h changed and no line was
    // accepted any more, the loop would check no label at all.
    EXPECT_GT(named, label_table_size / 2);
}

} // namespace
} // namespace qor
