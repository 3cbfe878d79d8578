// One attack, as the files of this folder pass it between them: who meets whom, and how strongly.
#pragma once

#include "base/geometry.h"
#include "engine/combat/combat.h"
#include "model/records/tables.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"

namespace qor {

struct AttackSide {
    explicit AttackSide(int index)
        : unit(index), nation(units[index].owner), type_id(units[index].type),
          type(unit_types[type_id]), square{units[index].x, units[index].y}, firepower(type.firepower)
    {
    }

    TrackedUnit unit;
    int nation;
    int type_id;
    const UnitType& type;
    Point square;
    int firepower;
    int strength = 0;
};

struct Attack {
    AttackSide attacker;
    AttackSide defender;
    int direction;
    AttackMode mode;
    TrackedCity city;
    bool against_city; ///< stays set when the city falls

    bool second_chance = false; ///< the defender may contest every round that it loses

    // What the display reports before the first round.
    bool fighters_scramble = false;
    bool caught_in_port = false;
    bool missile_shield_helps = false;
    int shown_improvement = ImprovementId::Nothing;
};

/// Chooses the defender from a stack and works out both strengths, with every modifier that an estimate counts too.
Attack prepare_attack(int attacker, int direction, int any_defender, AttackMode mode);

/// 0..1024; 8 is an even fight.
int estimate_odds(const Attack& attack);

/// Walls of its own, or the wonder that stands for them.
bool is_city_walled(int city, int nation);

bool is_attack_visible(const Attack& attack);
/// The news before the battle, the attacker's sound and its slide toward the target.
void show_attack_opening(const Attack& attack);
void show_attack_ending(const Attack& attack, bool attacker_won, bool explosion_shown);
void hide_shown_defender(const Attack& attack);

} // namespace qor
