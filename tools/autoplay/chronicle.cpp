/*
 * Keeps a copy of each nation's state and each city's owner, and counts the differences at every
 * observe(). Nations are handled before cities: a slot whose notes were just reset needs its
 * homeland set again from the city table. A change made and undone between two calls goes
 * unnoticed.
 */
#include "autoplay/chronicle.h"

#include "model/map/tiles.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_ids.h"

#include <utility>

namespace qor::autoplay {

Chronicle::Chronicle()
{
    observe();
    // The first pass compares with empty notes and would count treaties already in force, so its
    // tallies are thrown away.
    happenings_ = {};
}

void Chronicle::observe()
{
    for (int nation = first_nation; nation < nation_slots; ++nation)
        observe_nation(nation);
    observe_cities();
}

void Chronicle::observe_nation(int nation)
{
    const Nation& record = nations[nation];
    NationNotes& notes = notes_[nation];
    // Without this reset, a new tribe in a reused slot would inherit the old one's homeland and
    // treaties.
    if (notes.tribe != record.tribe || !is_alive(nation))
        notes = {.tribe = record.tribe, .government = record.government};
    if (!is_alive(nation))
        return;

    // During anarchy the exchange is skipped and the old government stays noted. A change from A
    // through anarchy to B counts once, and a return to A not at all.
    if (record.government != Government::Anarchy &&
        std::exchange(notes.government, record.government) != record.government)
        ++happenings_.government_changes;
    if (!std::exchange(notes.launched, spaceship_launched(nation)) && notes.launched)
        ++happenings_.launches;
    for (int other = first_nation; other < nation; ++other) {
        const TreatyFlags in_force = treaty(nation, other) & any_treaty;
        // Counts only if a flag is new; losing one does not.
        if (!std::exchange(notes.treaties[other], in_force).has_all(in_force))
            ++happenings_.treaties;
    }
}

void Chronicle::observe_cities()
{
    // Built afresh each time, so a city founded where another had vanished earlier is no capture.
    std::map<int, int> owners;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        const int tile = tile_index(city.x, city.y);
        owners[tile] = city.owner;
        if (const auto before = city_owners_.find(tile); before != city_owners_.end() && before->second != city.owner)
            ++happenings_.captures;
        if (!notes_[city.owner].homeland)
            notes_[city.owner].homeland = tile_body(city.x, city.y);
    }
    city_owners_ = std::move(owners);
}

int Chronicle::cities_overseas() const
{
    int count = 0;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner != barbarians && notes_[city.owner].homeland != tile_body(city.x, city.y))
            ++count;
    }
    return count;
}

} // namespace qor::autoplay
