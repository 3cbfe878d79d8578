/*
 * Recalculates the current city into the shared `city_calc` and packs its workers and specialists
 * into bit fields. `recalc_city` first gathers tiles, palace distance and unit support, then runs
 * the core steps from workers to mood, where later steps build on earlier results. The last
 * functions work out what a change of production costs in shields.
 */
#include "engine/city/city_calc.h"

#include "base/resettable.h"
#include "engine/city/calc_steps.h"
#include "engine/city/city_economy.h"
#include "engine/city/current_city.h"

namespace qor {

CityCalc city_calc;

namespace {

const OnReset reset_city_calc{[] { city_calc = {}; }};

constexpr int bits_per_slot = 2;
constexpr std::uint32_t slot_mask = 3;

constexpr bool is_specialist_slot(int slot)
{
    return slot >= 0 && slot < specialist_slot_count;
}

int recalc_city_core()
{
    // The order matters: `apply_specialists` reads `free_workers`, so the workers must be placed
    // before it.
    assign_workers();
    count_food_routes();
    apply_specialists();
    compute_shields();
    return compute_trade_and_mood();
}

} // namespace

int recalc_city(bool force)
{
    // The cache knows the city's number and not its contents, so after a change to the same city
    // the caller must pass `force`.
    if (!force && city_calc.cached_city == current_city)
        return city_calc.happy - city_calc.unhappy;

    city_calc.cached_city = current_city;
    scan_city_tiles();
    compute_capital_distance();
    compute_unit_support();
    return recalc_city_core();
}

bool is_tile_worked(int city, int tile)
{
    return (cities[city].worked_tiles >> tile & 1) != 0;
}

// `tile` must be below `specialist_count_shift`; a higher bit would alter the specialist count
// kept in the same word.
void set_tile_worked(int city, int tile, bool on)
{
    std::uint32_t& tiles = cities[city].worked_tiles;
    tiles = on ? tiles | 1U << tile : tiles & ~(1U << tile);
}

Specialist specialist_slot(int slot)
{
    if (!is_specialist_slot(slot))
        return Specialist::Entertainer;
    // Sixteen slots of two bits fill the 32-bit word; slot 5 is in bits 10 and 11.
    return static_cast<Specialist>(this_city::record().specialist_slots >> (slot * bits_per_slot) & slot_mask);
}

void set_specialist_slot(int slot, Specialist kind)
{
    if (!is_specialist_slot(slot))
        return;
    const int shift = slot * bits_per_slot;
    std::uint32_t& slots = this_city::record().specialist_slots;
    slots = (slots & ~(slot_mask << shift)) | static_cast<std::uint32_t>(kind) << shift;
}

int count_specialists(Specialist kind)
{
    int count = 0;
    for (int slot = 0; slot < specialist_slot_count; ++slot)
        count += specialist_slot(slot) == kind;
    return count;
}

void adjust_specialist_count(int change)
{
    std::uint32_t& tiles = this_city::record().worked_tiles;
    // Stays within the six bits of the count: 2 with a change of -5 gives 0, and the tile bits are
    // kept.
    const int count = clamp(static_cast<int>(tiles >> specialist_count_shift) + change, 0, max_specialists);
    tiles = (tiles & worked_tile_bits) | static_cast<std::uint32_t>(count) << specialist_count_shift;
}

void apply_specialists()
{
    city_calc.specialists = city_calc.free_workers;
    for (int slot = 0; slot < specialist_slot_count; ++slot) {
        // With 3 free workers, slots 3 to 15 are emptied, while slots 0 to 2 keep their kind or
        // become entertainers. Specialists beyond the sixteenth have no slot, and
        // `specialist_slot` reports them as entertainers.
        if (slot >= city_calc.specialists)
            set_specialist_slot(slot, Specialist::None);
        else if (specialist_slot(slot) == Specialist::None)
            set_specialist_slot(slot, Specialist::Entertainer);
    }
}

ProductionCategory production_category(int item)
{
    if (is_unit_item(item))
        return ProductionCategory::Unit;
    return improvement_of_item(item) <= ImprovementId::LastBuilding ? ProductionCategory::Improvement
                                                                    : ProductionCategory::Project;
}

void remember_production_category()
{
    // Must be called before production changes. Later choices are measured against this snapshot,
    // so switching back and forth doesn't add up penalties.
    city_calc.remembered_category = production_category(this_city::record().production);
    city_calc.production_shields = this_city::record().shield_box;
}

int shields_after_change(int item)
{
    const int shields = city_calc.production_shields;
    if (game.difficulty == Difficulty::Easiest || production_category(item) == city_calc.remembered_category)
        return shields;
    // The loss is rounded down: 45 shields at a penalty of 50 lose 22 and leave 23. The city's
    // shield box is not touched.
    return shields - shields * cosmic.change_penalty / 100;
}

} // namespace qor
