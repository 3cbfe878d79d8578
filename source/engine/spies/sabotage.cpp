// The acts that do harm: sabotage of a city or a unit, poison, and the nuclear device.
#include "base/numbers.h"
#include "base/random.h"
#include "engine/combat/explosions.h"
#include "engine/combat/nuclear.h"
#include "engine/outside/outside.h"
#include "engine/spies/city_acts.h"
#include "engine/spies/spies.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

/// In place of an improvement: whatever the city is building.
constexpr int the_production = ImprovementId::Nothing;

const std::string& production_name(const City& city)
{
    const int item = city.production;
    return heap_string(is_unit_item(item) ? unit_types[item].name : improvements[improvement_of_item(item)].name);
}

// Starts at a random row and walks round the whole range once, taking the first building that
// qualifies, so the choice is not even. Of two buildings in neighbouring rows, the second is
// picked only when the start falls exactly on it, while the first also collects the starts from
// the gap before it. With nothing eligible the answer is the production.
int random_target(int city)
{
    constexpr int rows = ImprovementId::FirstWonder;
    const int start = rand() % rows;
    for (int offset = 0; offset < rows; ++offset) {
        const int target = (start + offset) % rows;
        // The palace and the rows before it cannot be hit, nor can the missile shield, which
        // sabotage_chosen_target refuses as well.
        if (target > ImprovementId::Palace && target != ImprovementId::MissileShield &&
            city_has_improvement(city, target))
            return target;
    }
    return the_production;
}

// Rolls once per ring and stops at the first failure, because the agent no longer exists by then.
// A plain spy passes a ring two times in three and a veteran five times in six, while a diplomat
// fails the first one. The rolls multiply: three rings let a plain spy through 8 times in 27.
bool passes_guards(const Mission& mission, int rings)
{
    for (int ring = 0; ring < rings; ++ring) {
        if (spy_caught(mission.agent, mission.victim))
            return false;
    }
    return true;
}

int palace_guards(const Mission& mission)
{
    return city_has_improvement(mission.city, ImprovementId::Palace) ? 1 : 0;
}

void wreck(const Mission& mission, int target)
{
    if (!mission.involves_human())
        return;
    City& city = cities[mission.city];
    sounds().play_sound(knows_advance(mission.nation, AdvanceId::BlackPowder) ? Sound::MediumExplosion : Sound::Spy);
    if (target == the_production) {
        // Accumulated shields are lost, but the item being built stays the same, so its name can
        // still be read for the message.
        city.shield_box = 0;
        screens().redraw_city_window_if_showing(mission.city);
        set_string_slot(0, production_name(city));
        tell("SABOTAGETWO");
        return;
    }
    // The building goes before the map tile and city window are redrawn, so both show the city
    // without it.
    set_city_improvement(mission.city, target, false);
    map_display().redraw_map_tile(city.x, city.y);
    screens().redraw_city_window_if_showing(mission.city);
    set_string_slot(0, improvements[target].name);
    tell("SABOTAGEONE", Picture::improvement(target, PictureZoom::Double));
}

int ask_for_target(const Mission& mission)
{
    Question menu("SABOTAGE", mission.picture);
    for (int target = ImprovementId::Palace + 1; target < ImprovementId::FirstWonder; ++target) {
        // Each option carries the improvement's own row as its answer, so gaps in the list do not
        // shift the result. The missile shield is listed too and is turned down only after it is
        // chosen.
        if (city_has_improvement(mission.city, target))
            menu.add_option(heap_string(improvements[target].name), target);
    }
    menu.add_option(production_name(cities[mission.city]) + " (" + label_text(Label::UnderConstruction) + ")",
                    the_production);
    return menu.with_cancel().ask().option;
}

void sabotage_chosen_target(const Mission& mission)
{
    const int target = ask_for_target(mission);
    if (target == Answer::cancelled)
        return;
    // This refusal comes before any roll, so the agent loses neither its life nor its move.
    if (target == ImprovementId::MissileShield) {
        tell("SABOTAGENO", Picture::improvement(target, PictureZoom::Double));
        return;
    }
    // One ring is the minimum. A palace in the city adds one whatever the target, and going for
    // the walls adds another, so walls in a capital mean three.
    const int extra_guards = palace_guards(mission) + (target == ImprovementId::Walls ? 1 : 0);
    if (extra_guards > 0 && ask("SABOTAGEHARD", mission.picture) != go_ahead)
        return;
    if (!passes_guards(mission, 1 + extra_guards))
        return;
    wreck(mission, target);
    // The guards were only the way in. Getting out after a chosen target is a second roll at high
    // risk, which a plain spy survives one time in four and a veteran one time in two.
    spy_survival_roll(mission.agent, SpyRisk::High, mission.victim);
}

void turn_world_against(int culprit)
{
    constexpr int outrage = 100;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (nation == culprit)
            continue;
        // A positive adjustment worsens the attitude, the opposite of the negative one a caravan's
        // delivery brings.
        adjust_attitude(nation, culprit, outrage);
        set_treaty_flags(culprit, nation, TreatyFlag::War);
    }
}

void blow_up(int spy, int target, int nation)
{
    Unit& victim = units[target];
    if (viewing_nation == nation || viewing_nation == victim.owner)
        sounds().play_sound(Sound::SmallExplosion);
    set_string_slot(0, nation_adjective(victim.owner));
    set_string_slot(1, unit_types[victim.type].name);
    set_string_slot(2, nation_adjective(nation));
    set_string_slot(3, type_of(spy).name);
    tell("BLEWITUP", Picture::unit(spy));
    show_explosion(victim.x, victim.y);
    // Half of what is left, rounded down, so this act alone cannot kill: 10 points become 5, and a
    // unit with 1 point loses nothing.
    const int harm = hit_points_left(target) / 2;
    victim.damage = saturate_u8(victim.damage + harm);
    map_display().redraw_map_tile(victim.x, victim.y);
    // Passing none as the victim keeps the loss of the spy from becoming a diplomatic incident.
    // The roll comes last because it may destroy the spy, whose type and picture are used above.
    spy_survival_roll(spy, SpyRisk::Ordinary, none);
}

} // namespace

void sabotage_city(const Mission& mission)
{
    // A true result means that the player backed out, so nothing has been rolled or spent yet.
    if (confirm_incident(mission.nation, mission.victim))
        return;
    int target = random_target(mission.city);
    if (mission.is_spy && is_human(mission.nation) && target != the_production) {
        const int answer = ask_or_cancel("SABOTAGESPECIFIC", mission.picture);
        if (answer == pick_the_target)
            sabotage_chosen_target(mission);
        // The chosen path has made its own rolls, and falling through would sabotage the city a
        // second time. Any other answer keeps the random target.
        if (answer == pick_the_target || answer == Answer::cancelled)
            return;
    }
    // Skill makes hitting the production rarer: one in 2 for a plain diplomat, one in 3 for a
    // veteran diplomat or a plain spy, one in 4 for a veteran spy. With an empty shield box the
    // random target stands.
    const int skill = (mission.is_spy ? 3 : 2) + (mission.is_veteran ? 1 : 0);
    if (cities[mission.city].shield_box != 0 && one_in(skill))
        target = the_production;
    wreck(mission, target);
    spy_survival_roll(mission.agent, SpyRisk::Ordinary, mission.victim);
}

void poison_water(const Mission& mission)
{
    if (confirm_incident(mission.nation, mission.victim))
        return;
    City& city = cities[mission.city];
    // A city of size 1 loses its stored food instead, so poison cannot bring the size down to 0.
    // The menu hides the act for such cities, but computer_act does not look at size.
    if (city.size < 2)
        city.food_box = 0;
    else
        --city.size;
    reveal_city(mission.city, mission.nation);
    map_display().redraw_map_tile(city.x, city.y);
    if (mission.involves_human() || game.reveal_all != 0) {
        sounds().play_sound(Sound::Spy);
        set_string_slot(0, city.name);
        set_string_slot(1, nation_adjective(mission.nation));
        tell("WATERSUPPLY", mission.picture);
    }
    // A coin decides the risk, so a plain spy gets away 3 times in 8 overall and a veteran 5 times
    // in 8.
    spy_survival_roll(mission.agent, one_in(2) ? SpyRisk::Ordinary : SpyRisk::High, mission.victim);
}

void plant_nuclear_device(const Mission& mission)
{
    // The question comes first, so declining costs nothing. Three rings, or four with a palace,
    // leave a plain spy 8 chances in 27 or 16 in 81.
    if (ask("MAJORINCIDENT", mission.picture) != go_ahead || !passes_guards(mission, 3 + palace_guards(mission)))
        return;
    // A copy, so that the name and position used below are those from before the blast.
    const City target = cities[mission.city];
    nuclear_attack(mission.nation, target.x, target.y, false);

    // A theocracy is not traced at all; otherwise a plain agent is found out one time in two and a
    // veteran one time in four.
    const bool traced =
        nations[mission.nation].government != Government::Theocracy && one_in(mission.is_veteran ? 4 : 2);
    if (traced)
        turn_world_against(mission.nation);
    set_string_slot(0, target.name);
    set_string_slot(1, nation_adjective(mission.nation));
    set_string_slot(2, nation_plural(mission.nation));
    tell(traced ? "PLANTEDNUKE2" : "PLANTEDNUKE",
         Picture::improvement(wonder_improvement(WonderId::NuclearWeapons), PictureZoom::Double));
}

bool sabotage_unit(int spy, int target, int nation)
{
    constexpr int offer_bribe = 0;
    if (stack_size(target) > 1)
        return false;
    // Halving hit points only makes sense under hit point combat, so without that rule, and for
    // diplomats and computer nations, the visit goes straight to the bribe.
    const bool has_explosives =
        is_human(nation) && units[spy].type == UnitTypeId::Spy && game.rule_flags.has(RuleFlag::HitPointCombat);
    const int answer = has_explosives ? ask_or_cancel("SABOTAGEOPTIONS", Picture::unit(spy)) : offer_bribe;
    if (answer == offer_bribe)
        bribe_unit(target, nation);
    // False covers a bribe as well as a cancelled question; true means that the charge went off,
    // whether or not the spy survived it.
    if (answer == offer_bribe || answer == Answer::cancelled)
        return false;
    blow_up(spy, target, nation);
    return true;
}

} // namespace qor
