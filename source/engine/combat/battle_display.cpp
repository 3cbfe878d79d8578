// What the viewer sees and hears of a battle.
#include "engine/combat/attack.h"
#include "engine/combat/explosions.h"
#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/units/attack_sounds.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

// Presents a battle to the viewer in three steps that the fight calls in order: the opening, the
// ending, and the removal of the defender from display. The opening gives the news, plays the
// attacker's sound and slides the unit toward the target, without deciding anything about the
// battle. It leaves a sound in battle.pending_sound, which the ending consults and then clears.
// The opening also pins the defender as the unit shown on its square, which hide_shown_defender
// must undo.
constexpr int launch_pause_ticks = 10;
constexpr int gun_order_ticks = 20;

// The order of the tests matters. A sound from the scenario overrides the rest, and missiles are
// sorted out before the domains, so that none is taken for an ordinary aircraft or ship. Nuclear
// weapons get no sound here.
AttackSounds sounds_of(const AttackSide& attacker, const AttackSide& defender)
{
    const int id = attacker.type_id;
    const UnitType& type = attacker.type;
    if (const auto own = scenario_attack_sound(id))
        return {own};
    if (type.has(UnitAbility::Missile))
        return type.is_nuclear() ? AttackSounds{} : AttackSounds{Sound::Missile};
    if (type.domain == Domain::Air) {
        if (defender.type.domain == Domain::Air)
            return {sounds_like_jet(id) ? Sound::JetCombat : Sound::AirCombat};
        if (type.range == 0)
            return {Sound::HelicopterShot};
        return {sounds_like_jet(id) ? Sound::JetBomb : Sound::DiveBomb};
    }
    if (type.domain == Domain::Sea) {
        if (type.has(UnitAbility::Invisible))
            return {Sound::Torpedoes};
        // Ship guns have no opening sound; theirs is passed on to accompany the hits.
        return {std::nullopt, ship_gun_sound(id)};
    }
    return land_attack_sounds(id);
}

void play_attack_sound(const Attack& attack)
{
    const AttackSounds chosen = sounds_of(attack.attacker, attack.defender);
    // Assigned even when empty, so that no sound is left over from an earlier battle.
    battle.pending_sound = chosen.with_each_hit;
    if (chosen.opening)
        sounds().play_sound(*chosen.opening);
    // An attacker without an opening sound compares unequal here and causes no wait.
    if (chosen.opening == Sound::Fire)
        message_loop().wait_ticks(gun_order_ticks);
}

void report_missile(const AttackSide& attacker, const AttackSide& defender)
{
    if (!attacker.type.has(UnitAbility::Missile) || attacker.type.is_nuclear() || !is_human(defender.nation))
        return;
    // The message names the place by its nearest city, so without a city there is nothing to tell.
    const int city = nearest_city(defender.square.x, defender.square.y);
    if (city == none)
        return;
    set_string_slot(0, cities[city].name);
    set_string_slot(1, attacker.type.name);
    tell("MISSILEATTACK", Picture::unit(attacker.unit));
}

void report_batteries(const Attack& attack)
{
    if (attack.shown_improvement == ImprovementId::Nothing)
        return;
    // The longer text is for two different improvements. When the missile shield is itself the one
    // shown, naming it twice is avoided.
    const bool both = attack.missile_shield_helps && attack.shown_improvement != ImprovementId::MissileShield;
    set_string_slot(1, improvements[attack.shown_improvement].name);
    set_string_slot(2, cities[attack.city].name);
    if (both)
        set_string_slot(3, improvements[ImprovementId::MissileShield].name);
    tell(both ? "BATTERY2" : "BATTERY", Picture::improvement(attack.shown_improvement));
}

// The reports are independent, and one attack may bring several. They share the string slots, so
// each has to fill its own just before it is told.
void report_circumstances(const Attack& attack)
{
    const AttackSide& attacker = attack.attacker;
    const AttackSide& defender = attack.defender;
    report_missile(attacker, defender);
    if (attack.caught_in_port) {
        set_string_slot(0, nation_adjective(attacker.nation));
        set_string_slot(1, attacker.type.name);
        set_string_slot(2, nation_adjective(defender.nation));
        tell("PEARLHARBOR", Picture::unit(attacker.unit));
    }
    report_batteries(attack);
    if (attack.fighters_scramble) {
        set_string_slot(0, nation_adjective(defender.nation));
        set_string_slot(1, defender.type.name);
        set_string_slot(2, cities[attack.city].name);
        tell("SCRAMBLE", Picture::unit(defender.unit));
    }
    // A land unit that attacks from an ocean square is reported as landing from the sea.
    if (attacker.type.domain == Domain::Land && is_ocean(attacker.square.x, attacker.square.y)) {
        set_string_slot(1, nation_adjective(attacker.nation));
        set_string_slot(2, attacker.type.name);
        tell("AMPHIBMOTIZE", Picture::unit(attacker.unit));
    }
}

} // namespace

// A viewer who takes no part still watches when either unit has been seen by his nation, or when
// the whole map is revealed.
bool is_attack_visible(const Attack& attack)
{
    const auto is_watched = [](const AttackSide& side) {
        return side.nation == viewing_nation || units[side.unit].seen_by.has(viewing_nation);
    };
    return is_watched(attack.attacker) || is_watched(attack.defender) || game.reveal_all != 0 ||
           scenario_has(ScenarioFlag::MapRevealed);
}

void show_attack_opening(const Attack& attack)
{
    const AttackSide& attacker = attack.attacker;
    const Point from = attacker.square;
    const Point to = attack.defender.square;
    MapDisplay& map = map_display();

    // The defending nation gets to see its attacker, whoever is viewing.
    mark_unit_seen(attacker.unit, attack.defender.nation);
    if (!map.bring_tile_into_view(to.x, to.y, attacker.nation))
        map.redraw_map_tile(from.x, from.y);
    lift_unit_off_map(attacker.unit);
    // Names the defender chosen for this battle as the one to draw, since its square may hold a
    // whole stack.
    map.set_shown_unit(attack.defender.unit, to.x, to.y);
    map.redraw_map_tile(to.x, to.y);
    if (attacker.type.flags.has_any({UnitAbility::Invisible, UnitAbility::Missile}))
        message_loop().wait_ticks(launch_pause_ticks);

    report_circumstances(attack);
    play_attack_sound(attack);
    map.animate_unit_move(attacker.unit, from.x, from.y, attack.direction);
    // The slide is for show: the attacker, lifted off the map above, goes back to the square that
    // it came from, and the battle is fought from there.
    move_stack(attacker.unit, from.x, from.y);
    redraw_two_squares(from.x, from.y, to.x, to.y);
}

void show_attack_ending(const Attack& attack, bool attacker_won, bool explosion_shown)
{
    const AttackSide& loser = attacker_won ? attack.defender : attack.attacker;
    // Decides whether a lost aircraft crashes. A beaten defender does so unless it stood in a
    // city, a beaten attacker unless it was a missile.
    const bool was_aloft = attacker_won ? !attack.against_city : !loser.type.has(UnitAbility::Missile);
    if (loser.type.domain == Domain::Air && was_aloft)
        sounds().play_sound(sounds_like_jet(loser.type_id) ? Sound::JetCrash : Sound::DiveCrash);
    else if (battle.pending_sound)
        sounds().play_sound(Sound::LargeExplosion);
    battle.pending_sound.reset();

    const Point from = attack.attacker.square;
    const Point to = attack.defender.square;
    redraw_two_squares(from.x, from.y, to.x, to.y);
    // Gives the loser one explosion if the rounds showed none, as when a single light hit decided
    // the battle.
    if (!explosion_shown)
        show_explosion(loser.square.x, loser.square.y);
}

void hide_shown_defender(const Attack& attack)
{
    map_display().set_shown_unit(none, attack.defender.square.x, attack.defender.square.y);
}

} // namespace qor
