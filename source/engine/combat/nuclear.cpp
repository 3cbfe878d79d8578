/*
 * Carries out a nuclear strike from the announcement to the ruined land. An interception ends it
 * before anything on the map has changed. Otherwise the blast is shown first, then the units on
 * the nine squares are removed, and last the cities and the land take their damage.
 */
#include "engine/combat/nuclear.h"

#include "engine/combat/explosions.h"
#include "engine/combat/nuclear_blast.h"
#include "engine/outside/question.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_ids.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

constexpr int shield_reach = 3;
constexpr int victim_outrage = 100;

// The attacker's own shields are passed over. The first city in index order within 3 squares is
// the one reported.
int intercepting_city(int attacker, int x, int y)
{
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != attacker && city_has_improvement(city, ImprovementId::MissileShield) &&
            step_distance(cities[city].x, cities[city].y, x, y) <= shield_reach)
            return city;
    }
    return none;
}

// The attacker's own units die as well, but only a foreign stack brings diplomatic damage. The
// owner is read from the stack, so the deletion has to come last.
void wipe_out_units(int attacker, int x, int y)
{
    const int stack = first_unit_at(x, y);
    if (stack == none)
        return;
    if (const int victim = units[stack].owner; victim != attacker) {
        treaty(victim, attacker).set({TreatyFlag::Grievance, TreatyFlag::NukesKnown});
        treaty(attacker, victim).set(TreatyFlag::NuclearThreat);
        adjust_attitude(victim, attacker, victim_outrage);
    }
    delete_stack(stack);
}

} // namespace

bool nuclear_attack(int attacker, int x, int y, bool check_defences)
{
    if (attacker != viewing_nation) {
        set_string_slot(0, nation_plural(attacker));
        tell("USEWEAPONS", Picture::improvement(wonder_improvement(WonderId::NuclearWeapons)));
    }
    if (const int city = check_defences ? intercepting_city(attacker, x, y) : none; city != none) {
        set_string_slot(0, cities[city].name);
        tell("SDI", Picture::improvement(ImprovementId::MissileShield));
        return false;
    }
    show_nuclear_blast(x, y);
    for (const NearSquare square : neighbours_and_centre(x, y))
        wipe_out_units(attacker, square.x, square.y);
    apply_nuclear_blast(x, y);
    return true;
}

} // namespace qor
