// The current city, searches of the city table and small facts about one city.
#pragma once

#include "model/records/tables.h"

#include <string>

namespace qor {

/// The city that every city computation works on. Only `select_city` sets these.
extern int current_city;
extern City* current_city_ptr;

/// An index that names no city is ignored.
void select_city(int city);

int city_at(int x, int y);
/// The land mass on which it stands.
int body_of(const City& city);

inline constexpr int any_body = -1;
/// In place of a body: only cities with a port.
inline constexpr int with_port = -2;

/// Of any nation when `owner` is `none`. The later city wins a tie.
int nearest_city(int x, int y, int owner = none, int body = any_body, int second_owner = none);
extern int nearest_city_distance;

bool city_has_improvement(int city, int improvement);
void set_city_improvement(int city, int improvement, bool on);

/// Neither the menu nor a computer player adds settlers to a larger city.
inline constexpr int largest_city_to_join = 9;

/// The improvement that the city needs in order to grow, or 0.
int growth_blocker(int city);
int city_objective_points(int city);

struct CommoditySlot {
    bool found = false;
    int slot = 0; ///< 3 when not found
};
CommoditySlot city_supplies(int city, int commodity);
CommoditySlot city_demands(int city, int commodity);

void reveal_city(int city, int nation);
void append_city_name(std::string& text, int city);

/// In ten-thousands of people.
int city_population(int city);
int nation_population(int nation);
/// A negative `population` stands for the nation's own.
void append_nation_population(std::string& text, int nation, int population);
void append_city_population(std::string& text, int city);

bool city_touches_body(int city, int body);
int largest_water_near_city(int city);
bool city_near_body(int city, int body);
bool cities_share_water(int city, int other);

} // namespace qor
