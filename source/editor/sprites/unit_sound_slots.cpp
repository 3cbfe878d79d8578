#include "editor/sprites/unit_sound_slots.h"

#include "base/numbers.h"
#include "editor/rules/unit_type_row.h"
#include "model/rules/rule_tables.h"

namespace qor {
namespace {

UnitSoundSlots guns(Sound gun, std::optional<Sound> opening = {})
{
    return {opening, gun, Sound::LargeExplosion};
}

UnitSoundSlots air_sounds(int type, int range)
{
    const bool jet = type >= UnitTypeId::JetFighter;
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
    const bool modern = type >= UnitTypeId::Corvette && type <= UnitTypeId::Dreadnought;
    return guns(modern ? Sound::NavalBattle : Sound::BigGun);
}

UnitSoundSlots land_sounds(int type)
{
    using namespace UnitTypeId;
    switch (type) {
    case Musketeers:
    case Partisans:
    case Rangers:
    case Riflemen: return {Sound::Infantry};
    case Zealots:
    case Commandos:
    case Paratroopers:
    case ArmouredInfantry: return {Sound::MachineGuns};
    case Riders:
    case Chariots:
    case Paladins:
    case Knights: return {Sound::SwordsAndHorses};
    case Elephants: return {Sound::Elephant};
    case Cuirassiers:
    case Hussars: return {Sound::Cavalry};
    case Catapult: return {Sound::Catapult};
    case Tanks: return guns(Sound::MediumGun);
    case Cannon:
    case FieldGun:
    case SiegeGun: return guns(Sound::MediumGun, Sound::Fire);
    default: return {Sound::SwordFight};
    }
}

} // namespace

UnitSoundSlots assign_unit_sound_slots(int unit_type, const EditorWorkspace::Row& row)
{
    const int attack = row[UnitTypeValue::Attack];
    const auto abilities = UnitAbilities::from_bits(wrap_u16(row[UnitTypeValue::Abilities]));
    if (attack == 0)
        return {};
    if (unit_type >= UnitTypeId::FirstExtra)
        return {Sound::Extra1 + (unit_type - UnitTypeId::FirstExtra)};
    if (unit_type >= UnitTypeId::FirstCustom)
        return {Sound::Custom1 + (unit_type - UnitTypeId::FirstCustom)};
    if (abilities.has(UnitAbility::Missile))
        return {attack >= nuclear_strength ? Sound::NuclearExplosion : Sound::Missile};
    if (row[UnitTypeValue::Domain] == Domain::Air)
        return air_sounds(unit_type, row[UnitTypeValue::Range]);
    if (row[UnitTypeValue::Domain] == Domain::Sea)
        return sea_sounds(unit_type, abilities);
    return land_sounds(unit_type);
}

} // namespace qor
