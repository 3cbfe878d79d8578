/*
 * Chooses which units in a ship's stack it carries, either marking them OnBoard where they stand
 * or moving them to the cargo hold. The constructor settles the kind of cargo and the room; run
 * then walks the stack, testing units with fits and a boarding rule before put_aboard uses up one
 * place. Among land units, those already waiting for this ship go before others that may board.
 */
#include "model/units/cargo.h"

#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

constexpr int unlimited_room = 20;

/// One choice of a ship's cargo. It walks the stack while taking units out of it.
class Loading {
public:
    Loading(int ship, bool take) : ship_(ship), take_(take), type_(type_of(ship))
    {
        const Unit& record = units[ship];
        const bool on_map = is_on_map(record.x, record.y);
        at_sea_ = on_map && is_ocean(record.x, record.y);
        if (on_map && !at_sea_)
            port_body_ = tile_body(record.x, record.y);
        // A type with no capacity that is Invisible also carries aircraft; fits then lets only
        // missiles aboard.
        carries_aircraft_ =
            type_.has(UnitAbility::CarriesAircraft) || (type_.capacity == 0 && type_.has(UnitAbility::Invisible));
        // Capacity is ignored for these, so the room returned is 20 less the units loaded.
        room_ = carries_aircraft_ || record.owner == barbarians ? unlimited_room : type_.capacity;
    }

    int run()
    {
        if (take_)
            ships_to_stack_top(ship_);
        start_ = first_unit_in_stack(ship_);
        if (start_ == ship_)
            start_ = next_unit_in_stack(ship_);

        if (take_) {
            // The ship leaves only after start_ is known, since the stack is reached through it.
            move_unit_to_point(ship_, cargo_hold);
        } else {
            // Old marks go first, or fits would turn those units away.
            for (int unit = start_; unit >= 0; unit = next_unit_in_stack(unit))
                units[unit].flags.clear(UnitFlag::OnBoard);
        }

        if (carries_aircraft_) {
            load([](const Unit&) { return true; });
        } else {
            load([&](const Unit& unit) { return unit.orders == UnitOrder::Sentry && unit.goto_x == ship_; });
            load([&](const Unit& unit) {
                return is_human(unit.owner) ? human_unit_boards(unit) : computer_unit_boards(unit);
            });
        }
        return room_;
    }

private:
    template <typename Boards>
    void load(Boards boards)
    {
        for (int unit = start_; unit >= 0 && room_ > 0;) {
            // Fetched before boarding, which may move the unit out of this stack.
            const int next = next_unit_in_stack(unit);
            if (fits(units[unit]) && boards(units[unit])) {
                // Keeps the second pass from starting at a unit that has left.
                if (unit == start_)
                    start_ = next;
                put_aboard(unit);
            }
            unit = next;
        }
    }

    bool fits(const Unit& unit) const
    {
        const UnitType& type = unit_types[unit.type];
        if (type.domain != (carries_aircraft_ ? Domain::Air : Domain::Land))
            return false;
        if (type_.has(UnitAbility::Invisible) && !type.has(UnitAbility::Missile))
            return false;
        // Without take the first pass leaves its units in the stack, and the mark keeps the second
        // from loading them again.
        return take_ || !unit.flags.has(UnitFlag::OnBoard);
    }

    bool human_unit_boards(const Unit& unit) const
    {
        // In port, a sentry with goto_x below 0 is waiting for no particular ship.
        return at_sea_ || (unit.orders == UnitOrder::Sentry && unit.goto_x < 0);
    }

    /// A computer nation keeps its garrisons, and all its soldiers on a land mass that it is defending.
    bool computer_unit_boards(const Unit& unit) const
    {
        if (!at_sea_ && (unit.orders == UnitOrder::Fortify || unit.orders == UnitOrder::Fortified))
            return false;
        const bool defending =
            port_body_ != none && nations[unit.owner].body_policy[port_body_] == ContinentPolicy::Defend;
        // Roles from Settle upward may leave even a defended land mass.
        return !defending || unit_types[unit.type].role >= UnitRole::Settle;
    }

    void put_aboard(int unit)
    {
        Unit& record = units[unit];
        if (!carries_aircraft_) {
            set_unit_sentry(unit);
            // A sentry's goto_x holds its ship's index here, which the first pass of a later call
            // looks for.
            record.goto_x = wrap_i16(ship_);
        } else if (record.orders != UnitOrder::Sentry) {
            record.orders = UnitOrder::None;
        }
        if (take_)
            move_unit_to_point(unit, cargo_hold);
        else
            record.flags.set(UnitFlag::OnBoard);
        --room_;
    }

    int ship_;
    bool take_;
    const UnitType& type_;
    bool at_sea_ = false;
    int port_body_ = none;
    bool carries_aircraft_ = false;
    int room_ = 0;
    int start_ = none;
};

} // namespace

int assign_ship_cargo(int ship, bool take)
{
    return ship < 0 ? 0 : Loading(ship, take).run();
}

void lift_unit_off_map(int unit)
{
    if (unit >= 0 && type_of(unit).domain == Domain::Sea)
        assign_ship_cargo(unit, true);
    else
        move_unit_to_point(unit, cargo_hold);
}

} // namespace qor
