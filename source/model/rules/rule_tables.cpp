/*
 * Holds the rule tables themselves, their blank state and the permitted range of each global
 * parameter. Two lists of codes, ordered by row number, are stamped into the advance and terrain
 * rows both at start-up and whenever the tables are cleared, so a code can be looked up before its
 * row has been read. Clearing drops everything else; undoing custom names is a separate, lighter
 * step that touches only the tribes.
 */
#include "model/rules/rule_tables.h"

#include "base/numbers.h"
#include "base/resettable.h"

#include <cstdlib>

namespace qor {
namespace {

// The position is the row number: "AFl" is row 0 and "Alp" row 1. Moving an entry changes the row
// that every reference to its code stands for.
constexpr std::array<const char*, advance_slots> advance_codes{
    "AFl", "Alp", "Amp", "Ast", "Ato", "Aut", "Ban", "Bri", "Bro", "Cer", "Che", "Chi", "CoL", "CA",  "Cmb",
    "Cmn", "Cmp", "Csc", "Cst", "Cor", "Cur", "Dem", "Eco", "E1",  "E2",  "Eng", "Env", "Esp", "Exp", "Feu",
    "Fli", "Fun", "FP",  "Gen", "Gue", "Gun", "Hor", "Ind", "Inv", "Iro", "Lab", "Las", "Ldr", "Lit", "Too",
    "Mag", "Map", "Mas", "MP",  "Mat", "Med", "Met", "Min", "Mob", "Mon", "MT",  "Mys", "Nav", "NF",  "NP",
    "Phi", "Phy", "Pla", "Plu", "PT",  "Pot", "Rad", "RR",  "Rec", "Ref", "Rfg", "Rep", "Rob", "Roc", "San",
    "Sea", "SFl", "Sth", "SE",  "Stl", "Sup", "Tac", "The", "ToG", "Tra", "Uni", "War", "Whe", "Wri", "FT",
    "U1",  "U2",  "U3",  "X1",  "X2",  "X3",  "X4",  "X5",  "X6",  "X7"};

// Codes may repeat among the special resources: "Gls" is at rows 13 and 24, both belonging to
// terrain 2. This works because parse_terrain_ref searches the plain terrains only.
constexpr std::array<const char*, terrain_rule_count> terrain_codes{
    "Drt", "Pln", "Grs", "For", "Hil", "Mou", "Tun", "Gla", "Swa", "Jun", "Oce", // plain
    "Oas", "Buf", "Gls", "Gam", "Cal", "Gol", "Ga2", "Ivo", "Pea", "Gem", "Fis", // first special resource
    "Oil", "Wht", "Gls", "Sil", "Win", "Irn", "Fur", "Oil", "Spi", "Fru", "Wha"};

// Fields other than the code keep their default initialisers. It must stay constexpr, because the
// constinit tables below are built with it.
template <typename Row, std::size_t size>
constexpr std::array<Row, size> blank_rows(const std::array<const char*, size>& codes)
{
    std::array<Row, size> rows{};
    for (std::size_t i = 0; i < size; ++i)
        rows[i].code = codes[i];
    return rows;
}

// Assigning {} to advances or terrain_rules would lose their codes as well, and references could
// no longer be matched, so those two are rebuilt from the code lists.
void clear_rule_tables()
{
    cosmic = {};
    advances = blank_rows<Advance>(advance_codes);
    improvements = {};
    wonder_expiry = {};
    unit_types = {};
    terrain_rules = blank_rows<TerrainRule>(terrain_codes);
    tribes = {};
    government_names = {};
    government_titles = {};
    commodity_names = {};
    order_names = {};
    difficulty_names = {};
    attitude_names = {};
}

const OnReset reset_rule_tables{clear_rule_tables};

// A handle of -120 becomes 120 and a positive one is unchanged, so it can be applied whether or
// not there is a custom text.
void drop_custom_mark(std::int16_t& handle)
{
    handle = wrap_i16(std::abs(handle));
}

} // namespace

// The rules file names no parameter: read_cosmic_section takes one line for each entry, so this
// order is part of the file format.
const std::array<CosmicParameter, cosmic_parameter_count> cosmic_parameters{{
    {&CosmicRules::road_multiplier, 1, 10},      {&CosmicRules::ship_loss_odds, 1, 100},
    {&CosmicRules::food_per_citizen, 0, 10},     {&CosmicRules::food_box_rows, 4, 20},
    {&CosmicRules::shield_box_rows, 4, 20},      {&CosmicRules::settler_food_low, 0, 10},
    {&CosmicRules::settler_food_high, 0, 10},    {&CosmicRules::content_base, 4, 12},
    {&CosmicRules::empire_size_base, 10, 100},   {&CosmicRules::aqueduct_size, 4, 50},
    {&CosmicRules::sewer_size, 4, 50},           {&CosmicRules::research_factor, 3, 10},
    {&CosmicRules::work_time_factor, 5, 100},    {&CosmicRules::free_units_1, 0, 8},
    {&CosmicRules::free_units_2, 0, 8},          {&CosmicRules::free_units_3, 0, 8},
    {&CosmicRules::corruption_distance, 1, 20},  {&CosmicRules::science_penalty, 0, 100},
    {&CosmicRules::change_penalty, 0, 100},      {&CosmicRules::paradrop_range, 4, 100},
    {&CosmicRules::flight_time_factor, 25, 200}, {&CosmicRules::max_science_rate, 0, 10},
}};

CosmicRules cosmic;
// Built at compile time, so the codes are there before any initialiser that runs at start-up.
constinit std::array<Advance, advance_slots> advances = blank_rows<Advance>(advance_codes);
std::array<Improvement, improvement_slots> improvements;
std::array<std::int8_t, wonder_count> wonder_expiry;
std::array<UnitType, unit_type_slots> unit_types;
constinit std::array<TerrainRule, terrain_rule_count> terrain_rules = blank_rows<TerrainRule>(terrain_codes);
std::array<Tribe, tribe_count> tribes;
std::array<std::int16_t, government_count> government_names;
std::array<RulerTitles, government_count> government_titles;
std::array<std::int16_t, commodity_count> commodity_names;
std::array<OrderName, order_name_count> order_names;
std::array<std::int16_t, difficulty_count> difficulty_names;
std::array<std::int16_t, attitude_count> attitude_names;

void reset_tribe_texts()
{
    for (Tribe& tribe : tribes) {
        // Chosen afresh, not merely made positive: if `female` has changed, the old handle belongs
        // to the other leader.
        tribe.leader = tribe.female != 0 ? tribe.female_leader : tribe.male_leader;
        drop_custom_mark(tribe.plural);
        drop_custom_mark(tribe.adjective);
        for (RulerTitles& titles : tribe.titles)
            for (std::int16_t& title : titles)
                drop_custom_mark(title);
    }
}

} // namespace qor
