// The rule tables: what every advance, building, unit type, terrain and tribe is called, costs and does.
//
// They are filled from RULES.TXT (rules_file.h) and read in place by row number (rule_ids.h). Every name is a handle
// into the string heap, valid until the game's files are next reloaded. A reference to an advance is its row,
// AdvanceId::None or AdvanceId::Never.
#pragma once

#include "base/flags.h"
#include "model/rules/rule_ids.h"

#include <array>
#include <cstdint>

namespace qor {

struct Advance {
    const char* code = ""; ///< Built in: how RULES.TXT refers to this row.
    std::int16_t name = 0;
    bool exists = false; ///< The first prerequisite is not AdvanceId::Never.
    std::int8_t ai_value = 0;
    std::int8_t modifier = 0; ///< Added to `ai_value` for each point of a tribe's Trait::Civility.
    std::int8_t category = 0; ///< Row of the icon.
    std::int8_t epoch = 0;    ///< Column of the icon.
    std::int8_t prereq1 = 0;
    std::int8_t prereq2 = 0;
};

/// A building, a spaceship part or a wonder.
struct Improvement {
    std::int16_t name = 0;
    std::uint8_t cost = 0;   ///< Rows of the shield box.
    std::uint8_t upkeep = 0; ///< Gold a turn.
    std::int8_t prereq = 0;
};

enum class UnitAbility : std::uint16_t {
    SeesTwoSquares = 0x0001,
    IgnoresZonesOfControl = 0x0002,
    Amphibious = 0x0004, ///< Attacks straight from a ship.
    Invisible = 0x0008,  ///< A submarine: hidden while alone, carries missiles, cannot attack land.
    AttacksAircraft = 0x0010,
    UnsafeAtSea = 0x0020, ///< May sink when it ends a turn away from the coast.
    IgnoresWalls = 0x0040,
    CarriesAircraft = 0x0080,
    Paradrop = 0x0100,
    AllTerrainAsRoad = 0x0200,
    DefendsAgainstRiders = 0x0400,
    FreeUnderTheocracy = 0x0800,
    Missile = 0x1000, ///< Spent by its attack.
    DefendsAgainstAir = 0x2000,
    SeesInvisible = 0x4000,
};
using UnitAbilities = Flags<UnitAbility>;

inline constexpr int unit_ability_count = 15;
inline constexpr int hit_point_scale = 10;  ///< `UnitType::hit_points` is the file's figure times this.
inline constexpr int nuclear_strength = 99; ///< An attack of this or more is a nuclear strike.

struct UnitType {
    std::int16_t name = 0;
    UnitAbilities flags;
    std::int8_t obsolete_by = 0;
    std::uint8_t domain = Domain::Land;
    std::uint8_t moves = 0; ///< In road steps: the file's figure times `CosmicRules::road_multiplier`.
    std::uint8_t range = 0; ///< Turns an aircraft can stay aloft; 0 for no limit.
    std::uint8_t attack = 0;
    std::uint8_t defence = 0;
    std::uint8_t hit_points = 0;
    std::uint8_t firepower = 0;
    std::uint8_t cost = 0;     ///< Rows of the shield box.
    std::uint8_t capacity = 0; ///< Land units carried.
    std::uint8_t role = UnitRole::Attack;
    std::int8_t prereq = 0;

    constexpr bool has(UnitAbility ability) const { return flags.has(ability); }
    constexpr bool is_nuclear() const { return attack >= nuclear_strength; }
};

/// In `TerrainRule::irrigation_ai` and `mining_ai`: the computer never does this work.
inline constexpr int never_computer_work = 0;

/// A terrain, or a terrain with a special resource. Only the plain terrains have the fields from `transform_result` on.
/// A result is a Terrain or a WorkResult.
struct TerrainRule {
    const char* code = ""; ///< Built in: how RULES.TXT refers to this row.
    std::int16_t name = 0;
    std::uint8_t move_cost = 0;
    std::uint8_t defence = 0; ///< In halves: 2 leaves a defender as it is.
    std::uint8_t food = 0;
    std::uint8_t shields = 0;
    std::uint8_t trade = 0;
    std::int8_t transform_result = 0;
    std::int8_t irrigation_result = 0;
    std::int8_t mining_result = 0;
    std::uint8_t irrigation_bonus = 0;
    std::uint8_t mining_bonus = 0;
    std::uint8_t irrigation_turns = 0;
    std::uint8_t mining_turns = 0;
    /// The lowest government under which the computer does this work, or `never_computer_work`.
    std::uint8_t irrigation_ai = 0;
    std::uint8_t mining_ai = 0;
};

/// The row of `terrain_rules` for a terrain with special resource 1 or 2, or 0 for none.
constexpr int terrain_rule_row(int terrain, int special)
{
    return special * terrain_count + terrain;
}

/// A ruler's title, indexed by `Tribe::female`.
using RulerTitles = std::array<std::int16_t, 2>;

/// A negative handle in `leader`, `plural`, `adjective` or `titles` means that the nation has a custom text; its
/// absolute value is still the text of the rules.
struct Tribe {
    std::array<std::int8_t, 3> personality{}; ///< Indexed by Trait.
    std::uint8_t times_used = 0;
    std::uint8_t female = 0; ///< 0 or 1.
    std::uint8_t city_names_used = 0;
    std::int16_t colour = 0; ///< The nation slot, 1..7, whose colours the tribe takes.
    std::int16_t city_style = 0;
    std::int16_t leader = 0; ///< One of the two below, by `female`.
    std::int16_t plural = 0;
    std::int16_t adjective = 0;
    std::int16_t male_leader = 0;
    std::int16_t female_leader = 0;
    std::array<RulerTitles, government_count> titles{};
};

struct OrderName {
    std::int16_t name = 0;
    char key = '\0'; ///< The letter on a unit's shield.
};

/// The game's global parameters. `cosmic_parameters` lists them in file order, with their ranges.
struct CosmicRules {
    std::uint8_t road_multiplier = 0; ///< Road steps in one move.
    std::uint8_t ship_loss_odds = 0;  ///< One chance in this many that a coastal ship sinks on the open sea.
    std::uint8_t food_per_citizen = 0;
    std::uint8_t food_box_rows = 0; ///< Always even.
    std::uint8_t shield_box_rows = 0;
    std::uint8_t settler_food_low = 0; ///< Up to Government::Monarchy.
    std::uint8_t settler_food_high = 0;
    std::uint8_t content_base = 0;
    std::uint8_t empire_size_base = 0;
    std::uint8_t aqueduct_size = 0;
    std::uint8_t sewer_size = 0;
    std::uint8_t research_factor = 0;     ///< In tenths.
    std::uint8_t work_time_factor = 0;    ///< Turns to transform a terrain, for each point of its move cost.
    std::uint8_t free_units_1 = 0;        ///< Under Government::Monarchy.
    std::uint8_t free_units_2 = 0;        ///< Under Government::Collective.
    std::uint8_t free_units_3 = 0;        ///< Under Government::Theocracy.
    std::uint8_t corruption_distance = 0; ///< Of every city under Government::Collective.
    std::uint8_t science_penalty = 0;     ///< Per cent, under Government::Theocracy.
    std::uint8_t change_penalty = 0;      ///< Per cent.
    std::uint8_t paradrop_range = 0;
    std::uint8_t flight_time_factor = 0; ///< Per cent.
    std::uint8_t max_science_rate = 0;   ///< In tenths, under Government::Theocracy.
};

struct CosmicParameter {
    std::uint8_t CosmicRules::*field;
    int lowest;
    int highest;
};

inline constexpr int cosmic_parameter_count = 22;
extern const std::array<CosmicParameter, cosmic_parameter_count> cosmic_parameters;

/// Bytes reserved for each kind of name, terminator included, so that the editors can lengthen it in place.
namespace NameRoom {
inline constexpr int Advance = 20;
inline constexpr int Improvement = 25;
inline constexpr int UnitType = 15;
inline constexpr int Terrain = 15;
inline constexpr int Government = 15;
inline constexpr int Title = 15;
inline constexpr int Tribe = 24;
inline constexpr int Commodity = 10;
} // namespace NameRoom

extern CosmicRules cosmic;
extern std::array<Advance, advance_slots> advances;
extern std::array<Improvement, improvement_slots> improvements;
extern std::array<std::int8_t, wonder_count> wonder_expiry; ///< The advance that ends each wonder's effect.
extern std::array<UnitType, unit_type_slots> unit_types;
extern std::array<TerrainRule, terrain_rule_count> terrain_rules;
extern std::array<Tribe, tribe_count> tribes;
extern std::array<std::int16_t, government_count> government_names;
extern std::array<RulerTitles, government_count> government_titles; ///< The defaults for every tribe.
extern std::array<std::int16_t, commodity_count> commodity_names;
extern std::array<OrderName, order_name_count> order_names;
extern std::array<std::int16_t, difficulty_count> difficulty_names;
extern std::array<std::int16_t, attitude_count> attitude_names; ///< Friendliest first.

/// Undoes every tribe's custom names, and gives it the leader of the sex it now has.
void reset_tribe_texts();

} // namespace qor
