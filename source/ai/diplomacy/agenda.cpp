// What a computer nation wants from the human: how much it fears it, what it dares to demand, whom it wants fought.
// The tribute is counted in points of military advantage until it is turned into gold; its sums keep 16 bits.
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/parley.h"
#include "engine/nation/government.h"
#include "engine/nation/spaceship.h"
#include "model/map/tiles.h"
#include "model/nations/spaceship_state.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

using namespace diplomacy;

// The threshold where tribute grows by half and the floor for a resentful nation; friendly
// meetings are capped one point below it, at 74.
constexpr int hostile_attitude = 75;
constexpr int most_purses = 20;

// Sums that may outgrow 16 bits go through here, so 40000 is stored as -25536. A total left
// negative is priced at zero by the clamp in price_tribute.
void set_tribute(int tribute)
{
    meeting.tribute = wrap_i16(tribute);
}

// Adds no fields to Parley. The steps are const because they write to the shared meeting record,
// which is also how each one hands its results to the next.
class Agenda : Parley {
public:
    explicit Agenda(Parley parley) : Parley(parley) {}

    // The order matters. take_stock and compare_forces reset what later steps adjust, tribute must
    // be weighed in points before price_tribute turns it into gold, and settle_demand records the
    // planned demand before other nations, the secret war and the script can alter it. The
    // attitude is bounded last because earlier steps add and subtract freely.
    void draw_up() const
    {
        take_stock();
        compare_forces();
        weigh_resentment();
        weigh_nuclear_weapons();
        weigh_attitude();
        respect_peace_wonders();
        price_tribute();
        settle_demand();
        weigh_other_nations();
        weigh_need_of_ally();
        consider_secret_war();
        follow_script();
        if (meeting.first_pass)
            get_round_senate();
        bound_attitude();
    }

private:
    bool bent_on_conquest() const
    {
        return game.rule_flags.has(RuleFlag::NoSpaceRace) && nations[computer].science_rate == 0;
    }

    void take_stock() const
    {
        const auto launched = [](int nation) { return is_human(nation) && spaceship_launched(nation); };
        meeting.space_alarm = should_build_spaceship(computer) ||
                              (game.difficulty >= Difficulty::Harder && NationsBesides().count(launched) > 0);
        meeting.outranked = computer_outranks();
        // Cleared here because respect_peace_wonders returns early, without touching it, when the
        // human has no such wonder.
        meeting.wonder_blocked = false;
        // Copied on the first pass only, so later evaluations of the same meeting still see the
        // value from its start.
        if (meeting.first_pass)
            meeting.last_contact = nations[human].last_contact[computer];
        meeting.runaway = is_running_away(human) && nations[computer].city_count > 1 && nukes_of(human) == 0;
        meeting.attitude = get_attitude(computer, human);
        meeting.lost_cities =
            static_cast<int>(std::count_if(cities.begin(), cities.begin() + game.city_count, [&](const City& city) {
                return city.owner == human && city.previous_owner == computer;
            }));
    }

    // Advantage on one body in points, negative when the human is ahead. It counts in full where
    // the human has cities, by half where only the computer has, and by a quarter where neither
    // does.
    int advantage_on(int body, bool wary) const
    {
        const Nation& ours = nations[computer];
        const int their_attack = nations[human].body_attack[body];
        // The human's attack is ignored if the computer has at most one city here and is not wary.
        // With attacks of 30 against 20 that gives 30 points; with two cities, or when wary, it
        // gives 10.
        if (nations[human].body_cities[body] > 0)
            return ours.body_attack[body] - (ours.body_cities[body] > 1 || wary ? their_attack : 0);
        if (ours.body_cities[body] > 0)
            return (ours.body_units[body] - their_attack) / 2;
        return (ours.body_attack[body] - their_attack) / 4;
    }

    void compare_forces() const
    {
        meeting.fear = meeting.tribute = 0;
        meeting.will_demand = false;
        meeting.mode = MeetingMode::Neutral;
        // Each war of the human brings this caution forward by 50 turns, so with two wars it
        // starts 100 turns before late_game_turn. It never applies while either side is the
        // strongest.
        const bool wary =
            game.turn > late_game_turn - 50 * count_wars(human) && !is_strongest(human) && !is_strongest(computer);
        for (int body = 1; body < map_body_count; ++body) {
            // A menaced body feeds fear alone: the continue keeps it from adding to the tribute or
            // prompting a demand.
            if (const int menace = menace_on(body, computer, human); menace > 0) {
                meeting.fear = wrap_i16(meeting.fear + menace);
                continue;
            }
            if (nations[human].body_units[body] > 0 && nations[computer].body_units[body] > 0)
                meeting.will_demand = true;
            set_tribute(meeting.tribute + advantage_on(body, wary));
        }
        // Scales the balance whichever way it leans: 8 points become 10, and -8 become -10.
        if (nation_has_wonder(computer, WonderId::Embassies))
            set_tribute(meeting.tribute + meeting.tribute / 4);
    }

    void weigh_resentment() const
    {
        const bool vengeful = grievance() && strength_of(human) < 3 * strength_of(computer);
        // A human with nuclear weapons is exempt, even where there is a grievance.
        if ((meeting.runaway || vengeful) && nukes_of(human) == 0) {
            meeting.tribute = std::max(meeting.tribute, 2 * rank_of(computer));
            // Tested before will_demand is set below, so the cap applies only when nothing earlier
            // prompted a demand. The strongest computer has place 1 and weaker ones a larger
            // divisor: against a human with 12 purses, place 3 caps the tribute at 4 points. The
            // lower bound of 1 keeps the divisor from reaching zero.
            if (!meeting.will_demand) {
                const int place = std::max(1, strongest_rank + 1 - rank_of(computer));
                meeting.tribute = std::min(meeting.tribute, gold_of(human) / purse / place);
            }
            meeting.will_demand = true;
            meeting.fear = 0;
            meeting.attitude = std::max(meeting.attitude, hostile_attitude);
        }
        if (meeting.space_alarm && meeting.outranked)
            meeting.will_demand = true;
    }

    void weigh_nuclear_weapons() const
    {
        if (nukes_of(computer) > 0) {
            word().set(TreatyFlag::NukesKnown);
            if (nukes_of(human) == 0) {
                meeting.will_demand = true;
                meeting.tribute = std::max(meeting.tribute, 100);
            }
        }
        // Without weapons of its own the computer's fear is replaced, not increased: reputation 10
        // gives 6, and 6 or less gives 4. If both sides are armed, the tribute is halved and
        // scaled by the ratio of arsenals, so 10 points with 3 weapons against 2 become 3 * 5 / 2
        // = 7.
        if (nukes_of(human) > 0 && !are_allied()) {
            if (nukes_of(computer) == 0)
                meeting.fear = std::max(4, reputation_of(human) / 2 + 1);
            else
                set_tribute(nukes_of(computer) * (meeting.tribute / 2) / nukes_of(human));
        }
    }

    // Fear is divided by 1 for a reputation up to 2, by 2 for 3 or 4, and by 3 for 5 or 6, so a
    // fear of 9 becomes 4 at reputation 3. A fear that reaches zero no longer blocks a demand.
    void weigh_attitude() const
    {
        // There is no point in appeasing someone who keeps no treaty.
        meeting.fear /= (reputation_of(human) - 1) / 2 + 1;
        if (are_allied())
            meeting.attitude -= 25;
        if (are_at_war())
            meeting.attitude += 25;
        // No betrayals gives -5, one changes nothing, and each further one adds 5.
        if (reputation_of(human) != 0)
            meeting.attitude += (betrayals() - 1) * 5;

        // The first matching band wins, so a low meeting level cuts the tribute even when the
        // attitude is hostile. Twelve points become 6, 8 or 18 in the three adjusting bands.
        if (meeting.attitude <= 25) {
            meeting.tribute /= 2;
            meeting.will_demand = false;
        } else if (meeting_level() <= 3) {
            meeting.tribute = 2 * meeting.tribute / 3;
        } else if (meeting.attitude >= hostile_attitude) {
            set_tribute(3 * meeting.tribute / 2);
            meeting.will_demand = true;
        }

        if (is_aggressor(computer, human) || bent_on_conquest())
            meeting.will_demand = true;
        // Comes after everything in this step that can raise a demand, so remaining fear overrides
        // them all.
        if (meeting.fear > 0) {
            meeting.will_demand = false;
            meeting.mode = MeetingMode::Friendly;
        }
    }

    void respect_peace_wonders() const
    {
        if (!has_peace_wonder(human))
            return;
        meeting.runaway = false;
        // Must be read before will_demand is cleared: it remembers that a demand was suppressed,
        // which would_rather_attack may later take as a motive.
        meeting.wonder_blocked = meeting.will_demand;
        meeting.will_demand = false;
        meeting.attitude -= 10;
        clear_treaty_flags(human, computer, TreatyFlag::TalksWanted);
    }

    // The distance is read only after the search has found a unit, so the order of the conditions
    // must stay.
    bool threatens_empty_city() const
    {
        return std::any_of(cities.begin(), cities.begin() + game.city_count, [&](const City& city) {
            return city.owner == human && units_owner_at(city.x, city.y) == none &&
                   nearest_unit(city.x, city.y, computer, none) != none && nearest_unit_distance <= 2;
        });
    }

    void price_tribute() const
    {
        // Reputation 2 doubles the points. At reputation 3, 7 points become 7 + 21 / 2 = 17.
        set_tribute(meeting.tribute + reputation_of(human) * meeting.tribute / 2);
        if (grievance())
            set_tribute(meeting.tribute * 2);
        else if (either_has(human, computer, TreatyFlag::TalksWanted))
            meeting.tribute /= 4;
        meeting.city_threat = threatens_empty_city();
        if (meeting.city_threat)
            set_tribute(meeting.tribute * 2);

        // From here on the tribute is gold in whole purses. At difficulty 3, 40 points give 160 /
        // 32 = 5 purses, while 7 points give 28 / 32 = 0, which settle_demand treats as nothing to
        // ask for.
        meeting.tribute = clamp((game.difficulty + 1) * meeting.tribute / 32, 0, most_purses) * purse;
        const int gold = gold_of(human);
        // Lowers the price to what the human can pay, but only if that is more than half of it.
        // Against a price of 5 purses, 3.5 purses of gold bring it down to 3, while 2.5 leave it
        // at 5.
        if (gold >= purse && gold < meeting.tribute && meeting.tribute < 2 * gold)
            meeting.tribute = gold / purse * purse;
    }

    void settle_demand() const
    {
        if (meeting.tribute == 0 || strength_of(human) > 3 * strength_of(computer))
            meeting.will_demand = false;
        // Bound by reference so that the stored counter restarts: ten incidents cancel the demand
        // for this evaluation, then counting begins again.
        if (auto& incidents = nations[computer].incidents[human]; incidents >= 10) {
            incidents = 0;
            meeting.will_demand = false;
        }
        if (meeting.will_demand)
            meeting.mode = MeetingMode::Demanding;
        else if (are_allied())
            meeting.mode = MeetingMode::Friendly;
        // Kept apart because the steps after this one may still change will_demand.
        meeting.planned_demand = meeting.will_demand;
    }

    void count_on_ally(int ally) const
    {
        if (rank_of(human) > rank_of(computer))
            --meeting.alliance_need;
        if (!is_running_away(human) || !in_contact(ally, human))
            return;
        // Each such ally takes 4 off the fear. An ally can prompt a demand only if the fear was
        // already gone when its turn came: a fear of 6 falls to 2, then 0, and only a third ally
        // gets that far.
        if (meeting.fear > 0)
            meeting.fear = clamp(meeting.fear - 4, 0, 99);
        else if (at_war(ally, human) && !has_peace_wonder(human))
            meeting.will_demand = true;
    }

    void reckon_with_enemy(int enemy) const
    {
        // An enemy above a quarter of the computer's strength adds one to the need, and one
        // stronger than the computer adds two in all.
        if (4 * strength_of(enemy) > strength_of(computer))
            ++meeting.alliance_need;
        if (strength_of(enemy) > strength_of(computer))
            ++meeting.alliance_need;
        // Each qualifying enemy overwrites the one before, so the last in the loop becomes the
        // target.
        if (in_contact(human, enemy) && !at_war(human, enemy))
            meeting.target = enemy;
        // The strongest and weakest enemies are picked only from wars in which there has been
        // fighting. On equal strength the earlier one stays.
        if (!at_war(computer, enemy) || !has_fought(computer, enemy))
            return;
        if (meeting.strongest_enemy == none || strength_of(enemy) > strength_of(meeting.strongest_enemy))
            meeting.strongest_enemy = enemy;
        if (meeting.weakest_enemy == none || strength_of(enemy) < strength_of(meeting.weakest_enemy))
            meeting.weakest_enemy = enemy;
    }

    void weigh_other_nations() const
    {
        // The need starts at zero or below for any nonnegative reputation. A grievance with
        // reputation 5 gives -2 - 2 = -4, which the enemies counted below must outweigh.
        meeting.alliance_need = (grievance() ? -2 : 0) - (bent_on_conquest() ? 1 : 0) - (reputation_of(human) - 1) / 2;
        meeting.target = meeting.strongest_enemy = meeting.weakest_enemy = none;
        for (const int other : NationsBesides(human, computer)) {
            if (allied(computer, other))
                count_on_ally(other);
            if (wants_war(computer, other))
                reckon_with_enemy(other);
        }
        if (NationsBesides(computer).count([&](int other) { return is_aggressor(computer, other); }) == 0)
            clear_treaty_flags(computer, human, TreatyFlag::Hired);
    }

    void weigh_need_of_ally() const
    {
        meeting.alliance_need -= trait_of(computer, Trait::Aggression) + (computer_is_stronger() ? 1 : 0);
        // The need must exceed 0, or 1 if the computer wants war with the human, before it gives
        // up its demand for the sake of an alliance.
        if (meeting.alliance_need <= (wants_war(computer, human) ? 1 : 0) || meeting.runaway ||
            word().has_any({TreatyFlag::Alliance, TreatyFlag::Aggressor}))
            return;
        meeting.will_demand = false;
        // The tribute is waived in alternating spans of 32 turns, shifted by the two nation
        // numbers. For nations 1 and 3, turn 20 gives 24 / 32 = 0 and keeps it; turn 30 gives 34 /
        // 32 = 1 and drops it.
        if ((game.turn + human + computer) / 32 % 2 != 0)
            meeting.tribute = 0;
    }

    bool would_rather_attack() const
    {
        // A nation already at war lets this pass until it has lost more than four cities to the
        // human.
        if ((are_at_war() && meeting.lost_cities <= 4) || are_allied())
            return false;
        const bool notorious = betrayals() > 6;
        const bool has_motive = meeting.will_demand || (meeting.space_alarm && game.difficulty > Difficulty::Normal) ||
                                (meeting.wonder_blocked && notorious && grievance());
        return has_motive && (human_is_stronger() || grievance() || notorious);
    }

    void consider_secret_war() const
    {
        // Between meetings the plan stands, so that the reports keep showing the friendly face that hides it.
        if (meeting.first_pass || betrayals() > 6)
            meeting.war_plan = would_rather_attack();
        if (!meeting.war_plan)
            return;
        // Cleared only after would_rather_attack has read it as a motive.
        meeting.will_demand = false;
        meeting.mode = MeetingMode::Friendly;
        meeting.attitude = std::min(meeting.attitude, 30);
    }

    /// The scripted scenario casts its powers by slot.
    void follow_script() const
    {
        if (!scenario_has(ScenarioFlag::ScriptedComputer))
            return;
        // Slot 6 can only gain a demand against 7, but against others its demand is overwritten
        // and survives for slot 3 alone. Slot 3 can only gain one.
        if (computer == 6 && human == 7)
            meeting.will_demand |= are_allied();
        else if (computer == 6)
            meeting.will_demand = human == 3;
        else if (computer == 3 && (human == 6 || human == 1))
            meeting.will_demand = true;
    }

    /// A senate allows no threats: either it goes, or they do.
    void get_round_senate() const
    {
        if (exchanges_used() >= exchanges_allowed() || !has_senate(computer) || !meeting.will_demand ||
            word().has_any({TreatyFlag::Alliance, TreatyFlag::Concedes}) || scenario_has(ScenarioFlag::TotalWar))
            return;
        // One and a half times the human's strength is enough to change government: 30 against 20
        // gives 60 >= 60.
        if (2 * strength_of(computer) >= 3 * strength_of(human) || meeting.runaway || grievance())
            choose_ai_government(computer, true);
        else
            meeting.will_demand = false;
    }

    // An attitude of zero or below can remain only while there is fear. Outside war the ceiling is
    // 99, and the wartime floor of 26 lies just above the band that weigh_attitude treats as calm.
    void bound_attitude() const
    {
        if (meeting.fear == 0)
            meeting.attitude = std::max(meeting.attitude, 1);
        if (!are_at_war())
            meeting.attitude = std::min(meeting.attitude, 99);
        if (are_allied() || meeting.mode == MeetingMode::Friendly)
            meeting.attitude = std::min(meeting.attitude, hostile_attitude - 1);
        if (are_at_war())
            meeting.attitude = std::max(meeting.attitude, 26);
    }
};

} // namespace

// The result is left in the shared meeting record. The call can also reset the incident counter,
// change treaty flags and, on the first pass, have the computer choose a new government.
void evaluate_diplomatic_agenda(int human, int computer)
{
    Agenda({human, computer}).draw_up();
}

} // namespace qor
