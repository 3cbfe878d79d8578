// The computer's answer when the human asks an ally for help, or demands tribute or the withdrawal of troops.
#include "ai/diplomacy/parley.h"
#include "ai/diplomacy/proposals.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/units/unit_queries.h"

namespace qor::diplomacy {
namespace {

/// The steps that return a `bool` say whether the meeting must end.
class Request : Parley {
public:
    // Whether this is a first plea is recorded now, because `answer` uses up exchanges before
    // `refuse_ally` needs to know.
    Request(Parley parley, Proposal kind) : Parley(parley), kind_(kind), first_plea_(exchanges_used() < 2) {}

    bool answer()
    {
        // A demand for withdrawal costs one exchange; a plea or a demand for tribute uses up all
        // that are left, whatever the answer.
        if (kind_ == Proposal::DemandWithdrawal)
            use_exchanges(1);
        else
            set_exchanges_used(exchanges_allowed());
        // A computer that already means war takes the request as its excuse, before any gold or
        // troops are considered.
        if (meeting.war_plan || word().has_any({TreatyFlag::WarIntent, TreatyFlag::TreatyCancelled}))
            return take_as_pretext();

        // Must run before the decision to withdraw, which reads the fear that this may change.
        const int gold = settle_on_gold();
        withdrew_ = agrees_to_withdraw() && withdraw_units() > 0;
        annoy(offence());
        if (withdrew_) {
            say("APOLOGIZE", LeaderMood::Neutral, peace_icon());
            if (kind_ == Proposal::DemandWithdrawal)
                return false;
        }
        // An offered advance counts only while there is fear; `settle_on_gold` sets fear to 1 when
        // it wants an ally to have the advance.
        const bool has_nothing = gold == 0 && (meeting.offered_advance == none || meeting.fear == 0);
        if (has_nothing || kind_ == Proposal::DemandWithdrawal)
            return word().has(TreatyFlag::Alliance) ? refuse_ally() : refuse();
        give(gold);
        return false;
    }

private:
    bool is_shielded() const { return has_peace_wonder(human) && betrayals() <= 6; }

    bool human_is_needy() const
    {
        return (advances_of(human) < advances_of(computer) && computer_outranks()) || rank_of(human) < 4;
    }

    bool take_as_pretext() const
    {
        // Cleared because the plan is being carried out now.
        meeting.war_plan = false;
        declare_war_in_anger();
        return true;
    }

    /// Also decides, through the meeting's fear and offered advance, whether an advance is to be had.
    int settle_on_gold() const
    {
        if (kind_ == Proposal::AskForHelp && computer_outranks())
            meeting.fear = rank_of(computer) - rank_of(human);
        // Fear sets the number of purses and the treasury limits it; `max` turns negative fear
        // into no gold.
        int gold = std::max(0, std::min(meeting.fear, gold_of(computer) / purse)) * purse;
        const int turns_since_talks = game.turn - meeting.last_contact;
        // Talks held less than half the interval ago leave nothing to give. Up to the full
        // interval the gold is halved, and halved again without peace: fear 4 then yields 4, 2 and
        // finally 1 purse.
        if (turns_since_talks < turns_between_meetings / 2) {
            gold = 0;
            meeting.offered_advance = none;
        }
        if (turns_since_talks < turns_between_meetings)
            gold /= 2;
        if (!word().has(TreatyFlag::Peace))
            gold /= 2;
        if (has_peace_wonder(computer))
            gold = 0;
        // An ally that lags far enough gets the advance in place of gold. At difficulty 2, a human
        // with 10 advances qualifies against 13 but not against 12.
        if (word().has(TreatyFlag::Alliance) && meeting.offered_advance != none &&
            advances_of(human) + game.difficulty < advances_of(computer) &&
            (human_is_stronger() || computer_outranks())) {
            gold = 0;
            meeting.fear = 1;
        }
        return gold;
    }

    bool agrees_to_withdraw() const
    {
        if (!word().has(TreatyFlag::Peace) || word().has(TreatyFlag::Alliance))
            return false;
        // Any one of these reasons is enough. The random term lets the Republic itself pass about
        // half the time, and the governments numbered above it every time.
        return (!meeting.planned_demand && meeting.attitude < 75) || meeting.fear != 0 || is_shielded() ||
               nations[computer].government >= Government::Republic + rand() % 2 ||
               word().has(TreatyFlag::RecentTreaty) || meeting.attitude <= 25;
    }

    int withdraw_units() const
    {
        int withdrawn = 0;
        for (int unit = 0; unit < game.unit_count; ++unit) {
            const int x = units[unit].x;
            const int y = units[unit].y;
            // The distance is left behind by the `nearest_city` call just before it, so it must be
            // tested before the search for a home overwrites it.
            if (units[unit].owner != computer || type_of(unit).role >= UnitRole::Diplomacy || !is_on_map(x, y) ||
                is_ocean(x, y) || nearest_city(x, y, human) == none || nearest_city_distance > 2)
                continue;
            // Without a city of its own the computer has nowhere to send any unit, so the search
            // stops.
            const int home = nearest_city(x, y, computer);
            if (home == none)
                break;
            send_unit_to_city(unit, home);
            // `x` and `y` still hold the square that the unit has left.
            map_display().redraw_map_tile(x, y);
            map_display().redraw_map_tile(cities[home].x, cities[home].y);
            ++withdrawn;
        }
        return withdrawn;
    }

    int offence() const
    {
        if (kind_ != Proposal::AskForHelp)
            return kind_ == Proposal::DemandWithdrawal ? 2 : 10;
        // A needy ally gives no offence by asking. Otherwise it costs 5 points when the computer
        // ranks higher and 10 when it does not.
        return human_is_needy() ? 0 : computer_outranks() ? 5 : 10;
    }

    bool refuse_ally() const
    {
        const ExchangeMode plea = first_plea_ ? ExchangeMode::FirstPlea : ExchangeMode::LaterPlea;
        // The plea may still be met by an exchange of advances; any result but 0 means that
        // something was offered or given, so no refusal follows.
        if (negotiate_advance_exchange(human, computer, none, none, plea, false) != 0)
            return false;
        // Need is tested before temper, so a needy ally gets sympathy even from an annoyed
        // computer.
        if (human_is_needy()) {
            say("SYMPATHY", LeaderMood::Neutral, Picture::alliance());
        } else if (meeting.planned_demand || meeting.attitude > 50 || meeting.runaway) {
            say("TAUNTALLY", LeaderMood::Angry, Picture::alliance());
            cancel_alliance(human, computer);
            return true;
        } else if (!withdrew_) {
            say("FEEBLEALLY", LeaderMood::Neutral, Picture::alliance());
        }
        return false;
    }

    bool refuse() const
    {
        if (withdrew_)
            return false;
        const bool unrestrained =
            meeting.fear == 0 && !is_shielded() && !word().has(TreatyFlag::RecentTreaty) && meeting.attitude > 25;
        // Hostility comes first, then a lack of restraint. A restrained computer still goes to war
        // one time in three, except over a demand for withdrawal.
        if ((meeting.planned_demand || meeting.attitude > 75) &&
            (unrestrained || (one_in(3) && kind_ != Proposal::DemandWithdrawal)))
            return take_as_pretext();
        say(kind_ == Proposal::DemandWithdrawal ? "NOVIOLATORS" : "FEEBLE", LeaderMood::Neutral);
        return false;
    }

    void give(int gold) const
    {
        // Gold is given when there is no advance to offer, or when the human is not behind in
        // advances; otherwise the advance is taught and any gold is kept.
        if (meeting.offered_advance == none || (gold > 0 && advances_of(human) >= advances_of(computer))) {
            number_slots[0] = gold;
            if (kind_ == Proposal::AskForHelp)
                say("GIVEMOREALLY", LeaderMood::Pleased, Picture::alliance());
            else
                say("GIVEMORE", LeaderMood::Pleased);
            pay_gold(computer, human, gold);
        } else {
            // The slot and popup come before the teaching, which sets the offered advance to
            // `none`.
            set_advance_slot(1, meeting.offered_advance);
            say("GIVEMOREQOR", LeaderMood::Pleased);
            teach_human(meeting.offered_advance);
        }
        if (word().has(TreatyFlag::Peace))
            return;
        // Outside peace, the gift also brings a ceasefire, marked as tribute if there was none
        // before.
        if (!meeting.had_ceasefire)
            set_treaty_flags(computer, human, TreatyFlag::Tribute);
        set_treaty_flags(computer, human, TreatyFlag::Ceasefire);
    }

    Proposal kind_;
    bool first_plea_;
    // Becomes true only if a unit has really moved; `refuse` then stays silent, since the apology
    // has been made.
    bool withdrew_ = false;
};

} // namespace

bool answer_request(const Parley& parley, Proposal request)
{
    return Request(parley, request).answer();
}

} // namespace qor::diplomacy
