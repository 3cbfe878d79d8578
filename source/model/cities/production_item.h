// A production item is a unit type when it is 0 or more, and otherwise minus an improvement's number. The wonders
// follow the improvements.
#pragma once

#include "model/rules/rule_ids.h"

namespace qor {

/// Asks for the automatic choice; as that choice's answer it leaves the item as it is.
inline constexpr int automatic_item = 99;
inline constexpr int no_item = 999;

constexpr bool is_unit_item(int item)
{
    return item >= 0;
}
constexpr bool is_ship_part_item(int item)
{
    return is_ship_part(-item);
}
constexpr bool is_wonder_item(int item)
{
    return item <= -ImprovementId::FirstWonder;
}

constexpr int improvement_item(int improvement)
{
    return -improvement;
}
constexpr int wonder_item(int wonder)
{
    return -(ImprovementId::FirstWonder + wonder);
}
constexpr int improvement_of_item(int item)
{
    return -item;
}
constexpr int wonder_of_item(int item)
{
    return -item - ImprovementId::FirstWonder;
}

} // namespace qor
