/*
 * Decides which sounds a unit type uses, from its row in the editor and its type number. The first
 * matching rule wins: no attack, the scenario's own sound, missile, air, sea, and land for the
 * rest. Slots that a rule doesn't fill stay empty.
 */
#include "editor/sprites/unit_sound_slots.h"

#include "base/numbers.h"
#include "editor/rules/unit_type_row.h"
#include "model/rules/rule_tables.h"
#include "model/units/attack_sounds.h"

namespace qor {
namespace {

/// A gun that fires with each hit ends in an explosion.
UnitSoundSlots slots_of(const AttackSounds& sounds)
{
    const auto explosion = sounds.with_each_hit ? std::optional{Sound::LargeExplosion} : std::nullopt;
    // The values fill the slots in enum order: `Attack`, `Gunfire`, `Explosion`. The other three
    // stay empty.
    return {sounds.opening, sounds.with_each_hit, explosion};
}

UnitSoundSlots air_sounds(int type, int range)
{
    const bool jet = sounds_like_jet(type);
    // Fills `Attack` alone. With a range of 0 this shot stays, and the bombing and fuel slots
    // remain empty.
    UnitSoundSlots slots{Sound::HelicopterShot};
    slots[SoundSlot::Crash] = jet ? Sound::JetCrash : Sound::DiveCrash;
    if (range != 0) {
        slots[SoundSlot::Attack] = jet ? Sound::JetCombat : Sound::AirCombat;
        slots[SoundSlot::Bombing] = jet ? Sound::JetBomb : Sound::DiveBomb;
        slots[SoundSlot::OutOfFuel] = jet ? Sound::JetSputter : Sound::EngineSputter;
    }
    return slots;
}

UnitSoundSlots sea_sounds(int type, UnitAbilities abilities)
{
    if (abilities.has(UnitAbility::Invisible))
        return {Sound::Torpedoes};
    return slots_of({std::nullopt, ship_gun_sound(type)});
}

} // namespace

UnitSoundSlots assign_unit_sound_slots(int unit_type, const EditorWorkspace::Row& row)
{
    const int attack = row[UnitTypeValue::Attack];
    const auto abilities = UnitAbilities::from_bits(wrap_u16(row[UnitTypeValue::Abilities]));
    if (attack == 0)
        return {};
    // Comes before the missile and domain rules, so a scenario's sound replaces their whole set,
    // not just the attack.
    if (const auto own = scenario_attack_sound(unit_type))
        return {own};
    // Tested before the domain, so a missile that flies gets this single sound and no crash.
    if (abilities.has(UnitAbility::Missile))
        return {attack >= nuclear_strength ? Sound::NuclearExplosion : Sound::Missile};
    if (row[UnitTypeValue::Domain] == Domain::Air)
        return air_sounds(unit_type, row[UnitTypeValue::Range]);
    if (row[UnitTypeValue::Domain] == Domain::Sea)
        return sea_sounds(unit_type, abilities);
    return slots_of(land_attack_sounds(unit_type));
}

} // namespace qor
