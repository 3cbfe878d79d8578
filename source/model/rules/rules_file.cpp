/*
 * Fills the rule tables from the sections of the rules text. Each section function places the
 * shared text reader at a key, takes a line for each row, and consumes its fields strictly from
 * left to right, so the order of the assignments is the order of the fields in the file.
 * References are turned from codes into row numbers on the way, and an unknown code or an absent
 * section is reported as fatal. Later sections use values stored by earlier ones, so a section
 * read on its own relies on the tables already in memory.
 */
#include "model/rules/rules_file.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/support/fatal_error.h"
#include "model/support/game_files.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int highest_unit_cost = 200;
constexpr int highest_colour = 7;
constexpr int placeholder_ai_value = 3;

// Which of a line's references the fatal report blames.
constexpr int first_reference = 0;
constexpr int second_reference = 1;
constexpr int transform_reference = 99;

/// Every section fills a table that the rules rely on: read from the lines that happen to follow, or left at the
/// placeholders, it would start a game on rules that nobody wrote. Better to name what is missing, and where.
void require_section(bool found, std::string_view file, std::string_view key)
{
    if (!found)
        fatal_error(FatalCode::FileOrSectionMissing, Module::GameFiles, fmt::format("{} @{}", file, key));
}

/// From the top of the scenario's file, or of the game's own when the scenario's lacks the section. Missing, it is
/// missing from every copy.
void open_rules_section(std::string_view key)
{
    const bool found = open_text_section(rules_text_base, key);
    require_section(found, add_default_extension(rules_text_base, text_extension), key);
}

/// From the file that the last section was found in, searching on and then from its start. Missing, it is missing
/// from that copy, which may be the scenario's although the game's has it.
void seek_rules_section(std::string_view key)
{
    const bool found = seek_text_section(key);
    require_section(found, searched_text_file(), key);
}

/// Opens a section of the file that holds the improvements: the scenario's if it has them, else the game's own.
void open_section_beside_improvements(std::string_view key)
{
    // The result is ignored on purpose: this call only settles which copy of the file is searched,
    // and the seek that follows reports a missing section.
    open_text_section(rules_text_base, "IMPROVE", Presence::Optional);
    seek_rules_section(key);
}

/// For the sections that may stop short of their table: false at an empty line or a comment.
bool next_optional_row()
{
    // The line that ends the section has been consumed by the time this returns false. Emptiness
    // is tested first because front() needs at least one character.
    next_text_line();
    return !text_line.empty() && text_line.front() != ';';
}

// Nothing is clamped or reported here; fields that need limits go through next_number_within
// instead.
std::uint8_t next_byte()
{
    return wrap_u8(next_text_number());
}

std::int8_t next_signed_byte()
{
    return wrap_i8(next_text_number());
}

// A figure out of range is moved to the nearer limit without a report: with limits 1 and 200, 0
// gives 1 and 250 gives 200.
int next_number_within(int lowest, int highest)
{
    return clamp(next_text_number(), lowest, highest);
}

std::int16_t next_name(int room)
{
    return wrap_i16(read_field_to_heap_padded(room));
}

std::int16_t next_name_unless_kept(bool keep_names, std::int16_t kept, int room)
{
    if (!keep_names)
        return next_name(room);
    // The name must still be consumed, or the next read would take it for the number that follows.
    next_text_field();
    return kept;
}

// Numbered from 1 for the player, so row 0 of the advances becomes "Advance 1".
std::int16_t placeholder_name(std::string_view kind, int row, int room)
{
    return wrap_i16(add_heap_string_padded(fmt::format("{} {}", kind, row + 1), room));
}

std::int8_t checked_reference(int reference, FatalCode code, int row, int column)
{
    // Tested while the reference is still an int, before it is narrowed to the byte that the
    // tables store. Row and column serve only the report.
    if (reference == bad_reference)
        fatal_error(code, Module::GameFiles, text_line, row, column);
    return wrap_i8(reference);
}

std::int8_t next_advance_ref(FatalCode code, int row, int column = first_reference)
{
    return checked_reference(parse_advance_ref(next_text_field()), code, row, column);
}

std::int8_t next_terrain_ref(int row, int column)
{
    return checked_reference(parse_terrain_ref(next_text_field()), FatalCode::BadTerrainReference, row, column);
}

/// Replaces a reference to a missing advance by that advance's own first prerequisite.
void skip_missing_advances(std::int8_t& reference)
{
    // A row read as missing has AdvanceId::Never as its first prerequisite, so a reference to it
    // becomes Never as well. The test for a negative value ends the loop there, and keeps None and
    // Never from being used as an index.
    while (reference >= 0 && !advances[reference].exists)
        reference = advances[reference].prereq1;
}

void read_advance(int row, bool keep_names)
{
    Advance& advance = advances[row];
    advance.name = next_name_unless_kept(keep_names, advance.name, NameRoom::Advance);
    advance.ai_value = next_signed_byte();
    advance.modifier = next_signed_byte();
    // A prerequisite may name a row further down the file: the codes are built in, so only the row
    // number is needed here. Whether that row exists is settled later, by
    // repair_advance_prerequisites.
    advance.prereq1 = next_advance_ref(FatalCode::BadAdvanceReference, row, first_reference);
    advance.prereq2 = next_advance_ref(FatalCode::BadAdvanceReference, row, second_reference);
    advance.epoch = next_signed_byte();
    advance.category = next_signed_byte();
    // "no" as first prerequisite removes the advance from the game, although its line is complete;
    // "nil" leaves it in, with nothing required.
    advance.exists = advance.prereq1 != AdvanceId::Never;
}

void fill_missing_advance(int row, bool keep_names)
{
    Advance& advance = advances[row];
    // The whole row is replaced, so the code has to be carried over; without it no reference could
    // find this row again.
    advance = {.code = advance.code,
               .name = keep_names ? advance.name : placeholder_name("Advance", row, NameRoom::Advance),
               .exists = false,
               .ai_value = placeholder_ai_value,
               .prereq1 = AdvanceId::Never,
               .prereq2 = AdvanceId::Never};
}

void read_improvement(int row, bool keep_names)
{
    Improvement& improvement = improvements[row];
    improvement.name = next_name_unless_kept(keep_names, improvement.name, NameRoom::Improvement);
    improvement.cost = next_byte();
    improvement.upkeep = next_byte();
    improvement.prereq = next_advance_ref(FatalCode::BadImprovementReference, row);
    // Needs the advances to be complete already, since it looks at their `exists` and `prereq1`.
    skip_missing_advances(improvement.prereq);
}

void read_unit_type(int row, bool keep_names)
{
    UnitType& type = unit_types[row];
    type.name = next_name_unless_kept(keep_names, type.name, NameRoom::UnitType);
    type.obsolete_by = next_advance_ref(FatalCode::BadUnitReference, row);
    type.domain = next_byte();
    // With a multiplier of 3, a figure of 2 is stored as 6. The product is fixed at this point, so
    // a later change of the multiplier does not reach units already read. It has to fit in a byte:
    // at the highest multiplier, 10, the largest figure that does is 25.
    type.moves = wrap_u8(next_text_number() * cosmic.road_multiplier);
    type.range = next_byte();
    type.attack = next_byte();
    type.defence = next_byte();
    // The same limit applies here: 2 is stored as 20, and 25 is the largest figure whose product
    // fits in a byte.
    type.hit_points = wrap_u8(next_text_number() * hit_point_scale);
    type.firepower = next_byte();
    // The lower limit keeps every unit's cost above zero.
    type.cost = wrap_u8(next_number_within(1, highest_unit_cost));
    type.capacity = next_byte();
    type.role = next_byte();
    type.prereq = next_advance_ref(FatalCode::BadUnitReference, row);
    type.flags = UnitAbilities::from_bits(wrap_u16(next_text_bits()));
}

void fill_missing_unit_type(int row, bool keep_names)
{
    UnitType& type = unit_types[row];
    // Fields not listed fall back to their defaults, such as a land domain and no moves. With
    // Never as its prerequisite the row fills its slot without an advance that could unlock it.
    type = {.name = keep_names ? type.name : placeholder_name("Unit", row, NameRoom::UnitType),
            .flags = {},
            .obsolete_by = AdvanceId::Never,
            .attack = 1,
            .cost = 1,
            .prereq = AdvanceId::Never};
}

void read_terrain_yields(TerrainRule& rule)
{
    rule.name = next_name(NameRoom::Terrain);
    rule.move_cost = next_byte();
    rule.defence = next_byte();
    rule.food = next_byte();
    rule.shields = next_byte();
    rule.trade = next_byte();
}

void read_terrain_work(int row)
{
    TerrainRule& rule = terrain_rules[row];
    rule.irrigation_result = next_terrain_ref(row, first_reference);
    rule.irrigation_bonus = next_byte();
    rule.irrigation_turns = next_byte();
    rule.irrigation_ai = next_byte();
    rule.mining_result = next_terrain_ref(row, second_reference);
    rule.mining_bonus = next_byte();
    rule.mining_turns = next_byte();
    rule.mining_ai = next_byte();
    // Last in the line, although it comes first among the results in TerrainRule.
    rule.transform_result = next_terrain_ref(row, transform_reference);
}

// The male title comes first, which matches the index by `Tribe::female`.
RulerTitles next_titles()
{
    const std::int16_t male = next_name(NameRoom::Title);
    const std::int16_t female = next_name(NameRoom::Title);
    return {male, female};
}

// The list consists of groups of three fields: a government's number, then its male and female
// titles. The first number not above Anarchy ends it, so Anarchy's titles cannot be overridden.
void read_title_overrides(Tribe& tribe)
{
    for (int government = next_text_number(); government > Government::Anarchy; government = next_text_number()) {
        if (government < government_count) {
            tribe.titles[government] = next_titles();
        } else {
            // The two titles of an unknown government are passed over, so that the next number is
            // read from the right field.
            next_text_field();
            next_text_field();
        }
    }
}

/// `times_used` and `city_names_used` belong to the game in progress and stay as they are.
void read_tribe(Tribe& tribe)
{
    tribe.male_leader = next_name(NameRoom::Tribe);
    tribe.female_leader = next_name(NameRoom::Tribe);
    // Limited to 0 or 1 because it is also used as an index into RulerTitles.
    tribe.female = wrap_u8(next_number_within(0, 1));
    tribe.leader = tribe.female != 0 ? tribe.female_leader : tribe.male_leader;
    tribe.colour = wrap_i16(next_number_within(1, highest_colour));
    tribe.city_style = wrap_i16(next_number_within(0, city_style_count - 1));
    tribe.plural = next_name(NameRoom::Tribe);
    tribe.adjective = next_name(NameRoom::Tribe);
    for (std::int8_t& trait : tribe.personality)
        trait = next_signed_byte();
    // Copies the handles, not the texts: a tribe without an override shares the string of the
    // default title. It must come before the overrides, which replace single entries.
    tribe.titles = government_titles;
    read_title_overrides(tribe);
}

void read_name_lists()
{
    // The sections after this one are sought in the same open file, so the four lists come from
    // one copy and a single close at the end is enough.
    open_section_beside_improvements("CARAVAN");
    for (std::int16_t& name : commodity_names) {
        next_text_line();
        name = next_name(NameRoom::Commodity);
    }

    seek_rules_section("ORDERS");
    // Row 0 has no line in the file and is left as it was.
    for (int order = 1; order < order_name_count; ++order) {
        next_text_line();
        // Unlike the names above, an order's name gets no reserved room in the heap.
        order_names[order].name = wrap_i16(read_field_to_heap());
        const std::string& key = next_text_field();
        order_names[order].key = key.empty() ? '\0' : key.front();
    }

    seek_rules_section("DIFFICULTY");
    for (std::int16_t& name : difficulty_names)
        name = wrap_i16(read_line_to_heap());

    seek_rules_section("ATTITUDES");
    for (std::int16_t& name : attitude_names)
        name = wrap_i16(read_line_to_heap());
    close_text_file();
}

} // namespace

// The order matters. The unit types need the road multiplier from the first section, the
// improvements need to know which advances exist, and the tribes start from the titles of the
// governments. Passing false reads every name anew.
void read_rules_file()
{
    read_cosmic_section();
    read_advances_section(false);
    read_improvements_section(false);
    read_units_section(false);
    read_terrain_section();
    read_governments_and_leaders();
    read_name_lists();
}

void read_cosmic_section()
{
    open_rules_section("COSMIC");
    for (const CosmicParameter& parameter : cosmic_parameters) {
        next_text_line();
        // The pointer to member selects the field, so a new parameter needs only an entry in
        // cosmic_parameters and a line in the file.
        cosmic.*parameter.field = wrap_u8(next_number_within(parameter.lowest, parameter.highest));
    }
    // A storehouse keeps exactly half of the box.
    if (cosmic.food_box_rows % 2 != 0)
        ++cosmic.food_box_rows;
    // Rounding up cannot break the upper limit, which is itself even: 5 becomes 6, and 19 becomes
    // 20.
    close_text_file();
}

// With `keep_names` each row keeps its present name handle while its other figures are read again,
// so the names must already have been loaded once.
void read_advances_section(bool keep_names)
{
    open_rules_section("KELDRING");
    int row = 0;
    // The row is tested first, so a full table does not consume a further line. Both loops share
    // `row`: if 90 lines are read, the second loop starts at row 90.
    for (; row < advance_slots && next_optional_row(); ++row)
        read_advance(row, keep_names);
    for (; row < advance_slots; ++row)
        fill_missing_advance(row, keep_names);
    close_text_file();
    // Has to wait until every row is filled, because a prerequisite can point to a later row.
    repair_advance_prerequisites();
}

void read_improvements_section(bool keep_names)
{
    open_rules_section("IMPROVE");
    for (int row = 0; row < improvement_slots; ++row) {
        // The section cannot stop short: an empty line or a comment is taken as a row, not as the
        // end.
        next_text_line();
        read_improvement(row, keep_names);
    }

    seek_rules_section("ENDWONDER");
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        next_text_line();
        wonder_expiry[wonder] = next_advance_ref(FatalCode::BadAdvanceReference, wonder);
    }
    close_text_file();
}

void read_units_section(bool keep_names)
{
    open_section_beside_improvements("UNITS");
    int row = 0;
    for (; row < unit_type_slots && next_optional_row(); ++row)
        read_unit_type(row, keep_names);
    for (; row < unit_type_slots; ++row)
        fill_missing_unit_type(row, keep_names);
    close_text_file();
}

void read_terrain_section()
{
    open_section_beside_improvements("TERRAIN");
    for (int row = 0; row < terrain_rule_count; ++row) {
        next_text_line();
        read_terrain_yields(terrain_rules[row]);
        // The rows of special resources have shorter lines that end after the trade figure, so
        // reading on would look for fields that are not there.
        if (row < terrain_count)
            read_terrain_work(row);
    }
    close_text_file();
}

void read_governments_and_leaders()
{
    open_section_beside_improvements("GOVERNMENTS");
    for (int government = 0; government < government_count; ++government) {
        next_text_line();
        government_names[government] = next_name(NameRoom::Government);
        // Stored before the leaders are read, since each tribe begins with a copy of this table.
        government_titles[government] = next_titles();
    }

    seek_rules_section("LEADERS");
    for (Tribe& tribe : tribes) {
        next_text_line();
        read_tribe(tribe);
    }
    close_text_file();
}

// The count starts again from zero, so this can be repeated after the advances change. Only rows
// that exist are altered, while the search passes only through rows that do not, so the result
// does not depend on the order of the rows.
void repair_advance_prerequisites()
{
    game.advance_count = 0;
    for (Advance& advance : advances) {
        if (!advance.exists)
            continue;
        ++game.advance_count;
        skip_missing_advances(advance.prereq1);
        skip_missing_advances(advance.prereq2);
    }
}

// Matching is exact, including case: "Alp" gives row 1, while "alp" gives bad_reference, which the
// caller has to handle.
int parse_advance_ref(std::string_view field)
{
    if (field == "no")
        return AdvanceId::Never;
    if (field == "nil")
        return AdvanceId::None;
    for (int row = 0; row < advance_slots; ++row)
        if (field == advances[row].code)
            return row;
    return bad_reference;
}

int parse_terrain_ref(std::string_view field)
{
    if (equals_ignoring_case(field, "no"))
        return WorkResult::Impossible;
    if (equals_ignoring_case(field, "yes"))
        return WorkResult::Improves;
    // Only plain terrains can be the result of work, so the code of a special resource such as
    // "Buf" is a bad reference. "For" gives row 3; unlike "no" and "yes", codes must match in
    // case.
    for (int row = 0; row < terrain_count; ++row)
        if (field == terrain_rules[row].code)
            return row;
    return bad_reference;
}

} // namespace qor
