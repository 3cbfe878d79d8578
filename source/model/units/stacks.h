// The units on one square form a list through their records, newest in front. These operations keep those lists, and
// the squares' unit marks, in step. Given `none` they do nothing, and the walks return it.
#pragma once

#include "base/geometry.h"
#include "model/records/tables.h"

#include <vector>

namespace qor {

/// Off-map positions (v, v) where units wait during an operation; they form stacks too.
inline constexpr int off_map = -1;
inline constexpr int cargo_hold = -2;
inline constexpr int sorting_hold = -3;

int first_unit_in_stack(int unit);
int last_unit_in_stack(int unit);
int next_unit_in_stack(int unit);
int first_unit_at(int x, int y);
int first_unit_at_cursor();
int nth_unit_in_stack(int unit, int n);

/// The indices of a stack from its first unit. The loop's body must not delete, create or relink units.
class StackRange {
public:
    struct Iterator {
        int unit;
        int operator*() const { return unit; }
        void operator++() { unit = units[unit].next_in_stack; }
        bool operator!=(Iterator) const { return unit >= 0; }
    };

    explicit StackRange(int first) : first_(first) {}
    Iterator begin() const { return {first_}; }
    Iterator end() const { return {none}; }

private:
    int first_;
};

inline StackRange stack_of(int unit)
{
    return StackRange(first_unit_in_stack(unit));
}
inline StackRange units_at(int x, int y)
{
    return StackRange(first_unit_at(x, y));
}

void unlink_unit(int unit);
void link_unit_at(int unit, int x, int y);
void move_unit_to(int unit, int x, int y);
void move_unit_to_point(int unit, int position);
void move_unit_to_stack_top(int unit);
void move_unit_to_stack_bottom(int unit);
void move_stack(int unit, int x, int y);
void ships_to_stack_top(int unit);

enum class StackSum {
    Cost = 0,
    Defence = 1,
    Units = 2,
    Attack = 3,
    DefendersAfterFirst = 4,
    Ships = 5,
    FreeRoom = 6, ///< the ships' capacity less the land units
    LongRangeAircraft = 7,
    Missiles = 8,
    Carriers = 9,
    Submarines = 10,
};
int stack_total(int unit, StackSum kind);
int count_stack_role(int unit, int role);

int position_in_stack(int unit);
int stack_size(int unit);
int count_stack_type(int unit, int type);
bool stack_has_type(int unit, int type);
int nth_unit_of_role(int unit, int role, int n);
int largest_cargo_room(int unit);

void set_stack_orders(int unit, UnitOrder orders);
void set_unit_sentry(int unit);
/// Land units aboard a ship at sea sleep on.
void wake_sentries(int unit);
/// Caravans travel on.
void cancel_goto_order(int unit);

void clear_unit_seen(int unit);
void clear_stack_seen(int unit);
void mark_unit_seen(int unit, int nation);
void mark_stack_seen(int unit, int nation);
void add_stack_seen_mask(int unit, NationSet seers);

} // namespace qor
