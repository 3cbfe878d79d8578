// The fighters who take to the hills around a lost city.
#include "base/random.h"
#include "engine/conquest/conquest.h"
#include "engine/outside/outside.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Decides whether the people of a lost city fight on, how many of them rise and where they stand.
// raise_partisans first asks about the loser's government and advances, then works out the hatred
// once and the count, and places the units one at a time. Every placement searches the
// surroundings afresh, so a square taken by one fighter is no longer free for the next.
bool people_resist(int nation)
{
    const int government = nations[nation].government;
    return government == Government::Collective || government == Government::Democracy ||
           game.first_discoverer[AdvanceId::IrregularWarfare] != 0 || knows_advance(nation, AdvanceId::Collectivism);
}

/// The more the two nations differ, and the larger the city, the more of them rise.
int count_partisans(const Conquest& conquest)
{
    const int loser = conquest.loser;
    const int captor = conquest.captor;
    const int difference = std::abs(nations[loser].government - nations[captor].government) +
                           std::abs(game.power_rank[loser] - game.power_rank[captor]);
    // Integer division makes steps of the city size: below 3 counts as none, 3 to 10 as one, 11 to
    // 18 as two. A difference of 3 and a size of 11 give 4 * 2 / 2 = 4.
    int count = (difference + 1) * ((cities[conquest.city].size + 5) / 8) / 2;
    if (conquest.how != CaptureKind::ByForce)
        count /= 2;
    // This can take the count below zero, which the loop in raise_partisans treats like zero.
    if (!knows_advance(loser, AdvanceId::NationalService))
        --count;
    // A count of 4 becomes 8, or only 5 if the captor knows the same advance.
    if (knows_advance(loser, AdvanceId::IrregularWarfare))
        return knows_advance(captor, AdvanceId::IrregularWarfare) ? count + 1 : count * 2;
    return knows_advance(loser, AdvanceId::Collectivism) && knows_advance(loser, AdvanceId::BlackPowder) ? count : 0;
}

/// The odds, to one, that a partisan is a veteran.
int hatred_of_captor(const Conquest& conquest)
{
    constexpr int tolerated = 4;
    const int grudge = treaty(conquest.loser, conquest.captor).has(TreatyFlag::Grievance) ? 2 : 0;
    // Without a grievance a reputation of 5 gives 1; with one it gives 3. A result of 0 leaves no
    // veterans.
    return std::max(grudge + nations[conquest.captor].reputation - tolerated, 0);
}

std::optional<Point> best_hideout(Point city)
{
    std::optional<Point> best;
    // A square has to beat zero to be chosen at all, and on a tie the one visited first stays.
    int best_score = 0;
    for (const auto [x, y, index] : city_surroundings(city.x, city.y)) {
        if (is_ocean(x, y) || city_or_unit_owner_at(x, y) != none)
            continue;
        const TileFlags works = tile_improvements(x, y);
        int score = terrain_rules[tile_terrain(x, y)].defence * 2;
        score += (works.has(TileFlag::Road) ? 1 : 0) + (works.has(TileFlag::Railroad) ? 1 : 0);
        // The doubling comes last, so it covers the roads too: defence 3 with a road scores 7, and
        // 14 with a fortress.
        if (has_fortress(works))
            score *= 2;
        if (score > best_score) {
            best = Point{x, y};
            best_score = score;
        }
    }
    return best;
}

int place_partisan(const Conquest& conquest, int hatred)
{
    const std::optional<Point> hideout = best_hideout(conquest.square);
    const int unit = hideout ? create_unit(UnitTypeId::Partisans, conquest.loser, hideout->x, hideout->y) : none;
    if (unit == none)
        return none;
    units[unit].orders = UnitOrder::Fortified;
    if (rand_below_or_zero(hatred + 1) != 0)
        units[unit].flags.set(UnitFlag::Veteran);
    mark_unit_seen(unit, conquest.captor);
    map_display().redraw_map_tile(hideout->x, hideout->y);
    if (net_game.active && is_human(conquest.loser))
        end_unit_moves(unit);
    return unit;
}

} // namespace

void raise_partisans(const Conquest& conquest)
{
    if (!people_resist(conquest.loser))
        return;
    const int hatred = hatred_of_captor(conquest);
    TrackedUnit last_shown;
    for (int left = count_partisans(conquest); left > 0; --left) {
        const int unit = place_partisan(conquest, hatred);
        if (unit == none || !conquest.involves(viewing_nation))
            continue;
        // Nothing has been shown before the first visible partisan, so the sound does not repeat
        // for each one that follows.
        if (!last_shown.exists())
            sounds().play_sound(Sound::Infantry);
        message_loop().wait_ticks(1);
        last_shown = unit;
    }
    if (last_shown.exists()) {
        set_string_slot(0, nation_adjective(conquest.loser));
        set_string_slot(1, conquest.name);
        tell("PARTISANS", Picture::unit(last_shown));
    }
}

} // namespace qor
