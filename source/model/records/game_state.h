// The game-wide block of state. Its fields, their order and their widths are part of the saved-game format.
#pragma once

#include "base/flags.h"
#include "model/records/nation_set.h"

#include <array>
#include <cstdint>

namespace qor {

enum class RuleFlag : std::uint16_t {
    BarbarianActivity = 0x1,
    HitPointCombat = 0x10, ///< fights last until one side has no hit points, and damage slows units
    Standard = 0x3F,       ///< the two above, and four bits that every game has and nothing reads
    NoSpaceRace = 0x80,
    NoRebirth = 0x100,
    FlatWorld = 0x8000,
};
using RuleFlags = Flags<RuleFlag>;

enum class GameOption : std::uint32_t {
    Music = 0x8,
    SoundEffects = 0x10,
    MapGrid = 0x20, ///< map views also mark the radius of the player's cities
    MapKeysReachCity = 0x40,
    MoveWithMouse = 0x80, ///< a click on the active unit's edge moves it
    Tutorial = 0x100,
    Advice = 0x200,
    NoMoveAnimation = 0x400,
    NoPauseAfterMoves = 0x800,
    ShowForeignMoves = 0x1000,
    Autosave = 0x2000,
    AlwaysWait = 0x4000,
    CheatMode = 0x8000,
    WonderMovies = 0x10000,
    PalaceScreen = 0x20000,
    LeaderScreens = 0x40000,
    PediaForAdvances = 0x80000,
    HighCouncil = 0x100000,
    AnimatedHeralds = 0x200000,
};
using GameOptions = Flags<GameOption>;

enum class TurnFlag : std::uint16_t {
    NoUnitCanMove = 0x1,
    CityWindowOpened = 0x2, ///< so the turn does not end by itself
    UnitMoved = 0x4,        ///< since the nation's cities were last computed
};

enum class GameFlag : std::uint16_t {
    GangUpOnHuman = 0x1,
    Ended = 0x2,
    LargeMap = 0x4,
    SmallMap = 0x8,
    Cheated = 0x10,
    FinalReportsShown = 0x20,
    SavedAsScenario = 0x40,
    Scenario = 0x80,
};
using GameFlags = Flags<GameFlag>;

/// Each of these switches one kind of city-turn message off.
enum class MessageOption : std::uint16_t {
    GrowthHalted = 0x1,
    ImprovementBuilt = 0x2,
    UnitBuilt = 0x4,
    InvalidBuild = 0x8,
    Disorder = 0x10,
    OrderRestored = 0x20,
    Celebration = 0x40,
    FoodShortage = 0x80,
    Pollution = 0x100,
    ProductionPenalty = 0x200,
    PreselectedAnswer = 0x400, ///< this one instead chooses which answer a message starts on
};

enum class Tip : std::uint16_t {
    CityWindow = 0x1,
    AirUnit = 0x2,
    Ship = 0x4,
    GrowthBlocked = 0x8,
    Caravan = 0x10,
    Government = 0x20,
    HeavyDamage = 0x40,
    Damage = 0x80,
};

/// Values of `GameState::wonder_city` other than a city.
inline constexpr int wonder_not_built = -1;
inline constexpr int wonder_lost = -2;

/// `GameState::first_discoverer` in a scenario where several nations start with the advance.
inline constexpr int several_discoverers = 8;

struct GameState {
    RuleFlags rule_flags;
    GameOptions options;
    Flags<TurnFlag> turn_flags;
    GameFlags game_flags;
    Flags<MessageOption> message_options;
    Flags<Tip> tips_shown;
    std::int16_t reserved_14 = 0;
    std::int16_t turn = 0; ///< 0 while the world is set up
    std::int16_t year = 0;
    std::int16_t first_launch_turn = 0; ///< -1 none; from then on every turn is one year
    std::int16_t active_unit = 0;       ///< negative when none
    std::int16_t moving_unit = 0;       ///< kept valid across deletions
    std::uint8_t reserved_26 = 0;
    std::int8_t player_nation = 0;
    std::int8_t saved_viewer = 0;
    std::int8_t moving_nation = 0;
    std::int8_t forced_viewer = 0; ///< -1, or the nation whose view every human turn shows
    std::uint8_t reveal_all = 0;
    std::uint8_t difficulty = 0;      ///< 0..5
    std::uint8_t barbarian_level = 0; ///< 0..3
    NationSet alive_mask;
    NationSet human_mask;
    NationSet ever_alive_mask;
    std::uint8_t opponents = 0;
    std::uint8_t warming_meter = 0; ///< 0..99
    std::uint8_t warming_count = 0;
    std::int16_t pollution_seen = 0; ///< around computer cities, this turn
    std::int16_t polluted_tiles = 0;
    std::int16_t peace_turns = 0;
    std::int16_t unit_count = 0;
    std::int16_t city_count = 0;
    std::int16_t advance_count = 0; ///< advances that exist in the rules
    std::int16_t reserved_52 = 0;
    std::array<std::uint8_t, 100> first_discoverer{};
    std::array<NationSet, 100> known_by{};
    std::array<std::int16_t, 28> wonder_city{};
    std::int16_t next_historians_turn = 0;
    std::uint8_t top_human_rank = 0;      ///< a nation, not a rank: the strongest human one
    std::uint8_t bottom_human_rank = 0;   ///< the weakest human nation
    PerNation<std::uint8_t> power_rank{}; ///< 1..7, 7 the strongest
    PerNation<std::uint8_t> nation_by_rank{};
};

inline constexpr int strongest_rank = 7;

} // namespace qor
