// The file format of saved games and scenarios; docs/file-formats.md outlines it. A file is decoded and checked whole,
// apart from the running game, which only `install_saved_game` touches.
#pragma once

#include "base/bytes.h"
#include "model/events/event_list.h"
#include "model/events/scenario_event.h"
#include "model/files/load_result.h"
#include "model/map/bodies.h"
#include "model/map/map_block.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor {

inline constexpr int game_file_version = 40;
inline constexpr int oldest_game_file_version = 38;

/// No game or scenario file that could load is longer, so a longer one is refused unread. The longest is a game saved
/// while a scenario is in force, on the largest map (see `max_saved_map_block_size`, `max_quarter_plane_cells`), with
/// every unit and city slot in use and an events block as full as the events pool allows. A loaded event costs the
/// pool `event_record_size` (306) bytes and each of its texts at least its length and terminator, while the file
/// holds 298 bytes and the text (at most `max_event_text_length` characters, as written) with its NUL: so the events,
/// strings and all, take fewer bytes in the file than the pool has. A file ends with its events, and the older
/// versions' records are shorter. The sum is 271,553 bytes.
inline constexpr std::size_t max_game_file_size =
    10 + 2                                        // the magic text with its NUL and 0x1A, the version
    + 330 + nation_slots * (242 + 1428)           // game-wide state, the nations' texts and records
    + max_saved_map_block_size                    // header, known maps, tiles
    + saved_plane_count * max_quarter_plane_cells // a byte a cell
    + map_body_count * 16                         // the continents and seas
    + max_units * 26 + max_cities * 84            // `unit_count` may reach `max_units`, `city_count` `max_cities`
    + tribe_count * 3 + 2 * 2 + 48                // the tribes' use, the cursor, the player's tribe
    + 1200 + 106 + map_view_count * 5 * 2         // power history, window layout, map views
    + 100 + 338                                   // scenario parameters, destroyed nations
    + 4 + 2 + event_pool_size;                    // the events' tag and count, then the events

/// The part of a tribe that belongs to the game rather than to the rules.
struct TribeUse {
    std::uint8_t times_used = 0;
    std::uint8_t city_names_used = 0;
    std::uint8_t female = 0;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(times_used, city_names_used, female);
    }
};

struct SavedGame {
    GameState game;
    PerNation<NationNames> nation_names;
    PerNation<Nation> nations;
    MapBlock map;
    std::array<MapBody, map_body_count> bodies;
    std::vector<Unit> units;
    std::vector<City> cities;
    std::array<TribeUse, tribe_count> tribe_use;
    Point cursor;
    Tribe player_tribe; ///< only the signs of its handles outlive the rules that it was saved under
    PowerHistory power_history{};
    WindowLayout window_layout;
    std::array<MapViewState, map_view_count> map_views;
    ScenarioSettings scenario; ///< stored only when `has_scenario`
    DestroyedNationsLog destroyed_nations;
    std::optional<std::vector<ScenarioEvent>> events;

    bool is_scenario_file() const { return game.game_flags.has(GameFlag::SavedAsScenario); }
    bool has_scenario() const { return game.game_flags.has_any({GameFlag::SavedAsScenario, GameFlag::Scenario}); }
};

/// The running game as a file, with or without `scenario_events`.
Bytes encode_running_game(bool with_events);

/// Fills a fresh `saved`. When the result is `Loaded`, every count and index in it is within its table.
[[nodiscard]] LoadResult decode_saved_game(ByteSpan contents, SavedGame& saved);

/// The same for just the game-wide state, the nations and the map.
[[nodiscard]] LoadResult decode_saved_world(ByteSpan contents, SavedGame& saved);

/// Reads the game-wide state and the nations in the layout of that version. False when the file ends first.
[[nodiscard]] bool read_game_blocks(int version, ByteReader& file, SavedGame& saved);

/// Replaces the game's records and its map, as stored. The events and the player's tribe are left to the caller.
void install_saved_game(const SavedGame& saved);
void install_saved_world(const SavedGame& saved);

} // namespace qor
