// The course of a battle: the treaties it breaks, its rounds, and what follows from them.
#include "engine/combat/combat.h"

#include "base/random.h"
#include "engine/city/city_lifecycle.h"
#include "engine/city/production_change.h"
#include "engine/combat/attack.h"
#include "engine/combat/explosions.h"
#include "engine/combat/nuclear.h"
#include "engine/conquest/capture.h"
#include "engine/movement/move_step.h"
#include "engine/nation/government.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/outside.h"
#include "engine/treaties/aggression.h"
#include "engine/treaties/treaty_breaking.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Carries out one attack from the first treaty question to the fate of the target city.
// resolve_attack finds the defender and has the Attack prepared; an estimate ends there, while a
// real attack goes to Fight::run. That settles diplomacy first, since it can call off the attack
// or change the strengths, then fights the rounds, rewards the winner, removes the dead and
// delivers the news. Units and city are tracked, because events and deletions along the way can
// remove them, and their existence is tested again before later steps.
constexpr int barbarian_leader_picture = unit_type_slots;
constexpr int ransom_per_barbarian_level = 50;

// What the viewer will hear about a broken peace. It is settled before the battle but told after
// it, and raze_city may still withdraw it.
enum class BreachNews { None, PeaceCancelled, AllyAttacked, AllyAttacking };

// Works on the caller's Attack through references, so that object must outlive the fight.
// Strengths changed by surprise and difficulty are written back into it.
class Fight {
public:
    explicit Fight(Attack& attack) : attack_(attack), attacker_(attack.attacker), defender_(attack.defender) {}

    /// True when the attack was called off, or the attacker won and may go on.
    bool run()
    {
        // In a network game without the attack mode, the treaty question is still put, but no move
        // is spent and no round is fought.
        const bool held_for_network = net_game.active && !move_context.mode.attack;
        if (!held_for_network)
            spend_move();
        if (is_called_off())
            return true;
        if (held_for_network)
            return false;

        const bool first_aggression = open_hostilities();
        // Breaking a treaty can have consequences that reach the units themselves, so both are
        // looked up again.
        if (!attacker_.unit.exists() || !defender_.unit.exists())
            return false;
        apply_difficulty();
        shown_ = is_attack_visible(attack_);
        if (shown_)
            show_attack_opening(attack_);
        if (attacker_.type.is_nuclear()) {
            strike_with_nuclear_weapon();
            return false;
        }

        const bool won = fight_to_the_end();
        // Must come before the losses are taken: a victory or defeat is weighed while both sides
        // are still in place.
        reward_winner(won);
        take_losses(won);
        if (first_aggression)
            activate_allies(defender_.nation, attacker_.nation);
        // Comes after the losses because razing a nation's last city can cancel the news.
        report_breach();
        screens().refresh_defence_report();
        return won && finish_victory();
    }

private:
    void spend_move()
    {
        Unit& unit = units[attacker_.unit];
        // An attack costs one full move, which is road_multiplier in the units that moves are
        // counted in.
        unit.moves_spent = saturate_u8(unit.moves_spent + cosmic.road_multiplier);
    }

    bool is_called_off() const
    {
        constexpr TreatyFlags affronted{TreatyFlag::Contact, TreatyFlag::Peace, TreatyFlag::Alliance};
        if (is_human(attacker_.nation) && check_treaty_partner_objection(attacker_.nation, defender_.nation, affronted))
            return true;
        // An alliance that still stands after the question stops the attack, for computer nations
        // too.
        return allied(attacker_.nation, defender_.nation);
    }

    /// True for the first aggression between the two nations.
    bool open_hostilities()
    {
        if (attacker_.nation != barbarians && defender_.nation != barbarians)
            game.peace_turns = 0;
        set_treaty_flags(attacker_.nation, defender_.nation, TreatyFlag::Fought);
        // Both branches judge the treaties as they stood, so they have to run before war is
        // declared below.
        if (is_treacherous())
            attack_by_surprise();
        else
            news_ = news_of_broken_peace();
        return declare_war_on_attack(attacker_.nation, defender_.nation);
    }

    // Reads mainly the defender's side of the treaty. Peace or a ceasefire makes the attack
    // treacherous, and so does mere contact without war; contact with war already on does not.
    // Only human defenders are treated as surprised.
    bool is_treacherous() const
    {
        if (!is_human(defender_.nation))
            return false;
        const TreatyFlags word = treaty(defender_.nation, attacker_.nation);
        const bool acquainted = word.has(TreatyFlag::Contact) ||
                                treaty(attacker_.nation, defender_.nation).has(TreatyFlag::TreatyCancelled);
        return word.has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace}) || (acquainted && !word.has(TreatyFlag::War));
    }

    bool senate_topples_government() const
    {
        const int government = nations[attacker_.nation].government;
        if (government < Government::Republic)
            return false;
        const bool lenient =
            government == Government::Republic || nation_has_wonder(attacker_.nation, WonderId::Peacekeeping);
        // The defender's reputation adds to the excuse. A Republic facing a reputation of 3 has 50
        // + 30 = 80, so rolls of 80 to 99 topple it, one case in five. At 100 or more the
        // government is secure.
        const int excuse_percent = (lenient ? 50 : 0) + 10 * nations[defender_.nation].reputation;
        return rand() % 100 >= excuse_percent;
    }

    void attack_by_surprise()
    {
        if (senate_topples_government())
            choose_ai_government(attacker_.nation, true);
        const TreatyFlags word = treaty(defender_.nation, attacker_.nation);
        // Peace outranks a ceasefire when both are set. The two texts need different forms of the
        // attacker's name, so slot 0 has to match the choice.
        const bool only_ceasefire = word.has(TreatyFlag::Ceasefire) && !word.has(TreatyFlag::Peace);
        set_string_slot(0, only_ceasefire ? nation_plural(attacker_.nation) : nation_adjective(attacker_.nation));
        if (viewing_nation == defender_.nation)
            tell(only_ceasefire ? "BREAKCEASE" : "SNEAK", Picture::unit(attacker_.unit));
        // The doubled strength holds for every round and also enters the roll for promotion.
        attacker_.strength *= 2;
        nations[defender_.nation].last_contact[attacker_.nation] = game.turn;
    }

    // A viewer who takes part hears of the cancelled peace. An ally of both sides hears that its
    // ally is attacked, since the defender is tested first.
    BreachNews news_of_broken_peace() const
    {
        if (!at_peace(attacker_.nation, defender_.nation) && !at_peace(defender_.nation, attacker_.nation))
            return BreachNews::None;
        if (viewing_nation == attacker_.nation || viewing_nation == defender_.nation)
            return BreachNews::PeaceCancelled;
        if (allied(viewing_nation, defender_.nation))
            return BreachNews::AllyAttacked;
        if (allied(viewing_nation, attacker_.nation))
            return BreachNews::AllyAttacking;
        return game.reveal_all != 0 ? BreachNews::PeaceCancelled : BreachNews::None;
    }

    // Between two humans on the easiest level both steps apply, and the halving rounds down first:
    // a strength of 7 becomes 3 and then 6. Barbarian attackers are left as they are.
    void apply_difficulty()
    {
        if (attacker_.nation == barbarians)
            return;
        if (game.difficulty <= Difficulty::Easy && is_human(defender_.nation))
            attacker_.strength >>= 1;
        if (game.difficulty == Difficulty::Easiest && is_human(attacker_.nation))
            attacker_.strength <<= 1;
    }

    void strike_with_nuclear_weapon()
    {
        const auto [x, y] = defender_.square;
        // This path skips fight_to_the_end, which otherwise withdraws the shown defender.
        hide_shown_defender(attack_);
        // When the strike fails, the weapon alone is lost and the target is left as it was.
        if (!nuclear_attack(attacker_.nation, x, y, true)) {
            delete_unit(attacker_.unit);
            map_display().redraw_map_tile(attacker_.square.x, attacker_.square.y);
            return;
        }
        nations[attacker_.nation].incidents[defender_.nation] = 0;
        if (!is_human(attacker_.nation) && attack_.against_city)
            order_follow_up_units(attacker_.nation, x, y);
    }

    /// True when the attacker won.
    bool fight_to_the_end()
    {
        const bool won = fight_rounds();
        if (!won)
            search_from_cursor = true;
        if (shown_)
            show_attack_ending(attack_, won, explosion_shown_);
        hide_shown_defender(attack_);
        // A lone defender dies through kill_unit, which does not reset the count, so it is cleared
        // here before take_losses reads it.
        battle.units_killed = 0;
        return won;
    }

    bool fight_rounds()
    {
        // Without firepower on either side no hit point would ever be lost; the defender holds.
        if (attacker_.firepower == 0 && defender_.firepower == 0)
            return false;
        if (shown_ && attacker_.type.has(UnitAbility::Missile)) {
            show_explosion(defender_.square.x, defender_.square.y);
            explosion_shown_ = true;
        }
        const bool to_the_last_hit_point = game.rule_flags.has(RuleFlag::HitPointCombat);
        // An attacker of strength 1 or less can roll nothing above 0 and so wins no round, while
        // this defender does no damage. The loop below would not end.
        const bool nobody_can_be_hurt = attacker_.strength <= 1 && defender_.firepower == 0;
        if (to_the_last_hit_point && nobody_can_be_hurt)
            return false;

        while (hit_points_left(attacker_.unit) > 0 && hit_points_left(defender_.unit) > 0) {
            const bool won = attacker_wins_round();
            wound(won ? defender_ : attacker_, won ? attacker_.firepower : defender_.firepower);
            // Without the hit point rule the first round decides, even if the loser still has hit
            // points left.
            if (!to_the_last_hit_point)
                return won;
        }
        return hit_points_left(attacker_.unit) > 0;
    }

    // Each call draws fresh numbers for both sides. A strength of 8 rolls 0 to 7.
    int roll_margin() const
    {
        const int offence = rand_below_or_zero(attacker_.strength);
        return offence - rand_below_or_zero(defender_.strength);
    }

    // A tie goes to the defender. With a second chance the attacker must also get through another
    // roll, where a tie is enough: margins of 3 and then 0 win the round, 3 and then -1 lose it.
    bool attacker_wins_round() const
    {
        if (roll_margin() <= 0)
            return false;
        return !attack_.second_chance || roll_margin() >= 0;
    }

    void wound(const AttackSide& loser, int firepower)
    {
        Unit& unit = units[loser.unit];
        const int before = unit.damage;
        unit.damage = saturate_u8(before + firepower);
        if (!shown_ || attacker_.type.has(UnitAbility::Missile))
            return;

        constexpr int heavy = 3 * hit_point_scale;
        const bool light_units = full_hit_points(attacker_.unit) < heavy && full_hit_points(defender_.unit) < heavy;
        const int damage_per_explosion = light_units ? 5 : 10;
        // An explosion appears only when the damage passes a multiple of the step. With a step of
        // 10, going from 8 to 11 shows one and from 11 to 14 none.
        if (before / damage_per_explosion == unit.damage / damage_per_explosion)
            return;
        explosion_shown_ = true;
        show_explosion(loser.square.x, loser.square.y);
        if (hit_points_left(loser.unit) > 0)
            redraw_two_squares(attacker_.square.x, attacker_.square.y, defender_.square.x, defender_.square.y);
    }

    // The stronger the loser was, the likelier the promotion. A winner of 30 against a loser of 10
    // rolls 0 to 39 and is promoted on 0 to 10, so 11 times in 40. The Veterans wonder makes it
    // certain.
    void reward_winner(bool won)
    {
        const AttackSide& winner = won ? attacker_ : defender_;
        const AttackSide& loser = won ? defender_ : attacker_;
        const int roll = rand_below_or_zero(attacker_.strength + defender_.strength);
        std::uint8_t& setbacks = nations[attacker_.nation].incidents[defender_.nation];
        // Counts the attacker's defeats by this nation since its last victory over it.
        setbacks = won ? 0 : saturate_u8(setbacks + 1);
        if (roll <= loser.strength || nation_has_wonder(winner.nation, WonderId::Veterans))
            promote_unit(winner.unit);
    }

    void take_losses(bool won)
    {
        if (won) {
            kill_defenders();
        } else {
            // Taken off its square first, so that kill_stack does not also kill the units that the
            // attacker stood beside.
            lift_unit_off_map(attacker_.unit);
            kill_stack(attacker_.unit, defender_.unit);
        }
        if (shown_ && battle.units_killed >= 2) {
            number_slots[0] = battle.units_killed;
            // A viewer of the losing nation gets the text of defeat, anyone else that of victory.
            tell(viewing_nation == (won ? defender_ : attacker_).nation ? "MULTIPLELOSE" : "MULTIPLEWIN");
        }
        if (won && defender_.nation == barbarians && defender_.type.role >= UnitRole::Settle)
            collect_ransom();
    }

    void kill_defenders()
    {
        const TileFlags works = tile_improvements(defender_.square.x, defender_.square.y);
        // In a city, fortress or airbase the defender dies alone. In the open the whole stack
        // falls with it.
        if (attack_.against_city || has_fortress(works) || has_airbase(works))
            kill_unit(defender_.unit, attacker_.unit);
        else
            kill_stack(defender_.unit, attacker_.unit);
        // Asked only now, since an event during the killing may have removed the city.
        if (attack_.city.exists())
            damage_city();
    }

    bool citizens_are_sheltered() const
    {
        return is_ocean(attacker_.square.x, attacker_.square.y) || is_city_walled(attack_.city, defender_.nation) ||
               (game.difficulty == Difficulty::Easiest && is_human(defender_.nation));
    }

    bool is_target_empty() const { return first_unit_at(defender_.square.x, defender_.square.y) == none; }

    void damage_city()
    {
        City& city = cities[attack_.city];
        city.flags.set(CityFlag::Attacked);
        if (!citizens_are_sheltered())
            city.size = saturate_u8(city.size - 1);
        // A city of size 1 that loses its citizen is razed. The return matters, because the record
        // behind the reference no longer belongs to this city.
        if (city.size == 0) {
            raze_city();
            return;
        }
        reveal_city(attack_.city, attacker_.nation);
        // The steps below answer the loss of the last defender; while one remains, nothing more is
        // needed.
        if (!is_target_empty())
            return;
        if (is_human(defender_.nation))
            computer_player().send_transports_to_city(attack_.city);
        else
            rechoose_nation_production(defender_.nation, body_of(city));
    }

    void raze_city()
    {
        const auto [x, y] = defender_.square;
        // Has to precede the deletion, as it works from the city that is about to go.
        release_settlers_of_last_city(attack_.city);
        delete_city(attack_.city);
        update_all_tile_memories(x, y);
        map_display().redraw_map_around(x, y);
        // News of a cancelled peace is pointless about a nation without cities, but news that
        // concerns an ally stays.
        if (has_lost_last_city(defender_.nation) && news_ == BreachNews::PeaceCancelled)
            news_ = BreachNews::None;
        check_nation_destroyed(defender_.nation, attacker_.nation);
    }

    void collect_ransom() const
    {
        // Level 3 brings 150 gold. The treasury gains it whoever is viewing; the message and
        // status redraw are for the winner's own view.
        const int ransom = game.barbarian_level * ransom_per_barbarian_level;
        nations[attacker_.nation].treasury += ransom;
        if (viewing_nation != attacker_.nation)
            return;
        number_slots[0] = ransom;
        tell("RANSOM", Picture::unit_type(barbarian_leader_picture));
        map_display().draw_nation_status(true);
    }

    void report_breach() const
    {
        if (news_ == BreachNews::None)
            return;
        set_string_slot(0, nation_plural(defender_.nation));
        set_string_slot(1, nation_plural(attacker_.nation));
        if (news_ == BreachNews::AllyAttacked) {
            tell("ALLYUNDERATTACK");
            // An attacked ally that the viewer hears about also asks for help against the
            // attacker.
            computer_player().demand_ally_help(defender_.nation, attacker_.nation);
        } else {
            tell(news_ == BreachNews::AllyAttacking ? "ALLYATTACKING" : "CANCELPEACE");
        }
    }

    /// True when the winner is still there to go on.
    bool finish_victory()
    {
        if (!attacker_.unit.exists())
            return false;
        const UnitType& type = attacker_.type;
        const bool flies = type.domain == Domain::Air;
        // Set for computer attackers alone: the last defender has fallen and the city can be taken
        // by other units.
        const bool city_lies_open = !is_human(attacker_.nation) && attack_.against_city && is_target_empty();
        if (flies && type.range != 1)
            end_unit_moves(attacker_.unit);

        if (type.has(UnitAbility::Missile)) {
            delete_unit(attacker_.unit);
            // The square was copied when the attack was prepared, so it can be redrawn after the
            // missile is gone.
            map_display().redraw_map_around(attacker_.square.x, attacker_.square.y);
        } else if (!city_lies_open) {
            // With defenders left, no city or a human attacker, the winner may go on.
            return true;
        } else if (flies && type.range != 0) {
            std::uint8_t& turns_aloft = units[attacker_.unit].aux;
            // With a range of 2 the first such victory brings the count to 1 and falls through to
            // the orders below; the second reaches 2 and returns true.
            if (++turns_aloft >= type.range)
                return true;
        }
        // The winner itself does not go on here, so other units of its nation are sent to the open
        // city.
        if (city_lies_open)
            order_follow_up_units(attacker_.nation, defender_.square.x, defender_.square.y);
        return false;
    }

    Attack& attack_;
    AttackSide& attacker_;
    AttackSide& defender_;
    BreachNews news_ = BreachNews::None;
    bool shown_ = false;
    // Set once an explosion has appeared in the rounds, so that the ending does not add another.
    bool explosion_shown_ = false;
};

} // namespace

// The result depends on the mode: no_defender for an empty or off-map square, odds from 0 to 1024
// for an estimate, else 1 or 0 from the fight. A 1 can also mean that the attack was called off.
// An estimate returns before a Fight exists, so no move is spent and no treaty is broken.
int resolve_attack(int attacker, int direction, AttackMode mode)
{
    const auto [x, y] = step_from(units[attacker].x, units[attacker].y, direction);
    const int stack = is_on_map(x, y) ? first_unit_at(x, y) : none;
    if (stack == none)
        return no_defender;
    Attack attack = prepare_attack(attacker, direction, stack, mode);
    if (mode == AttackMode::Estimate)
        return estimate_odds(attack);
    return Fight(attack).run() ? 1 : 0;
}

} // namespace qor
