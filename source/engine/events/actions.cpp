/*
 * Carries out what a scenario event orders: sounds, new units, marches, changed terrain, wars,
 * money, advances and the end of a nation. run_event_actions tests the event's flags in a fixed
 * order and calls one function for each flag that is set, so a later action finds the game as the
 * earlier ones left it. The functions first turn a reference to the trigger's attacker or defender
 * into a nation, then check it and leave the game alone if it does not qualify. They work directly
 * on the shared game, city, unit and tile records.
 */
#include "engine/events/actions.h"

#include "base/paths.h"
#include "base/strings.h"
#include "engine/city/city_lifecycle.h"
#include "engine/events/triggers.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "engine/treaties/aggression.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/music_disc.h"
#include "model/nations/spaceship_state.h"
#include "model/rules/rule_tables.h"
#include "model/support/game_files.h"
#include "model/text/text_settings.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

// This is the character 7 and not the number, so a comparison with a plain 7 would not find the
// units that event_move_units has tagged.
constexpr char scripted_move_tag = '7';

// A value that is neither of the two references is taken as the nation itself and passed on
// unchecked. The callers test the result before they use it.
int resolve_nation(const ScenarioEvent& event, int reference)
{
    if (reference == NationRef::TriggerAttacker)
        return event.attacker;
    return reference == NationRef::TriggerDefender ? event.defender : reference;
}

// Barbarians are refused here. The actions that create and move units ask is_alive alone, so this
// rule does not bind them.
bool is_living_nation(int nation)
{
    return nation != barbarians && is_alive(nation);
}

bool suits_new_unit(Point square, int type, int owner)
{
    const auto [x, y] = square;
    // Only squares whose coordinates add up to an even number exist, so (3, 5) is a square and (3,
    // 4) is not.
    if (!is_on_map(x, y) || (x + y) % 2 != 0)
        return false;
    if (const int holder = city_or_unit_owner_at(x, y); holder != none && holder != owner)
        return false;
    // Land units need land, while air units may appear over either.
    if (unit_types[type].domain != Domain::Sea)
        return !is_ocean(x, y) || unit_types[type].domain == Domain::Air;
    const int city = city_at(x, y);
    // A ship may also start in a coastal city. The holder test above has already ruled out a city
    // of another nation.
    return is_ocean(x, y) || (city != none && cities[city].flags.has(CityFlag::Coastal));
}

// Where several cities share the name, the one with the lowest index is found.
int first_city_named(std::string_view name)
{
    for (int city = 0; city < game.city_count; ++city) {
        if (equals_ignoring_case(cities[city].name, name))
            return city;
    }
    return none;
}

bool is_inside(const EventCorners& corners, int x, int y)
{
    const auto& [top_left, top_right, bottom_right, bottom_left] = corners;
    // All four corners count, and the edges belong to the area. If the left corners lie at 10 and
    // 12, x has to be at least 12.
    return x >= top_left.x && x >= bottom_left.x && x <= top_right.x && x <= bottom_right.x && y >= top_left.y &&
           y >= top_right.y && y <= bottom_right.y && y <= bottom_left.y;
}

bool obeys_move_order(const Unit& unit, const ScenarioEvent& event)
{
    // Units with orders beyond Fortified are busy and are left to finish them.
    const bool is_free = unit.orders == UnitOrder::None || unit.orders <= UnitOrder::Fortified;
    return (event.move_unit_type == any_unit_type || event.move_unit_type == unit.type) && is_free &&
           !unit_types[unit.type].is_nuclear() && is_on_map(unit.x, unit.y) &&
           is_inside(event.move_rect, unit.x, unit.y);
}

/// Column by column. Only three of the corners count.
std::vector<Point> squares_to_change(const EventCorners& corners)
{
    const auto& [top_left, top_right, bottom_right, bottom_left] = corners;
    std::vector<Point> squares;
    // The limits are cut to the map, so a rectangle that lies wholly outside it gives an empty
    // list.
    for (int x = std::max(top_left.x, 0); x <= top_right.x && x < world_map.width; ++x) {
        for (int y = std::max(top_left.y, 0); y <= bottom_left.y && y < world_map.height; ++y) {
            if ((x + y) % 2 == 0)
                squares.push_back({x, y});
        }
    }
    return squares;
}

void make_bare_terrain(int x, int y, int terrain)
{
    // The count has to be corrected while the tile still shows its pollution, and it is kept from
    // going below zero.
    if (tile_has(x, y, TileFlag::Pollution) && game.polluted_tiles > 0)
        --game.polluted_tiles;
    reset_tile_terrain(x, y, terrain);
    MapTile& tile = tile_at(x, y);
    // The successor of a nation that perished in the clearing may already stand here.
    tile.improvements = tile.improvements & TileFlag::Units;
    // The old claim is wiped here; event_change_terrain lets the remaining cities claim their
    // tiles again once all the squares are done.
    tile.territory = 0;
    tile.body = 0;
    // The memories and the display are refreshed last, when the tile has its final contents.
    update_all_tile_memories(x, y);
    map_display().redraw_map_tile(x, y);
}

bool owns_city(int nation)
{
    return std::any_of(cities.begin(), cities.begin() + game.city_count,
                       [nation](const City& city) { return city.owner == nation; });
}

} // namespace

bool run_event_actions(ScenarioEvent& event)
{
    // A copy of the flags as they stood at the start; the mark set at the end goes into the event
    // itself.
    const EventActions actions = event.actions;
    if (actions.has_all({EventAction::JustOnce, EventAction::HasTriggered}))
        return false;

    if (actions.has(EventAction::PlayWaveFile))
        play_event_wave(event);
    if (actions.has(EventAction::PlayCdTrack))
        play_event_cd_track(event);
    if (actions.has(EventAction::CreateUnit))
        event_create_unit(event);
    if (actions.has(EventAction::MoveUnit))
        event_move_units(event);
    if (actions.has(EventAction::ChangeTerrain))
        event_change_terrain(event);
    if (actions.has(EventAction::MakeAggression))
        event_make_aggression(event);
    if (actions.has(EventAction::ChangeMoney))
        event_change_money(event);
    if (actions.has(EventAction::DestroyNation))
        event_destroy_nation(event);
    if (actions.has(EventAction::GiveTechnology))
        event_give_technology(event);
    if (actions.has(EventAction::Text))
        show_event_text(event);
    if (actions.has(EventAction::DontPlayWonders))
        event_dont_play_wonders();

    // The mark is set even if no action could be carried out, since their results are not looked
    // at. Such an event does not get a second try.
    if (actions.has(EventAction::JustOnce))
        event.actions.set(EventAction::HasTriggered);
    return true;
}

bool play_event_wave(const ScenarioEvent& event)
{
    // The name comes from the scenario, so one that would lead out of the sound folder is refused
    // before a path is built from it.
    if (!option_on(GameOption::SoundEffects) || !event.wave_file || !stays_inside_folder(*event.wave_file))
        return false;
    const std::string path = join_path(join_path(scenario_folder, "SOUND"), *event.wave_file);
    if (!file_exists(path))
        return false;
    sounds().play_wave_file(path);
    return true;
}

bool play_event_cd_track(const ScenarioEvent& event)
{
    for (int attempt = 0; attempt < disc_attempts; ++attempt) {
        const int tracks = sounds().count_music_tracks();
        // An unknown disc closes the device and uses up one attempt. With a known disc the result
        // is final, so a track number outside its range is not tried again.
        if (!is_known_disc(tracks)) {
            sounds().close_music_device();
            continue;
        }
        if (event.cd_track < first_music_track || event.cd_track > tracks)
            return false;
        sounds().play_music_track(event.cd_track, true);
        return true;
    }
    return false;
}

bool event_create_unit(const ScenarioEvent& event)
{
    const int owner = resolve_nation(event, event.create_owner);
    const int type = event.create_unit_type;
    if (!is_alive(owner) || type < 0 || type >= unit_type_slots)
        return false;
    // The stored count is held within the array before it is used as an end.
    const auto last = event.create_locations.begin() + clamp(event.create_location_count, 0, max_event_locations);
    // The listed squares are alternatives in order of preference: the first suitable one gets the
    // unit and the rest are ignored.
    const auto place = std::find_if(event.create_locations.begin(), last,
                                    [&](Point square) { return suits_new_unit(square, type, owner); });
    const int unit = place == last ? none : create_unit(type, owner, place->x, place->y);
    if (unit == none)
        return false;

    if (event.create_veteran != 0)
        units[unit].flags.set(UnitFlag::Veteran);
    const int home = event.create_home_name ? first_city_named(*event.create_home_name) : none;
    // The named city becomes the home only if the unit's owner holds it. A missing name, an
    // unknown one or a city in other hands leaves the unit without a home.
    units[unit].home_city = wrap_u8(home != none && cities[home].owner == owner ? home : no_home_city);
    return true;
}

int event_move_units(const ScenarioEvent& event)
{
    const int owner = resolve_nation(event, event.move_owner);
    // Only computer nations are moved, so a player's units keep their orders.
    if (!is_alive(owner) || is_human(owner) || !is_on_map(event.move_to_x, event.move_to_y))
        return 0;
    int moved = 0;
    for (int index = game.unit_count - 1; index >= 0; --index) {
        Unit& unit = units[index];
        if (unit.owner != owner || !obeys_move_order(unit, event))
            continue;
        unit.orders = UnitOrder::GoTo;
        unit.ai_tag = scripted_move_tag;
        unit.goto_x = event.move_to_x;
        unit.goto_y = event.move_to_y;
        // With a move_count of 2 the second match ends the loop. The value all_units is no number
        // to reach, so it is tested separately.
        if (++moved >= event.move_count && event.move_count != all_units)
            break;
    }
    return moved;
}

int event_change_terrain(const ScenarioEvent& event)
{
    if (event.terrain_type < 0 || event.terrain_type >= terrain_count)
        return 0;
    const std::vector<Point> squares = squares_to_change(event.terrain_rect);
    // All the squares are emptied before the first one changes, because losing a city can end a
    // nation and bring its successor onto the map.
    for (const auto [x, y] : squares) {
        delete_city(city_at(x, y));
        delete_stack(first_unit_at(x, y));
    }
    for (const auto [x, y] : squares)
        make_bare_terrain(x, y, event.terrain_type);
    // Comes after the last square is bare, as make_bare_terrain would wipe a claim made any
    // earlier.
    for (int city = 0; city < game.city_count; ++city)
        claim_city_tiles(city);

    // Every slot is checked, not just the owners of the squares, and one without a city loses its
    // units and starts afresh.
    for (int nation = 0; nation < nation_slots; ++nation) {
        if (owns_city(nation))
            continue;
        delete_all_units(nation);
        end_game_if_player(nation);
        start_slot_afresh(nation);
    }
    return static_cast<int>(squares.size());
}

bool event_make_aggression(const ScenarioEvent& event)
{
    const int aggressor = resolve_nation(event, event.aggressor);
    const int victim = resolve_nation(event, event.victim);
    if (!is_living_nation(aggressor) || !is_living_nation(victim))
        return false;
    declare_war_on_attack(aggressor, victim);
    return true;
}

bool event_change_money(const ScenarioEvent& event)
{
    const int receiver = resolve_nation(event, event.money_receiver);
    if (!is_living_nation(receiver))
        return false;
    // The sum is made in 64 bits so that it cannot overflow before it is clamped. A treasury of
    // 100 and an amount of -250 give -150, which becomes 0.
    const std::int64_t sum = std::int64_t{nations[receiver].treasury} + event.money_amount;
    nations[receiver].treasury = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, max_treasury));
    return true;
}

bool event_destroy_nation(const ScenarioEvent& event)
{
    const int nation = resolve_nation(event, event.destroy_nation);
    if (!is_living_nation(nation))
        return false;
    // Called while the human mask still holds the nation; the next line takes it out.
    end_game_if_player(nation);
    game.human_mask.clear(nation);
    for (int city = game.city_count - 1; city >= 0; --city) {
        // The city count is read only once, before the loop, so each index is checked again before
        // its owner is looked at.
        if (is_valid_city(city) && cities[city].owner == nation)
            delete_city(city);
    }
    reset_spaceship(nation);
    delete_all_units(nation);
    start_slot_afresh(nation);
    return true;
}

bool event_give_technology(const ScenarioEvent& event)
{
    const int receiver = resolve_nation(event, event.give_receiver);
    if (!is_living_nation(receiver) || event.give_technology < 0)
        return false;
    // Where a conquest names the nation that lost the advance, source_research is passed instead.
    grant_advance(receiver, event.give_technology, source_research);
    return true;
}

void show_event_text(const ScenarioEvent& event)
{
    Question message;
    for (const std::string& line : event.text_lines)
        message.add_text_line(line);
    message.ask();
}

void event_dont_play_wonders()
{
    wonder_movies_off = true;
}

} // namespace qor
