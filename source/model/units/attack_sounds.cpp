/*
 * Chooses sounds from a unit type's number, by ranges and a switch, and keeps no state.
 */
#include "model/units/attack_sounds.h"

#include "model/rules/rule_ids.h"

namespace qor {

std::optional<Sound> scenario_attack_sound(int type)
{
    // The extra rows are tested first, because they would pass the custom test as well. Row
    // FirstExtra + 2 gets the sound two places after Extra1.
    if (type >= UnitTypeId::FirstExtra)
        return Sound::Extra1 + (type - UnitTypeId::FirstExtra);
    if (type >= UnitTypeId::FirstCustom)
        return Sound::Custom1 + (type - UnitTypeId::FirstCustom);
    return std::nullopt;
}

AttackSounds land_attack_sounds(int type)
{
    using namespace UnitTypeId;
    switch (type) {
    case Elephants: return {Sound::Elephant};
    case Riders:
    case Chariots:
    case Paladins:
    case Knights: return {Sound::SwordsAndHorses};
    case Cuirassiers:
    case Hussars: return {Sound::Cavalry};
    case Musketeers:
    case Partisans:
    case Rangers:
    case Riflemen: return {Sound::Infantry};
    case Zealots:
    case Commandos:
    case Paratroopers:
    case ArmouredInfantry: return {Sound::MachineGuns};
    case Catapult: return {Sound::Catapult};
    // The gun sounds with each hit only; nothing opens the attack.
    case Tanks: return {std::nullopt, Sound::MediumGun};
    case Cannon:
    case FieldGun:
    case SiegeGun: return {Sound::Fire, Sound::MediumGun};
    // Any type not listed, of whatever domain, gets swords.
    default: return {Sound::SwordFight};
    }
}

bool sounds_like_jet(int type)
{
    return type >= UnitTypeId::JetFighter;
}

Sound ship_gun_sound(int type)
{
    // Both ends of the range count as modern.
    const bool modern = type >= UnitTypeId::Corvette && type <= UnitTypeId::Dreadnought;
    return modern ? Sound::NavalBattle : Sound::BigGun;
}

} // namespace qor
