/*
 * Turns the running game into the bytes of a saved game, and such bytes back into a `SavedGame`
 * that can be installed over the running one. Both ways follow one order: magic, version, game
 * state, nations, map block, then `describe_after_map` and the events, if there are any. Decoding
 * checks the counts before it sizes a table by them. The install functions copy without checks of
 * their own, so they count on a result of `Loaded`.
 */
#include "model/files/saved_game.h"

#include "model/events/event_list.h"
#include "model/files/record_layouts.h"
#include "model/files/saved_game_checks.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/support/zstrings.h"

#include <cstdlib>

namespace qor {
namespace {

constexpr std::string_view magic = "KELDRING";
constexpr std::string_view events_tag = "EVNT";

// Files before version 40 had room for fewer advances and unit types. Their records are spread out into today's
// layout, so that this stays the only one described.

struct Piece {
    std::size_t offset; ///< in today's record
    std::size_t size;
    std::size_t padding = 0; ///< follows it in the file
};

constexpr std::size_t game_state_size = 330;
constexpr std::size_t nation_size = 1428;
// The second piece ends at 147 and the third goes to 154, so the seven bytes between come from no
// old file; likewise 247 to 253. An old record of 316 bytes is spread over 330.
constexpr Piece old_game_state[]{{0, 54}, {54, 93}, {154, 93}, {254, 76}};
// One byte after the piece for 340 is skipped in the file, so 1396 bytes are consumed for a record
// of 1428.
constexpr Piece old_nation[]{{0, 88}, {88, 12}, {102, 14}, {116, 93}, {216, 54}, {278, 54}, {340, 54, 1}, {402, 1026}};

template <typename Record>
Record read_old_record(ByteReader& file, std::span<const Piece> pieces, std::size_t size)
{
    Bytes image(size);
    for (const Piece& piece : pieces) {
        const ByteSpan bytes = file.take(piece.size);
        std::copy(bytes.begin(), bytes.end(), image.data() + piece.offset);
        file.skip(piece.padding);
    }
    return ByteReader(image).read<Record>();
}

/// Everything between the map block and the events. The tables already have their sizes.
template <typename Archive>
void describe_after_map(Archive& archive, SavedGame& saved, WorldMap& map)
{
    for (int plane = 0; plane < saved_plane_count; ++plane) {
        for (std::uint8_t& cell : map.planes[plane])
            archive(cell);
    }
    archive(saved.bodies);
    for (Unit& unit : saved.units)
        archive(unit);
    for (City& city : saved.cities)
        archive(city);
    archive(saved.tribe_use, saved.cursor, saved.player_tribe, saved.power_history, saved.window_layout,
            saved.map_views);
    // The flags passed with the game state, ahead of this, so a reader takes the branch that the
    // writer took. Otherwise the destroyed nations would be read 100 bytes off.
    if (saved.has_scenario())
        archive(saved.scenario);
    archive(saved.destroyed_nations);
}

void write_events(ByteWriter& file)
{
    file.append(bytes_of(events_tag));
    file(wrap_i16(scenario_events.size()));
    for (const ScenarioEvent& event : scenario_events)
        file(event);
    // The texts follow in a second pass, after all the records. Each is cut at its first NUL,
    // since a reader would stop there and take the rest for the next text, and at 255 characters:
    // a text of 300 is written as 255 and the NUL.
    for (const ScenarioEvent& event : scenario_events) {
        for_each_event_text(event, [&](std::string_view text, int) {
            file.append(bytes_of(text.substr(0, std::min(text.find('\0'), max_event_text_length))));
            file('\0');
        });
    }
}

std::string read_event_text(ByteReader& file)
{
    std::string text;
    // Characters past the limit are dropped but still consumed, so that the next text starts at
    // the right byte. Only a zero ends the loop, so a read past the end of the file has to yield
    // one.
    while (const char c = file.read<char>()) {
        if (text.size() < max_event_text_length)
            text += c;
    }
    return text;
}

/// Anything but the tag, the end of the file included, means that the game has no events.
bool read_events(ByteReader& file, SavedGame& saved)
{
    if (text_of(file.take(events_tag.size())) != events_tag)
        return true;
    const int count = file.read<std::int16_t>();
    // From here on the game has a list of events, even if the count is 0, unlike a file without
    // the tag.
    std::vector<ScenarioEvent>& events = saved.events.emplace();
    // A failed read ends the loop before a false count is reached. A negative count adds nothing
    // and is refused at the end.
    while (std::ssize(events) < count && file.ok())
        file(events.emplace_back());
    for (ScenarioEvent& event : events)
        for_each_event_text(event, [&](std::string& text, int) { text = read_event_text(file); });
    return count >= 0 && file.ok();
}

LoadResult read_world(ByteReader& file, SavedGame& saved)
{
    const bool has_magic = read_zstring(file) == magic;
    const int version = file.read<std::int16_t>();
    if (!has_magic || !file.ok())
        return LoadResult::NotAGameFile;
    // Versions 38 and 39 go on to the older layout and 40 to today's; 37 is too old and 41 too
    // new.
    if (version < oldest_game_file_version)
        return LoadResult::TooOld;
    if (version > game_file_version)
        return LoadResult::TooNew;

    if (!read_game_blocks(version, file, saved) || !has_sound_state_and_nations(saved))
        return LoadResult::Damaged;
    std::optional<MapBlock> map = parse_map_block(file, MapForm::SavedGame);
    if (!map)
        return LoadResult::Damaged;
    saved.map = std::move(*map);
    return LoadResult::Loaded;
}

/// A loaded game always takes the player's name from the file, so it has to be there even if it is the tribe's own.
void keep_player_name(SavedGame& saved)
{
    const int player = game.player_nation;
    if (!is_nation_slot(player) || nations[player].tribe < 0 || nations[player].tribe >= tribe_count)
        return;
    saved.player_tribe = tribe_of(player);
    // The handle turns negative whatever its sign was: 12 and -12 both become -12. Only the copy's
    // tribe is changed.
    saved.player_tribe.leader = wrap_i16(-std::abs(saved.player_tribe.leader));
    if (player != barbarians)
        saved.nation_names[player].leader = leader_name(player);
}

/// All but the map and the events, which are written from where they are.
SavedGame copy_running_game()
{
    SavedGame saved;
    saved.game = game;
    saved.nation_names = nation_names;
    saved.nations = nations;
    saved.bodies = map_bodies;
    saved.units.assign(units.begin(), units.begin() + game.unit_count);
    saved.cities.assign(cities.begin(), cities.begin() + game.city_count);
    for (int tribe = 0; tribe < tribe_count; ++tribe)
        saved.tribe_use[tribe] = {tribes[tribe].times_used, tribes[tribe].city_names_used, tribes[tribe].female};
    saved.cursor = {cursor_x, cursor_y};
    saved.power_history = power_history;
    saved.window_layout = window_layout;
    saved.map_views = map_view_states;
    saved.scenario = scenario;
    saved.destroyed_nations = destroyed_nations;
    // Comes after the names are copied, because it replaces one of them.
    keep_player_name(saved);
    return saved;
}

} // namespace

Bytes encode_running_game(bool with_events)
{
    SavedGame saved = copy_running_game();
    ByteWriter file;
    write_zstring(magic, file);
    file(wrap_i16(game_file_version), saved.game, saved.nation_names, saved.nations);
    write_map_block(file, MapForm::SavedGame);
    describe_after_map(file, saved, world_map);
    if (with_events)
        write_events(file);
    return file.bytes();
}

bool read_game_blocks(int version, ByteReader& file, SavedGame& saved)
{
    if (version == game_file_version) {
        file(saved.game, saved.nation_names, saved.nations);
    } else {
        saved.game = read_old_record<GameState>(file, old_game_state, game_state_size);
        file(saved.nation_names);
        for (Nation& nation : saved.nations)
            nation = read_old_record<Nation>(file, old_nation, nation_size);
    }
    return file.ok();
}

LoadResult decode_saved_world(ByteSpan contents, SavedGame& saved)
{
    // What follows the map block is neither read nor checked here.
    ByteReader file(contents);
    return read_world(file, saved);
}

LoadResult decode_saved_game(ByteSpan contents, SavedGame& saved)
{
    ByteReader file(contents);
    if (const LoadResult result = read_world(file, saved); result != LoadResult::Loaded)
        return result;
    // `read_world` has checked both counts, so neither is negative or above its table's limit. The
    // sizes set here decide how many records `describe_after_map` reads.
    saved.units.resize(saved.game.unit_count);
    saved.cities.resize(saved.game.city_count);
    describe_after_map(file, saved, saved.map.map);
    // The events begin where the tables end, and `has_sound_tables` looks at both, so it comes
    // last.
    return file.ok() && read_events(file, saved) && has_sound_tables(saved) ? LoadResult::Loaded : LoadResult::Damaged;
}

void install_saved_world(const SavedGame& saved)
{
    game = saved.game;
    nation_names = saved.nation_names;
    nations = saved.nations;
    install_map_block(saved.map);
}

void install_saved_game(const SavedGame& saved)
{
    // The map goes in first, because the cursor is clamped to its size below.
    install_saved_world(saved);
    map_bodies = saved.bodies;
    // `std::copy` returns the end of what it wrote and blanks fill the rest, so no unit of the
    // previous game stays below `max_units`.
    std::fill(std::copy(saved.units.begin(), saved.units.end(), units.begin()), units.begin() + max_units, Unit{});
    std::fill(std::copy(saved.cities.begin(), saved.cities.end(), cities.begin()), cities.end(), City{});
    for (int tribe = 0; tribe < tribe_count; ++tribe) {
        tribes[tribe].times_used = saved.tribe_use[tribe].times_used;
        tribes[tribe].city_names_used = saved.tribe_use[tribe].city_names_used;
        tribes[tribe].female = saved.tribe_use[tribe].female != 0 ? 1 : 0;
    }
    // On a map 80 wide, an x of 95 becomes 79 and a negative one 0.
    cursor_x = clamp(saved.cursor.x, 0, world_map.width - 1);
    cursor_y = clamp(saved.cursor.y, 0, world_map.height - 1);
    power_history = saved.power_history;
    window_layout = saved.window_layout;
    map_view_states = saved.map_views;
    scenario = saved.scenario;
    destroyed_nations = saved.destroyed_nations;
}

} // namespace qor
