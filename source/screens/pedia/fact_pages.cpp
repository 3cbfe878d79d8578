/*
 * Builds the encyclopedia's popups by mixing text sections with figures from the rule tables. A
 * pick function runs a list whose option ids are table rows, and passes the chosen row to the
 * matching show function, which fills a page and runs it. Facts that apply to some items only are
 * read from a section line by line, so the order of those lines must match the order of the tables
 * and bits tested here. The text reader and its `text_line` are shared, and a section that is
 * opened for facts is closed before the page runs.
 */
#include "screens/pedia/fact_pages.h"

#include "engine/city/city_turn.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_builders.h"
#include "model/text/text_reader.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_pictures.h"
#include "shell/popup/show_popup.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

constexpr std::string_view pedia_text_base = "PEDIA";

/// The first line of "PEDIAQORFACTS" is for these...
constexpr std::array government_advances{AdvanceId::Kingship, AdvanceId::Collectivism, AdvanceId::Zealotry,
                                         AdvanceId::Citizenship, AdvanceId::Suffrage};
/// ...and the next lines are for one of these each.
constexpr std::array advances_with_facts{AdvanceId::CivilWorks,  AdvanceId::Radio,          AdvanceId::Railways,
                                         AdvanceId::ColdStorage, AdvanceId::Divination,     AdvanceId::Transistors,
                                         AdvanceId::Future,      AdvanceId::AtomicReactors, AdvanceId::Fusion,
                                         AdvanceId::Reason,      AdvanceId::Collectivism};

class Page : public Popup {
public:
    /// `name` is a string of the heap.
    Page(std::string_view section, int name)
    {
        // The name has to be in its slot before the section that may refer to it is loaded.
        set_string_slot(0, name);
        load_section(pedia_text_base, section);
    }

    template <typename Value>
    void add(Label label, const Value& value)
    {
        add_text_line(fmt::format("^{}: {}", label_text(label), value));
    }

    void add_gap() { add_text_line("^"); }

    void add_group(Label label, const std::vector<std::string>& values)
    {
        // The gap belongs to the group, so an empty group leaves no blank line behind.
        if (!values.empty())
            add_gap();
        for (const std::string& value : values)
            add(label, value);
    }

    /// Reads the next line of the open section, and shows it if it applies.
    void read_fact(bool applies)
    {
        // The line is read before `applies` is tested. With the two swapped, a fact that does not
        // apply would stay unread, and each later fact would get the wrong line.
        if (next_text_line() && applies)
            add_text_line(text_line);
    }
};

// A negative number stands for no advance and must not be used as an index.
const std::string& advance_name(int advance)
{
    return advance < 0 ? label_text(Label::None) : heap_string(advances[advance].name);
}

// Moves are stored multiplied by the road multiplier: with a multiplier of 3, a stored 6 shows as
// 2. A remainder is dropped.
int moves_of(const UnitType& type)
{
    return type.moves / cosmic.road_multiplier;
}

// Costs are stored in rows of the shield box: a cost of 4 with 10 shields to a row shows as 40.
int in_shields(int cost)
{
    return cost * cosmic.shield_box_rows;
}

std::string prerequisites_of(const Advance& advance)
{
    // Unless both are set only `prereq1` is named, so a single prerequisite has to stand there.
    // When it is negative, the answer is the label for none.
    if (advance.prereq1 < 0 || advance.prereq2 < 0)
        return advance_name(advance.prereq1);
    return fmt::format("{}, {}", advance_name(advance.prereq1), advance_name(advance.prereq2));
}

// Finds the advances that have this one as either prerequisite, and names the other one if there
// is one. If C needs A and B, the page of A shows C with B in brackets, and the page of B shows C
// with A.
std::vector<std::string> advances_following(int advance)
{
    std::vector<std::string> lines;
    for (const Advance& later : advances) {
        if (later.prereq1 != advance && later.prereq2 != advance)
            continue;
        lines.push_back(heap_string(later.name));
        if (const int other = later.prereq1 == advance ? later.prereq2 : later.prereq1; other >= 0)
            lines.back() += fmt::format(" ({} {})", label_text(Label::With), advance_name(other));
    }
    return lines;
}

std::vector<std::string> units_allowed_by(int advance)
{
    std::vector<std::string> lines;
    for (const UnitType& type : unit_types) {
        // Attack, defence and moves, then the cost in shields: a type with 4, 1 and 1 that costs
        // 40 reads "4/1/1 (40)" after its name.
        if (type.prereq == advance)
            lines.push_back(fmt::format("{} {}/{}/{} ({})", heap_string(type.name), type.attack, type.defence,
                                        moves_of(type), in_shields(type.cost)));
    }
    return lines;
}

std::vector<std::string> improvements_allowed_by(int advance)
{
    std::vector<std::string> lines;
    // Runs to the end of the table, so wonders are listed along with the buildings.
    for (int row = ImprovementId::FirstBuilding; row < improvement_slots; ++row) {
        if (improvements[row].prereq == advance)
            lines.push_back(heap_string(improvements[row].name));
    }
    return lines;
}

void add_advance_facts(Page& page, int advance)
{
    if (!open_text_section(pedia_text_base, "PEDIAQORFACTS"))
        return;
    page.read_fact(std::count(government_advances.begin(), government_advances.end(), advance) != 0);
    // Goes through the whole list even after a match, to keep the reader in step with the lines.
    // Collectivism is also among the governments' advances and so can get two facts.
    for (const int subject : advances_with_facts)
        page.read_fact(subject == advance);

    // After one line for the governments and eleven for single advances, the thirteenth opens the
    // sentence on wonders that expire. It is copied, since `text_line` belongs to the shared
    // reader.
    next_text_line();
    const std::string opening = text_line;
    close_text_file();
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        // One advance can end several wonders, and each gets a sentence of its own.
        if (wonder_expiry[wonder] == advance)
            page.add_text_line(
                fmt::format("{} {}.  ", opening, heap_string(improvements[wonder_improvement(wonder)].name)));
    }
}

void add_upkeep(Page& page, int improvement)
{
    // Asked for the viewing nation, so the figure is what that player would pay. No line appears
    // for an upkeep of 0.
    if (const int upkeep = improvement_upkeep(viewing_nation, improvement); upkeep != 0) {
        std::string gold;
        append_gold(gold, upkeep);
        page.add(Label::Upkeep, gold);
    }
}

/// `fill` adds the options, whose ids `show` takes. Only an option's id leads to a page: a list left empty by the
/// rules is not drawn and answers a plain 0, which names nothing that was offered.
template <typename Fill>
void browse(std::string_view section, Fill fill, void (*show)(int))
{
    // `show` is the loop's step, so it runs after a valid choice and before the list is built
    // anew. `chosen` lives outside the list, which lets the list come back with the last item
    // selected; the first time it is `none`.
    for (int chosen = none;; show(chosen)) {
        Popup list;
        const bool found = list.load_section(pedia_text_base, section, PopupFlag::Cancel);
        fill(list);
        list.select_option(chosen);
        // Without its section the list is not run, and the loop ends as if it had been cancelled.
        chosen = found ? list.run() : popup_cancelled;
        if (chosen < 0 || !list.find_option(chosen))
            return;
    }
}

void list_advances(Popup& list)
{
    // Empty rows are skipped but the ids remain row numbers, so they can be used as indexes later.
    for (int row = 0; row < advance_slots; ++row) {
        if (advances[row].exists)
            list.add_option(advance_name(row), row);
    }
}

void list_unit_types(Popup& list)
{
    for (int row = 0; row < unit_type_slots; ++row) {
        const int prereq = unit_types[row].prereq;
        // A prerequisite below `None` keeps the type off the list. `None` itself is let through
        // before the lookup, as a negative number cannot index `advances`; above row 0 the advance
        // must exist under the current rules.
        if (prereq >= AdvanceId::None && (prereq <= 0 || advances[prereq].exists))
            list.add_option(heap_string(unit_types[row].name), row);
    }
}

void list_improvements(Popup& list)
{
    for (int row = ImprovementId::FirstBuilding; row < improvement_slots; ++row) {
        if (improvements[row].prereq >= AdvanceId::None)
            list.add_option(heap_string(improvements[row].name), row);
    }
}

void list_governments(Popup& list)
{
    // The general page has id 99, away from the row numbers, so that one id serves both kinds of
    // option.
    list.add_option(label_text(Label::AboutGovernments), all_governments);
    for (int row = 0; row < government_count; ++row)
        list.add_option(heap_string(government_names[row]), row);
}

} // namespace

// The groups come from searching the tables for this advance, so changed rules show up here
// without new text. The facts from the text file come last.
void show_advance_facts(int advance)
{
    Page page("PEDIAQOR", advances[advance].name);
    page.add(Label::Prerequisites, prerequisites_of(advances[advance]));
    page.add_group(Label::LeadsTo, advances_following(advance));
    page.add_group(Label::Unit, units_allowed_by(advance));
    page.add_group(Label::Improvement, improvements_allowed_by(advance));
    page.add_gap();
    add_advance_facts(page, advance);
    page.run();
}

void show_unit_facts(int unit_type)
{
    const UnitType& type = unit_types[unit_type];
    Page page("PEDIAUNIT", type.name);
    add_game_picture(page, Picture::unit_type(unit_type, PictureZoom::Double));
    page.add(Label::Prerequisite, advance_name(type.prereq));
    page.add_gap();
    page.add(Label::AttackStrength, type.attack);
    page.add(Label::DefenceStrength, type.defence);
    page.add(Label::Movement, moves_of(type));
    // Hit points are stored scaled up, and are divided back for display.
    page.add(Label::HitPoints, type.hit_points / hit_point_scale);
    page.add(Label::Firepower, type.firepower);
    if (type.capacity > 0)
        page.add(Label::Carries, type.capacity);
    page.add(Label::Cost, in_shields(type.cost));
    page.add_gap();

    if (open_text_section(pedia_text_base, "PEDIAUNITFACTS")) {
        // Line n of the section, counted from 0, belongs to ability bit 1 << n: the third line
        // goes with bit value 4. A new line has to go where its bit is.
        for (int ability = 0; ability < unit_ability_count; ++ability)
            page.read_fact(type.has(static_cast<UnitAbility>(1 << ability)));
        close_text_file();
    }
    page.run();
}

void show_improvement_facts(int improvement)
{
    const Improvement& rule = improvements[improvement];
    Page page("PEDIAIMPROVE", rule.name);
    add_game_picture(page, Picture::improvement(improvement, PictureZoom::Double));
    page.add(Label::Prerequisite, advance_name(rule.prereq));
    page.add(Label::Cost, in_shields(rule.cost));
    if (improvement <= ImprovementId::LastBuilding)
        add_upkeep(page, improvement);
    // For a building the difference is negative, and the test stops before it is used as an index.
    // A negative expiry means that the wonder never expires.
    if (const int wonder = improvement - ImprovementId::FirstWonder; wonder >= 0 && wonder_expiry[wonder] >= 0)
        page.add(Label::ExpiresWith, advance_name(wonder_expiry[wonder]));
    page.add_gap();
    // Appends the item's own section, named by its row, below the figures: row 12 reads
    // "PEDIAIMPROVE12".
    page.load_section(pedia_text_base, fmt::format("PEDIAIMPROVE{}", improvement), PopupFlag::Append);
    page.run();
}

void show_government_facts(int government)
{
    // Rows below 99 have numbered sections, such as "PEDIAGOVT3"; 99 itself takes the name without
    // a number.
    show_popup(pedia_text_base, government < all_governments ? fmt::format("PEDIAGOVT{}", government) : "PEDIAGOVT");
}

void pick_advance_facts()
{
    browse("PEDIAPICKQOR", list_advances, show_advance_facts);
}

void pick_unit_facts()
{
    browse("PEDIAPICKUNIT", list_unit_types, show_unit_facts);
}

// The list holds buildings and wonders alike, so it serves both topics.
void pick_improvement_facts()
{
    browse("PEDIAPICKIMPROVE", list_improvements, show_improvement_facts);
}

void pick_government_facts()
{
    browse("PEDIAPICKGOVT", list_governments, show_government_facts);
}

} // namespace qor
