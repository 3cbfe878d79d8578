// What can stop a step, or turn it into something else: zones of control, cities, ships and foreign units.
#include "base/random.h"
#include "engine/combat/combat.h"
#include "engine/combat/nuclear.h"
#include "engine/movement/step.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "engine/spies/spies.h"
#include "engine/trade/caravans.h"
#include "engine/treaties/aggression.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/units/adjacency.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Decides what becomes of a step when something stands in its way. Each stage looks at the `Step`,
// returns `GoOn` when it is not concerned, and otherwise settles the matter and ends the step with
// another verdict. A stage may change the `Step` for those after it: `send_in_diplomat` looks at
// the destination again, `ask_to_board` notes the boarding, and `attack` turns the destination
// back to the start. Fights, spying and trade are handed to other modules and can remove units, so
// a record must not be used after such a call without asking whether the unit exists.
constexpr int short_pause = 10; ///< ticks
constexpr int long_pause = 20;
constexpr int capital_preference = 50; ///< citizens that a palace is worth when a diplomat is sent home

namespace ExpelAnswer {
// Places of the answers in the "EXPEL" question. Any other answer means an attack.
constexpr int Expel = 0;
constexpr int Cancel = 2;
} // namespace ExpelAnswer

// The verdict is the same whether or not the player is told; only the message depends on
// `explained`.
StepVerdict refuse(const Step& step, std::string_view key)
{
    if (step.explained())
        tell(key, Picture::notice());
    return StepVerdict::Refused;
}

// The sound goes by whether the owner is human, the message by whether the owner is the viewing
// nation, so the sound can come alone.
StepVerdict refuse_aloud(const Step& step, std::string_view key)
{
    if (step.mode.messages && is_human(step.owner))
        sounds().play_sound(Sound::Negative);
    return refuse(step, key);
}

/// Slides the unit toward the destination and puts it back.
void show_approach(const Step& step, int pause, Point redrawn)
{
    map_display().bring_tile_into_view(step.from.x, step.from.y, step.owner);
    message_loop().wait_ticks(pause);
    lift_unit_off_map(step.unit);
    map_display().animate_unit_move(step.unit, step.from.x, step.from.y, step.direction);
    move_stack(step.unit, step.from.x, step.from.y);
    map_display().redraw_map_tile(redrawn.x, redrawn.y);
}

void show_visit_to_human_city(const Step& step, int pause)
{
    if (step.into_foreign_city() && is_human(step.holder))
        show_approach(step, pause, step.to);
}

// Applies only to a lone invisible unit that a human nation has not yet seen; a second unit on the
// square gives the stack away.
bool stumbles_on_hidden_unit(const Step& step)
{
    const Unit& defender = units[step.occupant];
    return is_human(step.owner) && unit_types[defender.type].has(UnitAbility::Invisible) &&
           stack_size(step.occupant) == 1 && !defender.seen_by.has(step.owner);
}

// One long-range aircraft shields its whole stack from units that cannot attack aircraft. The
// shield falls away in a city, on an airbase, or when a carrier is in the stack.
bool blocked_by_aircraft(const Step& step)
{
    return !step.city.exists() && airbase_occupant_at(step.to.x, step.to.y) < 0 &&
           !step.type.has(UnitAbility::AttacksAircraft) &&
           stack_total(step.occupant, StackSum::LongRangeAircraft) > 0 &&
           stack_total(step.occupant, StackSum::Carriers) == 0;
}

bool meets_protected_diplomat(const Step& step)
{
    return type_of(step.occupant).role == UnitRole::Diplomacy && stack_size(step.occupant) == 1 &&
           treaty(step.owner, step.holder).has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace});
}

// Picks the largest city, with the palace counted as 50 citizens: a capital of size 8 scores 58
// and beats a city of size 20. The first city wins a tie, and a nation without cities gets `none`.
int city_for_expelled_diplomat(int nation)
{
    int best = none;
    int best_worth = -1;
    for (int city = 0; city < game.city_count; ++city) {
        const int worth =
            cities[city].size + (city_has_improvement(city, ImprovementId::Palace) ? capital_preference : 0);
        if (cities[city].owner == nation && worth > best_worth) {
            best = city;
            best_worth = worth;
        }
    }
    return best;
}

/// A nation in the space race takes it as a reason for war.
void resent_expulsion(int nation, int expeller)
{
    TreatyFlags& word = treaty(nation, expeller);
    if (!should_build_spaceship(nation)) {
        // Outside the space race the attitude shifts by a random 0 to 3.
        adjust_attitude(nation, expeller, rand() % 4);
    } else if (!word.has(TreatyFlag::WarIntent)) {
        // The first expulsion only marks the intent. The next one finds the mark, and then the
        // ceasefire or peace is cancelled and the mark removed.
        word.set(TreatyFlag::WarIntent);
    } else {
        word.clear({TreatyFlag::Ceasefire, TreatyFlag::Peace, TreatyFlag::WarIntent});
        word.set(TreatyFlag::TreatyCancelled);
    }
}

void expel_diplomat(const Step& step)
{
    if (step.viewers_own() || step.holder == viewing_nation)
        show_approach(step, short_pause, step.from);

    // Without a city to go to, the diplomat stays on its square.
    const int refuge = city_for_expelled_diplomat(step.holder);
    if (refuge != none) {
        move_unit_to(step.occupant, cities[refuge].x, cities[refuge].y);
        clear_unit_seen(step.occupant);
    }
    std::string refuge_name;
    append_city_name(refuge_name, refuge);
    set_string_slot(3, refuge_name);
    map_display().redraw_map_tile(step.to.x, step.to.y);

    // Only one side is told, and the holder comes first. Resentment arises only when a human
    // nation expels the diplomat of a computer nation.
    if (is_human(step.holder)) {
        sounds().play_sound(Sound::Feedback3);
        tell("UPMINE", Picture::unit(step.occupant));
    } else if (is_human(step.owner)) {
        sounds().play_sound(Sound::Feedback3);
        tell(allied(step.owner, step.holder) ? "UPYOURSTOO" : "UPYOURS", Picture::unit(step.occupant));
        resent_expulsion(step.holder, step.owner);
    }
}

/// False when it comes to an attack after all.
bool deal_with_diplomat(const Step& step)
{
    set_string_slot(1, type_of(step.occupant).name);
    const int nearest = nearest_city(step.to.x, step.to.y);
    // A diplomat can be expelled only where the nearest city is the mover's own. Elsewhere the
    // answer is false, and `meet_foreign_units` goes on to the attack.
    if (nearest == none || cities[nearest].owner != step.owner) {
        if (is_human(step.owner))
            tell("NOEXPEL", Picture::notice());
        return false;
    }
    set_string_slot(0, nation_adjective(step.holder));
    set_string_slot(2, nation_plural(step.owner));
    // Computer nations, and human ones allied with the holder, expel without a question.
    const bool has_choice = is_human(step.owner) && !allied(step.owner, step.holder);
    const int answer = has_choice ? ask("EXPEL", Picture::unit(step.occupant)) : ExpelAnswer::Expel;
    if (answer == ExpelAnswer::Expel)
        expel_diplomat(step);
    return answer == ExpelAnswer::Expel || answer == ExpelAnswer::Cancel;
}

// Less than one full move point makes a unit tired. With a road multiplier of 3, a computer unit
// still attacks with 2 left but not with 1, while the player is asked and may go ahead with less.
bool too_tired_to_attack(const Step& step)
{
    const int left = moves_left(step.unit);
    if (left >= cosmic.road_multiplier)
        return false;
    if (step.viewers_own()) {
        number_slots[0] = left;
        number_slots[1] = cosmic.road_multiplier;
        if (ask("FATIGUE", Picture::unit(step.unit)) != 0)
            return true;
    }
    return !is_human(step.owner) && left < cosmic.road_multiplier - 1;
}

StepVerdict attack(Step& step)
{
    if (too_tired_to_attack(step))
        return StepVerdict::Refused;
    game.moving_unit = wrap_i16(step.unit);
    // Done before the fight, since the unit may not survive `resolve_attack` and its record could
    // then no longer be touched.
    step.record().flags.clear(UnitFlag::Defensive);
    if (resolve_attack(step.unit, step.direction, AttackMode::Fight) == 0 || !step.mode.attack)
        return StepVerdict::Refused;
    // The unit fights from its own square, so the rules of arrival must look there. `attacked`
    // lets `can_land` tell this from a flight that ended on the square.
    step.to = step.from;
    step.attacked = true;
    return StepVerdict::Arrived;
}

void strike_empty_city(const Step& step)
{
    if (nuclear_attack(step.owner, step.to.x, step.to.y, true)) {
        nations[step.owner].incidents[step.holder] = 0;
        return;
    }
    // The call above may already have removed the unit, so this is asked before destroying it.
    if (step.unit.exists())
        destroy_unit(step.unit);
    map_display().redraw_map_tile(step.from.x, step.from.y);
}

} // namespace

StepVerdict check_zone_of_control(Step& step)
{
    // The rule needs zones on both squares, so a unit may step into a zone or out of one, but not
    // from one to another. An occupied destination is exempt, which leaves attacks and joining a
    // stack free, and so is coming ashore.
    const bool held_back = step.by_land() && !step.occupant.exists() && !step.from_ocean &&
                           !step.type.has(UnitAbility::IgnoresZonesOfControl) &&
                           zone_of_control_at(step.from.x, step.from.y, step.owner) &&
                           zone_of_control_at(step.to.x, step.to.y, step.owner);
    if (!held_back)
        return StepVerdict::GoOn;
    if (step.explained()) {
        sounds().play_sound(Sound::Negative);
        if (option_on(GameOption::Tutorial))
            tell("ZOC", Picture::notice(Notice::ZoneOfControl));
        reveal_zoc_blockers(step.to.x, step.to.y, step.owner);
    }
    return StepVerdict::Refused;
}

StepVerdict deliver_caravan(Step& step)
{
    if (!step.by_land() || step.type.role != UnitRole::Trade || !step.city.exists())
        return StepVerdict::GoOn;
    show_visit_to_human_city(step, short_pause);
    // A true result means that the caravan's business ends the step; otherwise it goes on into the
    // city like any other unit.
    return caravan_arrival(step.unit, step.city) ? StepVerdict::Refused : StepVerdict::GoOn;
}

StepVerdict send_in_diplomat(Step& step)
{
    if (!step.by_land() || step.type.role != UnitRole::Diplomacy || step.holder < 0 || step.holder == step.owner)
        return StepVerdict::GoOn;
    if (step.city.exists()) {
        show_visit_to_human_city(step, long_pause);
        // Whatever comes of the visit, the step ends here, and the diplomat does not enter the
        // city by this move.
        spy_menu(step.unit, step.city);
        return StepVerdict::Refused;
    }
    // When this returns false, the foreign unit may have changed sides or may still be there. If
    // it is still foreign, `meet_foreign_units` deals with it.
    if (step.occupant.exists() && sabotage_unit(step.unit, step.occupant, step.owner))
        return StepVerdict::Refused;
    step.look_ahead(); // a bribed unit is no obstacle any more
    return StepVerdict::GoOn;
}

StepVerdict call_at_allied_city(Step& step)
{
    // Aircraft with a limited range are left out; those with a range of 0 are served like land
    // units and ships.
    if ((step.by_air() && step.type.range != 0) || !step.into_foreign_city() || !allied(step.owner, step.holder))
        return StepVerdict::GoOn;

    Unit& unit = step.record();
    const bool has_workshop = (step.by_land() && city_has_improvement(step.city, ImprovementId::Barracks)) ||
                              (step.by_sea() && city_has_improvement(step.city, ImprovementId::Dockyard));
    // The division comes first and drops the remainder: 30 full hit points give 3, or 6 with the
    // right workshop. Below 10 nothing is repaired.
    const int repair = full_hit_points(step.unit) / 10 * (has_workshop ? 2 : 1);
    // Saturation stops at 0, so a repair of 6 on a damage of 2 leaves the unit whole.
    unit.damage = saturate_u8(unit.damage - repair);
    end_unit_moves(step.unit);
    unit.flags.clear(UnitFlag::Moved);
    if (is_human(step.owner)) {
        sounds().play_sound(Sound::Positive);
        set_string_slot(1, nation_plural(step.holder));
        set_string_slot(2, step.type.name);
        tell("ALLIEDREPAIR", Picture::alliance());
    }
    // The unit is repaired from outside: it stays on its square and never enters the ally's city.
    return StepVerdict::Refused;
}

StepVerdict ask_to_board(Step& step)
{
    if (!step.by_land() || !step.to_ocean)
        return StepVerdict::GoOn;
    // Boarding needs ships of the unit's own nation with room left in the stack. The flag tells
    // `go_aboard` to finish the job after the move.
    step.boarding = step.holder == step.owner && stack_total(step.occupant, StackSum::FreeRoom) > 0;
    return step.boarding ? StepVerdict::GoOn : StepVerdict::Refused;
}

// The order of the tests matters: whatever forbids or replaces a fight comes before `attack`, and
// the hidden unit is dealt with before anything that would tell the player about it.
StepVerdict meet_foreign_units(Step& step)
{
    if (!step.occupant.exists() || step.holder == step.owner)
        return StepVerdict::GoOn;
    if (step.by_land() && step.from_ocean && !step.type.has(UnitAbility::Amphibious))
        return refuse(step, "AMPHIB");
    if (step.type.has(UnitAbility::Invisible) && !step.to_ocean)
        return StepVerdict::Refused;
    if (stumbles_on_hidden_unit(step)) {
        // Bumping into the unit reveals it, so a second try is no longer stopped by this rule.
        if (step.mode.messages) {
            mark_unit_seen(step.occupant, step.owner);
            map_display().redraw_map_tile(step.to.x, step.to.y);
        }
        return StepVerdict::Refused;
    }
    if (step.type.role == UnitRole::Diplomacy) {
        step.record().orders = UnitOrder::None;
        // For a human nation the attempt counts as a step made; for a computer nation it fails and
        // costs the unit its orders.
        return is_human(step.owner) ? StepVerdict::Spent : StepVerdict::Refused;
    }
    if (step.type.attack == 0)
        return refuse_aloud(step, "NONCOMBAT");
    if (blocked_by_aircraft(step))
        return refuse(step, "FIGHTER");
    if (meets_protected_diplomat(step) && deal_with_diplomat(step))
        return StepVerdict::Refused;
    return attack(step);
}

int choose_landing_party(Step& step)
{
    step.record().orders = UnitOrder::None;
    bool anyone_aboard = false;
    for (const int passenger : stack_of(step.unit)) {
        Unit& record = units[passenger];
        // A sentry with another ship's number in `goto_x` belongs to that ship, though it shares
        // the square. A number below 0 names no ship, so such a unit may land from this one.
        const bool on_another_ship =
            record.orders == UnitOrder::Sentry && record.goto_x >= 0 && record.goto_x != step.unit;
        if (unit_types[record.type].domain != Domain::Land || on_another_ship)
            continue;
        // Noted before the moves are checked, so that the message below appears when there are
        // passengers but all are too tired, and not when there are none.
        anyone_aboard = true;
        if (moves_left(passenger) < cosmic.road_multiplier)
            continue;
        // The question is put once, for the first passenger fit to land. Answer 0 keeps everyone
        // aboard, and without messages that passenger goes unasked.
        if (step.mode.messages && ask("LANDFALL", Picture::unit(step.unit)) == 0)
            return none;
        record.orders = UnitOrder::None;
        return passenger;
    }
    if (anyone_aboard && step.mode.messages)
        tell("NOLANDFALL", Picture::unit(step.unit));
    return none;
}

StepVerdict approach_empty_city(Step& step)
{
    if (!step.into_foreign_city())
        return StepVerdict::GoOn;
    if (step.by_sea() || (step.by_air() && step.type.range != 0)) {
        // Ships and aircraft with a limited range cannot take a city, so only a nuclear weapon has
        // any business here, and it strikes only when the mode allows attacks.
        if (!step.type.is_nuclear())
            return refuse_aloud(step, "OCCUPY");
        if (step.mode.attack)
            strike_empty_city(step);
        return StepVerdict::Refused;
    }
    if (!treaty(step.owner, step.holder).has_any(any_treaty))
        return StepVerdict::GoOn;
    // A treaty of any kind stops a computer nation outright. A human one is stopped only when the
    // step is explained to the player and the check reports an objection.
    const bool stopped = !is_human(step.owner) ||
                         (step.explained() && check_treaty_partner_objection(step.owner, step.holder, any_treaty));
    return stopped ? StepVerdict::Refused : StepVerdict::GoOn;
}

} // namespace qor
