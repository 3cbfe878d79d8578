/*
 * Gives a land unit that enters a hut a random find, or a substitute when that find does not suit
 * the place or time. `enter_hut` builds a `Hut` from the unit's square and owner, and `enter`
 * draws a find and runs its method. Each method either carries the find out and returns nothing,
 * or names another for `enter` to try. The choices depend on turn, year, difficulty, known
 * advances and the distance to cities. Messages are shown only when the finder is the viewing
 * nation.
 */
#include "engine/movement/huts.h"

#include "base/random.h"
#include "engine/city/city_lifecycle.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/rules/rule_tables.h"

#include <optional>
#include <utility>

namespace qor {
namespace {

/// The first five can be drawn; nomads only stand in for a tribe whose site is poor.
enum class Find { Tribe, Mercenaries, Gold, Barbarians, Advance, Nomads };
// `rand() % 5` is cast straight to `Find`, so the drawable finds must stay first in the enum and
// `Nomads` after them.
constexpr int drawn_finds = 5;
constexpr int find_count = 6;

/// Nothing when the find took place, else the one to try in its stead.
using Substitute = std::optional<Find>;

constexpr int near_a_city = 4;
constexpr int far_from_cities = 12;
constexpr int homeland_radius = 24;
constexpr int good_site = 12;
constexpr int early_turns = 50;
constexpr int late_year = 1000;
constexpr int usual_gold = 50;

int mounted_mercenary()
{
    int type = UnitTypeId::Knights;
    // Later tests override this choice, so without Knighthood but with OneFaith the result is
    // still Paladins. When Pantheons is known, the draws come to Elephants 1/2, Riders 1/3 and
    // Chariots 1/6.
    if (!known_by_anyone(AdvanceId::Knighthood)) {
        type = one_in(3) ? UnitTypeId::Chariots : UnitTypeId::Riders;
        if (known_by_anyone(AdvanceId::Pantheons) && one_in(2))
            type = UnitTypeId::Elephants;
    }
    if (known_by_anyone(AdvanceId::NationalService))
        return UnitTypeId::Riflemen;
    if (known_by_anyone(AdvanceId::OfficerCorps))
        return UnitTypeId::Cuirassiers;
    return known_by_anyone(AdvanceId::OneFaith) ? UnitTypeId::Paladins : type;
}

int foot_mercenary()
{
    if (!known_by_anyone(AdvanceId::Iron))
        return UnitTypeId::Bowmen;
    if (!known_by_anyone(AdvanceId::BlackPowder))
        return UnitTypeId::Swordsmen;
    return known_by_anyone(AdvanceId::IrregularWarfare) ? UnitTypeId::Zealots : UnitTypeId::Musketeers;
}

int ambusher_for(int terrain)
{
    // Advances are tested from the strongest group down, and the ground then picks one of two
    // types. The Tanks test reads its advance from the unit table, so it follows the loaded rules.
    const bool rough = terrain_rules[terrain].move_cost > 2;
    if (known_by_anyone(AdvanceId::IrregularWarfare))
        return rough ? UnitTypeId::Zealots : UnitTypeId::Partisans;
    if (known_by_anyone(unit_types[UnitTypeId::Tanks].prereq))
        return rough ? UnitTypeId::Riflemen : UnitTypeId::Hussars;
    if (known_by_anyone(AdvanceId::GunFounding))
        return rough ? UnitTypeId::Musketeers : UnitTypeId::Knights;
    return rough ? UnitTypeId::Swordsmen : UnitTypeId::Riders;
}

/// Of every nation when `nation` is `none`.
int homeless_settlers(int nation)
{
    int count = 0;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        const Unit& record = units[unit];
        count += (nation == none || record.owner == nation) && unit_types[record.type].role == UnitRole::Settle &&
                 record.home() == none;
    }
    return count;
}

void grow_late_town(int city)
{
    // Size is 1 to 4. Each later improvement is drawn on its own, so a town may get all of them or
    // just the Shrine.
    cities[city].size = wrap_u8(1 + rand() % 4);
    set_city_improvement(city, ImprovementId::Shrine, true);
    if (one_in(2))
        set_city_improvement(city, ImprovementId::Market, true);
    if (one_in(3))
        set_city_improvement(city, ImprovementId::Storehouse, true);
    if (one_in(4))
        set_city_improvement(city, ImprovementId::Archive, true);
}

class Hut {
public:
    Hut(int x, int y, int finder) : x_(x), y_(y), finder_(finder), nation_(nations[finder]), body_(tile_body(x, y))
    {
        // `nearest_city` leaves its answer in the shared `nearest_city_distance`. It is copied at
        // once because `spared_near_home` searches again and overwrites it.
        nearest_city(x, y);
        city_distance_ = nearest_city_distance;
    }

    void enter()
    {
        Substitute find = static_cast<Find>(rand() % drawn_finds);
        // A computer nation that wants a foothold always gets a tribe first, a human one only one
        // time in three.
        if ((!is_human(finder_) || one_in(3)) && wants_foothold())
            find = Find::Tribe;
        // Substitutes can lead in a circle; gold is always to be had.
        std::array<bool, find_count> tried{};
        // `exchange` marks the find as tried and tells whether it already was. A circle such as
        // Tribe, Nomads, Advance, Tribe therefore turns to Gold on its second Tribe, and
        // `find_gold` never names a substitute.
        while (find)
            find = yield(std::exchange(tried[static_cast<int>(*find)], true) ? Find::Gold : *find);
    }

private:
    Substitute yield(Find find)
    {
        switch (find) {
        case Find::Tribe: return settle_tribe();
        case Find::Mercenaries: return hire_mercenaries();
        case Find::Gold: return find_gold();
        case Find::Barbarians: return rouse_barbarians();
        case Find::Advance: return learn_advance();
        case Find::Nomads: return meet_nomads();
        }
        return {};
    }

    bool viewers_own() const { return finder_ == viewing_nation; }
    bool still_wandering() const { return nation_.city_count == 0 && game.turn < early_turns; }

    bool wants_foothold() const
    {
        // A copy, so clearing `Explored` leaves the nation's record alone. What remains shows
        // whether the nation has anything else noted on this body.
        BodyFlags company = nation_.body_flags[body_];
        company.clear(BodyFlag::Explored);
        return nation_.city_count > 0 && nation_.body_cities[body_] == 0 &&
               (company.empty() || city_distance_ > far_from_cities);
    }

    void announce(std::string_view key) const
    {
        if (viewers_own())
            tell(key, Picture::notice());
    }

    void redraw() const
    {
        if (viewers_own())
            map_display().redraw_map_around(x_, y_);
    }

    Substitute settle_tribe();
    Substitute hire_mercenaries();
    Substitute find_gold();
    Substitute rouse_barbarians();
    Substitute learn_advance();
    Substitute meet_nomads();
    bool spared_near_home() const;
    void spring_ambush(bool one_only) const;

    int x_;
    int y_;
    int finder_;
    Nation& nation_;
    int body_;
    int city_distance_ = 0;
};

Substitute Hut::settle_tribe()
{
    // `none` counts settlers of all nations here, so two homeless ones anywhere are enough to deny
    // a tribe to a nation still without a city.
    if (city_distance_ < near_a_city || (still_wandering() && homeless_settlers(none) > 1))
        return Find::Mercenaries;
    if (city_site_rating(x_, y_) < good_site)
        return Find::Nomads;
    announce("SURPRISETRIBE");
    const int city = create_city(x_, y_, finder_);
    if (city != none && game.year >= late_year)
        grow_late_town(city);
    redraw();
    if (city != none && viewers_own())
        screens().open_city_window(city);
    return {};
}

Substitute Hut::hire_mercenaries()
{
    announce("SURPRISEMERCS");
    // Chosen before the coin toss, so its random draws are used up even when a foot unit is hired.
    const int mounted = mounted_mercenary();
    const int unit = create_unit(one_in(2) ? foot_mercenary() : mounted, finder_, x_, y_);
    redraw();
    if (unit != none && !viewers_own())
        units[unit].home_city = no_home_city;
    return {};
}

Substitute Hut::find_gold()
{
    int gold = usual_gold;
    // At difficulty 2 the draw must be at least 5, an even chance of 100 or 25. At difficulty 5 it
    // must be at least 8, two chances in ten. Years after 1000 double the result.
    if (one_in(3))
        gold = rand() % 10 - game.difficulty + 2 >= 5 ? gold * 2 : gold / 2;
    if (game.year > late_year)
        gold *= 2;
    nation_.treasury += gold;
    number_slots[0] = gold;
    announce("SURPRISEMETALS");
    if (viewers_own())
        map_display().draw_nation_status(true);
    return {};
}

Substitute Hut::rouse_barbarians()
{
    if (city_distance_ < near_a_city || still_wandering())
        return Find::Mercenaries;
    const bool trailing = !is_human(finder_) && game.power_rank[game.bottom_human_rank] > game.power_rank[finder_];
    // The higher the difficulty, the more often a weak computer nation is let off: at 3, three
    // times in eight it gets a tribe instead.
    if (trailing && rand() % 8 < game.difficulty)
        return Find::Tribe;
    if (spared_near_home()) {
        announce("SURPRISENOTHING");
        return {};
    }
    // One ambusher before turn 50, an even chance of one on turns 50 to 74, and the full set from
    // turn 75.
    const bool one_only = game.turn < early_turns || (game.turn < 75 && one_in(2));
    announce("SURPRISEBARB");
    spring_ambush(one_only);
    return {};
}

bool Hut::spared_near_home() const
{
    constexpr int fiercest_barbarians = 3;
    // Sparing is certain before turn 30, a coin toss up to turn 49 and over after that. The
    // highest barbarian level rules it out altogether.
    if (game.barbarian_level >= fiercest_barbarians || !(game.turn < 30 || (game.turn < early_turns && one_in(2))))
        return false;
    // This search is limited to the finder's cities, unlike the distance kept in `city_distance_`.
    nearest_city(x_, y_, finder_);
    return nation_.body_cities[body_] != 0 && nearest_city_distance < homeland_radius;
}

void Hut::spring_ambush(bool one_only) const
{
    const NationSet watchers = NationSet::from_bits(tile_at(x_, y_).seen_by).without(barbarians);
    // No cities give a spacing of 4, one gives 3, and three or more give 1, so larger nations meet
    // more ambushers.
    const int spacing = clamp(4 - nation_.city_count, 1, 4);
    for (int place = 0; place < direction_count; place += spacing) {
        // The turn number shifts the first heading. The mask wraps it round, which needs
        // `direction_count` to be a power of two.
        const Point at = step_from(x_, y_, (game.turn + place) & (direction_count - 1));
        if (!is_on_map(at.x, at.y) || city_or_unit_owner_at(at.x, at.y) >= 0 || is_ocean(at.x, at.y))
            continue;
        if (const int unit = create_unit(ambusher_for(tile_terrain(at.x, at.y)), barbarians, at.x, at.y);
            unit != none) {
            units[unit].seen_by |= watchers;
            map_display().redraw_map_tile(at.x, at.y);
        }
        // Reached only for a square that passed the tests above, so unsuitable squares do not use
        // up the single try.
        if (one_only)
            return;
    }
}

Substitute Hut::learn_advance()
{
    if (game.turn == 0 || knows_advance(finder_, AdvanceId::Clockwork))
        return Find::Gold;
    // Starting at a random slot and going once round tries every advance exactly once, and fails
    // only when none can be researched.
    const int first = rand() % advance_slots;
    for (int tried = 0; tried < advance_slots; ++tried) {
        if (const int advance = (first + tried) % advance_slots; advance_researchable(finder_, advance)) {
            announce("SURPRISESCROLLS");
            grant_advance(finder_, advance, finder_);
            return {};
        }
    }
    return Find::Tribe;
}

Substitute Hut::meet_nomads()
{
    if (known_by_anyone(AdvanceId::Dynamite))
        return Find::Gold;
    // Integer division: with up to 7 cities a single homeless settler turns the nomads away, with
    // 8 to 15 it takes two.
    if (homeless_settlers(finder_) > nation_.city_count / 8)
        return Find::Advance;
    announce("SURPRISENOMADS");
    if (const int unit = create_unit(UnitTypeId::Settlers, finder_, x_, y_); unit != none)
        units[unit].home_city = no_home_city;
    redraw();
    return {};
}

} // namespace

void enter_hut(int unit)
{
    const Unit& finder = units[unit];
    if (finder.owner != barbarians && unit_types[finder.type].domain == Domain::Land)
        Hut(finder.x, finder.y, finder.owner).enter();
}

} // namespace qor
