/*
 * Works out what a unit sees from its square and acts on it: seen marks, contacts between nations,
 * goals for the computer players, halted journeys, woken sentries and redraws. Each look is one
 * `Lookout`, which takes in the squares first, then the neighbours, then the squares farther out.
 * On the way it gathers what is new to the viewing player, and this decides the size of the final
 * redraw. A contact can delete the unit halfway, so the unit is tracked and its existence is
 * checked before each further square.
 */
#include "engine/units/vision.h"

#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/goals.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

/// The entries of `radius_offsets` that lie within two steps.
constexpr int sight_squares = 25;

/// From two squares away, land units make out only the land and ships only the sea.
bool sees_from_afar(const UnitType& type, int x, int y)
{
    // Aircraft with the ability see both kinds of square at that distance.
    return type.has(UnitAbility::SeesTwoSquares) &&
           (type.domain == Domain::Air || (type.domain == Domain::Sea) == is_ocean(x, y));
}

/// What the viewer has just learnt at one distance from the unit. It decides how much of the map is redrawn.
struct Changes {
    bool any = false;
    bool discovery = false; ///< it alters how the squares beside it are drawn, too
};

/// One look around by one unit.
class Lookout {
public:
    // Position and nation are copied, so the look goes on from the same square even if the unit is
    // moved. Reading `units[unit_]` later still needs the unit to exist.
    explicit Lookout(int unit)
        : unit_(unit), x_(units[unit].x), y_(units[unit].y), nation_(units[unit].owner), type_(type_of(unit)),
          at_sea_(is_ocean(x_, y_)), invisible_(type_.has(UnitAbility::Invisible)),
          notes_units_(nation_ == viewing_nation && game.reveal_all == 0),
          notes_map_(notes_units_ && !scenario_has(ScenarioFlag::MapRevealed))
    {
    }

    void run()
    {
        // Whoever has seen the square also counts as having seen the barbarians on it.
        if (nation_ == barbarians)
            units[unit_].seen_by |= NationSet::from_bits(tile_at(x_, y_).seen_by);
        see_squares();
        for (const NearSquare square : neighbours(x_, y_)) {
            if (unit_.exists())
                look_at_neighbour(square.x, square.y);
        }
        for (const NearSquare square : radius_squares(x_, y_, direction_count, sight_squares)) {
            if (unit_.exists() && square.index != city_centre_index)
                look_into_distance(square.x, square.y);
        }
        // Nothing is redrawn on turn 0.
        if (game.turn != 0)
            nation_ == viewing_nation ? redraw_for_owner() : redraw_for_onlooker();
    }

private:
    void see_squares()
    {
        for (const auto [x, y, index] : radius_squares(x_, y_, 0, sight_squares)) {
            // The first `direction_count` offsets are the neighbours. The unit's own square comes
            // among the later ones and has to be let through by its index.
            const bool neighbour = index < direction_count;
            if (!neighbour && index != city_centre_index && !sees_from_afar(type_, x, y))
                continue;
            // Compared before the memory is updated below, after which no difference would be
            // left. A change on the unit's own square is noted in `far_`.
            if (nation_ != barbarians && notes_map_ &&
                (!tile_seen_by(x, y, nation_) || tile_memory_at(x, y, nation_) != tile_improvements(x, y)))
                (neighbour ? near_ : far_) = {true, true};
            update_tile_memory(x, y, nation_);
            set_tile_seen(x, y, nation_, true);
        }
    }

    void see_city(int city, Changes& changes) const
    {
        // A new city changes more than its own square; a new size changes only the city. Both are
        // compared before `reveal_city` brings the nation's knowledge up to date.
        if (notes_map_ && !cities[city].known_by.has(nation_))
            changes = {true, true};
        else if (notes_map_ && cities[city].size_seen[nation_] != cities[city].size)
            changes.any = true;
        reveal_city(city, nation_);
    }

    /// A city hides its garrison.
    void see_stack(int other, Changes& changes) const
    {
        if (city_owner_at(units[other].x, units[other].y) != none)
            return;
        if (notes_units_ && !units[other].seen_by.has(nation_))
            changes.any = true;
        mark_stack_seen(other, nation_);
    }

    void be_seen_by(int nation) const
    {
        // A unit inside a city stays hidden from its neighbours.
        if (city_owner_at(x_, y_) == none)
            mark_stack_seen(unit_, nation);
    }

    void note_enemy_ships(int other, int priority) const
    {
        const Unit& ship = units[other];
        if (is_ocean(ship.x, ship.y) && ship.owner != barbarians && !at_peace(nation_, ship.owner))
            add_ai_goal(nation_, ship.x, ship.y, UnitRole::NavalCombat, priority);
    }

    void look_at_neighbour(int x, int y)
    {
        const int city = city_at(x, y);
        const bool foreign_city = city != none && cities[city].owner != nation_;
        if (foreign_city)
            approach_city(city);
        // On land, an invisible unit goes past its neighbours without contact, alarm or notice;
        // only the city has been looked at.
        if (invisible_ && !is_ocean(x, y))
            return;

        const int other = first_unit_at(x, y);
        if (other == none) {
            // An undefended city can also bring about a first contact, but only for a unit that is
            // not at sea. The unit's square is redrawn before the meeting can open.
            if (!at_sea_ && foreign_city && !in_contact(nation_, cities[city].owner)) {
                redraw_own_square_once();
                computer_player().make_contact(nation_, cities[city].owner, x, y);
            }
        } else if (units[other].owner != nation_) {
            // Both of these use the index `other`, so they come before the meeting, which may
            // renumber the table.
            be_noticed_by(other);
            notice(other);
            // An aircraft outside a city is noticed but not met.
            const bool overhead = type_of(other).domain == Domain::Air && city == none;
            if (type_.domain == Domain::Land && !at_sea_ && !is_ocean(x, y) && !overhead)
                meet_on_land(other);
        }
    }

    void approach_city(int city)
    {
        const City& record = cities[city];
        see_city(city, near_);
        if (!invisible_)
            mark_stack_seen(unit_, record.owner);
        // The owner of the city is given goals at its own city: attacking the newcomer outranks
        // defending, 4 to 2.
        if (type_.domain == Domain::Land && !at_peace(record.owner, nation_)) {
            add_ai_goal(record.owner, record.x, record.y, UnitRole::Attack, 4);
            add_ai_goal(record.owner, record.x, record.y, UnitRole::Defend, 2);
        }
    }

    void be_noticed_by(int other) const
    {
        if (invisible_ && !type_of(other).has(UnitAbility::SeesInvisible))
            return;
        const int owner = units[other].owner;
        const bool other_at_sea = is_ocean(units[other].x, units[other].y);
        be_seen_by(owner);
        if (!allied(owner, nation_))
            wake_sentries(other);
        // A human's unit halts only if both units are at sea or both on land. A computer's unit
        // halts in every case but one: it is on land and the newcomer is at sea.
        if (is_human(owner) ? other_at_sea == at_sea_ : other_at_sea || !at_sea_)
            cancel_goto_order(other);
    }

    void notice(int other)
    {
        const bool submerged = type_of(other).has(UnitAbility::Invisible);
        // An invisible unit is missed only when it is alone on its square; with company it is
        // noticed along with the stack.
        if (submerged && next_unit_in_stack(other) == none && !type_.has(UnitAbility::SeesInvisible))
            return;
        const bool other_at_sea = is_ocean(units[other].x, units[other].y);
        see_stack(other, near_);
        // The mirror of the rule in `be_noticed_by`: a computer's unit on land ignores one at sea.
        // Aircraft halt in every case.
        if (type_.domain == Domain::Air || (is_human(nation_) ? other_at_sea == at_sea_ : at_sea_ || !other_at_sea))
            cancel_goto_order(unit_);
        note_enemy_ships(other, submerged ? 3 : 2);
    }

    void meet_on_land(int other)
    {
        const Unit met = units[other]; // a copy, since a meeting can change the table
        if (game.reveal_all == 0)
            redraw_own_square_once();
        // Partisans make no contact, though the goals below are still set.
        if (units[unit_].type != UnitTypeId::Partisans)
            computer_player().make_contact(nation_, met.owner, met.x, met.y);

        if (type_.role <= UnitRole::Settle)
            add_ai_goal(met.owner, met.x, met.y, UnitRole::Defend, nation_ == barbarians ? 1 : 2);
        // Asked after the contact, so a peace made in the meeting rules the attack out.
        if (!at_peace(nation_, met.owner)) {
            const int role = unit_types[met.type].role;
            const bool dug_in = role == UnitRole::Defend && met.orders == UnitOrder::Fortified;
            const bool worthwhile = met.owner != barbarians && role != UnitRole::Diplomacy && !dug_in;
            // Barbarians, diplomats and fortified defenders rate 1, other units 3.
            add_ai_goal(nation_, met.x, met.y, UnitRole::Attack, worthwhile ? 3 : 1);
        }
    }

    void look_into_distance(int x, int y)
    {
        const int owner = city_or_unit_owner_at(x, y);
        if (owner == none || owner == nation_)
            return;
        const int city = city_at(x, y);
        const int other = first_unit_at(x, y);

        if (sees_from_afar(type_, x, y)) {
            if (city != none)
                see_city(city, far_);
            // From here an invisible unit goes unseen even by a type that would spot it next door.
            if (other != none && !type_of(other).has(UnitAbility::Invisible)) {
                see_stack(other, far_);
                note_enemy_ships(other, 2);
            }
        }
        if (invisible_)
            return;
        // Now the other way round: what the unit over there makes of this one. Its sentries wake
        // even for an ally, unlike those of a neighbour.
        if (other != none && sees_from_afar(type_of(other), x_, y_)) {
            cancel_goto_order(other);
            wake_sentries(other);
            be_seen_by(owner);
            if (!is_ocean(x, y) && owner != barbarians && !at_peace(owner, nation_))
                add_ai_goal(owner, x_, y_, UnitRole::NavalCombat, 2);
        }
        // A city notices armed units on squares its owner has already seen.
        if (city != none && tile_seen_by(x_, y_, owner) && type_.attack != 0)
            mark_stack_seen(unit_, owner);
    }

    void redraw_own_square_once()
    {
        // At most one redraw of this square per look, however many contacts are made.
        if (!redrawn_ && game.turn != 0)
            map_display().redraw_map_tile(x_, y_);
        redrawn_ = true;
    }

    void redraw_for_owner() const
    {
        int radius = 0;
        // A discovery reaches one square farther, as it alters the squares beside it: 3 instead of
        // 2 for the far squares, 2 instead of 1 for the near ones. Without the ability, `far_` can
        // only stem from the unit's own square, and the smaller radius covers that.
        if (far_.any && type_.has(UnitAbility::SeesTwoSquares))
            radius = far_.discovery ? 3 : 2;
        else if (near_.any || far_.any)
            radius = near_.discovery ? 2 : 1;
        // Radius 0 still redraws the unit's own square, unless a contact has already done so.
        if (radius > 0 || !redrawn_)
            map_display().redraw_map_area(x_, y_, radius, nation_, true);
    }

    void redraw_for_onlooker()
    {
        // Existence is tested first, since a deleted unit has no record to read.
        if (game.reveal_all != 0 || (unit_.exists() && units[unit_].seen_by.has(viewing_nation)))
            map_display().redraw_map_around(x_, y_);
        else
            redraw_own_square_once();
    }

    TrackedUnit unit_;
    int x_;
    int y_;
    int nation_;
    const UnitType& type_;
    bool at_sea_;
    bool invisible_;
    // Members are initialised in the order declared here, so this one has to stay above
    // `notes_map_`, and `at_sea_` below the coordinates.
    bool notes_units_; ///< whether sighting a unit changes what the screen shows
    bool notes_map_;   ///< likewise for squares and cities
    Changes near_;
    Changes far_;
    bool redrawn_ = false;
};

} // namespace

bool seen_by_a_human(int x, int y)
{
    return NationSet::from_bits(tile_at(x, y).seen_by).has_any(game.human_mask);
}

void reveal_tile(int x, int y, int nation)
{
    if (nation < 0 || !is_on_map(x, y))
        return;
    set_tile_seen(x, y, nation, true);
    update_tile_memory(x, y, nation);
    // On a city square the units inside are not marked as seen here.
    if (const int city = city_at(x, y); city != none)
        reveal_city(city, nation);
    else
        mark_stack_seen(first_unit_at(x, y), nation);
}

void update_unit_vision(int unit, bool /*moved*/)
{
    // A unit off the map, such as one in a cargo hold, sees nothing.
    if (unit >= 0 && is_on_map(units[unit].x, units[unit].y))
        Lookout(unit).run();
}

} // namespace qor
