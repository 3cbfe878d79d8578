// Bargaining over advances: what each side wants, and whether the computer will swap, sell or give.
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/parley.h"
#include "ai/diplomacy/proposals.h"
#include "engine/conquest/capture.h"
#include "engine/research/research_choice.h"
#include "model/cities/production_item.h"
#include "model/nations/advances.h"
#include "model/text/labels.h"

namespace qor {
namespace {

using namespace diplomacy;

bool is_plea(ExchangeMode mode)
{
    return mode == ExchangeMode::FirstPlea || mode == ExchangeMode::LaterPlea;
}

/// An advance that the computer would take even from a great power that it dislikes.
bool is_decisive_in_war(int advance)
{
    constexpr std::array weapons{UnitTypeId::Musketeers, UnitTypeId::Riflemen, UnitTypeId::Hussars,
                                 UnitTypeId::Tanks,      UnitTypeId::FieldGun, UnitTypeId::SiegeGun};
    const auto needs_it = [&](int type) { return unit_types[type].prereq == advance; };
    // The test for none matters when nothing is wanted: a listed unit type without a prerequisite
    // would otherwise compare equal to it.
    return advance == AdvanceId::IrregularWarfare ||
           (advance != none && std::any_of(weapons.begin(), weapons.end(), needs_it));
}

/// One round of bargaining. The steps that return an `int` give the result of `negotiate_advance_exchange`.
class Exchange : Parley {
public:
    // Constructing a round is what fills in the wanted and offered advances of the shared
    // `meeting`, so it has an effect even if `bargain` is never called. They are cleared first,
    // because the survey replaces them only when it finds a candidate.
    Exchange(Parley parley, Point square, ExchangeMode mode) : Parley(parley), square_(square), mode_(mode)
    {
        meeting.wanted_advance = meeting.second_wanted_advance = meeting.offered_advance = none;
        for (int advance = 0; advance < advance_slots; ++advance) {
            // An advance is left out only if both its prerequisites are Never.
            if (advances[advance].prereq1 != AdvanceId::Never || advances[advance].prereq2 != AdvanceId::Never)
                survey(advance);
        }
    }

    // The tests run in order and the first that applies settles the round. Although const, it
    // changes the shared `meeting` and the nations. A result of 0 means that nothing more follows
    // from this round.
    int bargain() const
    {
        const bool allies = word().has(TreatyFlag::Alliance);
        const int peace_bonus = word().has(TreatyFlag::Peace) ? 1 : 0;
        set_string_slot(1, nation_adjective(computer));
        if (!allies && is_too_hostile())
            return refuse_in_anger();
        if (wonder_block_ != none && game.difficulty >= Difficulty::Harder)
            return guard_wonder();
        if (known_by_human_ < known_by_computer_) {
            if (mode_ == ExchangeMode::Opening)
                return 0;
            if (!allies && meeting_level() > 4 + peace_bonus)
                return sell_or_refuse("NOEXCHANGEMEDIUM");
        }
        // The limit runs from 2 to 4. Late in the game and at peace it is 2 + 1 = 3, so a great
        // power at level 4 is turned away unless the computer wants something decisive in war.
        const int worst_level_for_leader = (game.turn > late_game_turn ? 2 : 3) + peace_bonus;
        if (is_great_power(human) && !allies && meeting_level() > worst_level_for_leader &&
            !is_decisive_in_war(meeting.wanted_advance))
            return sell_or_refuse("NOEXCHANGENOW");
        if (allies && meeting.wanted_advance == none && meeting.offered_advance != none && pities_ally())
            return make_gift();
        if (meeting.wanted_advance == none || meeting.offered_advance == none)
            return sell_or_refuse("NOEXCHANGENOW");
        // A plea ends here, so it can bring a gift or a sale but never a swap.
        if (is_plea(mode_) || !receive_emissary(human, computer, square_.x, square_.y))
            return 0;
        return propose_swap();
    }

private:
    void survey(int advance)
    {
        const bool human_knows = knows_advance(human, advance);
        const bool computer_knows = knows_advance(computer, advance);
        known_by_human_ += human_knows;
        known_by_computer_ += computer_knows;
        if (human_knows && first_known_ == none)
            first_known_ = advance;
        if (computer_knows && !human_knows)
            consider_offering(advance);
        else if (human_knows && !computer_knows)
            consider_wanting(advance);
    }

    void consider_offering(int advance)
    {
        // Ratings start at 0, so a negative one never qualifies, and a tie goes to the later
        // advance.
        if (const int rating = rate_advance(human, advance); rating >= offered_rating_) {
            meeting.offered_advance = advance;
            offered_rating_ = rating;
        }
        for (int wonder = 0; wonder < wonder_count; ++wonder) {
            if (improvements[wonder_improvement(wonder)].prereq == advance && is_racing_for(wonder))
                wonder_block_ = wonder;
        }
    }

    // Keeps the two best ratings in one pass. Ratings of 5, 8 and 6 in turn leave 8 as wanted and
    // 6 as second: the 8 pushes the 5 down, then the 6 replaces it.
    void consider_wanting(int advance)
    {
        const int rating = rate_advance(computer, advance);
        if (rating >= wanted_rating_) {
            meeting.second_wanted_advance = meeting.wanted_advance;
            second_rating_ = wanted_rating_;
            meeting.wanted_advance = advance;
            wanted_rating_ = rating;
        } else if (rating >= second_rating_) {
            meeting.second_wanted_advance = advance;
            second_rating_ = rating;
        }
    }

    // True if the wonder is unbuilt, the human leads in wonders of its group, and a city of the
    // computer is working on it now.
    bool is_racing_for(int wonder) const
    {
        const int group = wonder / wonders_per_group;
        return game.wonder_city[wonder] == wonder_not_built &&
               nations[computer].wonders_by_group[group] < nations[human].wonders_by_group[group] &&
               std::any_of(cities.begin(), cities.begin() + game.city_count, [&](const City& city) {
                   return city.owner == computer && city.production == wonder_item(wonder);
               });
    }

    bool is_too_hostile() const
    {
        return grievance() || treaty(human, computer).has(TreatyFlag::FirstStrike) || meeting.lost_cities > 0 ||
               has_fought(computer, human) || (meeting.will_demand && known_by_computer_ > 5) || meeting_level() > 5;
    }

    // Slot 1 held the computer's adjective since the start of `bargain`; this text needs the
    // human's.
    void refuse_politely(std::string_view key) const
    {
        set_string_slot(1, nation_adjective(human));
        say(key, LeaderMood::Neutral);
    }

    int refuse_in_anger() const
    {
        if (mode_ != ExchangeMode::Favour)
            return 0;
        if (random_range(0, 2) == 0)
            refuse_politely("NOEXCHANGEMEDIUM");
        else
            say("NOEXCHANGEMAD", LeaderMood::Angry);
        return 0;
    }

    int guard_wonder() const
    {
        if (mode_ == ExchangeMode::Favour) {
            set_string_slot(1, improvements[wonder_improvement(wonder_block_)].name);
            say("NOEXCHANGEWONDER");
        }
        return 0;
    }

    // The mode is returned once an offer has been put, even if the human declined it. An opening
    // round makes no sale, which lets the caller's loop take a nonzero result as a completed swap.
    int sell_or_refuse(std::string_view refusal) const
    {
        if (mode_ == ExchangeMode::Opening)
            return 0;
        if (offer_advance_for_sale(human, computer, mode_))
            return static_cast<int>(mode_);
        if (mode_ == ExchangeMode::Favour)
            refuse_politely(refusal);
        return 0;
    }

    bool pities_ally() const
    {
        // With a civility of 1 and 40 advances, generosity is 1 + 3 = 4, and the ally must know
        // fewer than 38. The share from advances stops growing at 60.
        const int generosity = trait_of(computer, Trait::Civility) + clamp(advances_of(computer) / 12, 0, 5);
        return advances_of(human) - generosity + 6 < advances_of(computer) &&
               (exchanges_used() < 2 || mode_ == ExchangeMode::FirstPlea);
    }

    int make_gift() const
    {
        set_advance_slot(1, meeting.offered_advance);
        say(is_plea(mode_) ? "EXCHANGEGIFT2" : "EXCHANGEGIFT", LeaderMood::Neutral);
        teach_human(meeting.offered_advance);
        if (is_plea(mode_))
            return 1;
        // Outside a plea the gift costs two exchanges, the number at which `pities_ally` stops
        // giving except on a first plea.
        use_exchanges(2);
        return 0;
    }

    int ask_for_swap() const
    {
        const int second = meeting.second_wanted_advance;
        format_addressee(human, computer);
        set_advance_slot(1, meeting.offered_advance);
        set_string_slot(2, nation_adjective(human));
        set_advance_slot(3, meeting.wanted_advance);
        // Without a second choice the slot falls back on the first advance the human knows. There
        // is one whenever a swap is proposed, since the wanted advance is itself known to the
        // human.
        set_advance_slot(4, second != none ? second : first_known_);
        const bool cordial = mode_ == ExchangeMode::Favour && !meeting.will_demand && meeting_level() <= 4;
        Question question(cordial ? "EXCHANGE1" : "EXCHANGE0");
        if (second != none)
            question.add_option(substitute_text(label_text(Label::OfferOtherAdvance)), offer_second);
        return question.ask().option;
    }

    bool takes_second_best() const
    {
        if (knows_advance(computer, meeting.second_wanted_advance) ||
            nation_has_wonder(computer, WonderId::Embassies) || is_great_power(human))
            return false;
        // The second rating never exceeds the first, so the first test holds only for a tie.
        return second_rating_ >= wanted_rating_ || (known_by_human_ >= known_by_computer_ && meeting_level() <= 4);
    }

    int propose_swap() const
    {
        const int answer = ask_for_swap();
        if (answer <= 0)
            return 0;
        const bool second = answer == offer_second;
        if (second && !takes_second_best()) {
            say("EXCHANGEPETTY", LeaderMood::Neutral);
            use_exchanges(1);
            return 0;
        }
        // Must be read before the lines below move the second choice up and clear it.
        const int given = second ? meeting.second_wanted_advance : meeting.wanted_advance;
        if (!second)
            meeting.wanted_advance = meeting.second_wanted_advance;
        meeting.second_wanted_advance = none;
        teach_computer(given);
        steal_advance(human, computer);
        forget_known_advances();
        // Giving the advance that was asked for counts double: a rating of 6 pleases by 12, but by
        // 6 as second choice.
        please(second ? second_rating_ : 2 * wanted_rating_);
        nations[human].flags.set(NationFlag::HasTradedAdvances);
        nations[computer].flags.set(NationFlag::HasTradedAdvances);
        // A pending demand can make `is_too_hostile` true, which would end the next round of an
        // opening.
        meeting.will_demand = false;
        return 1;
    }

    static constexpr int offer_second = 2;

    Point square_;
    ExchangeMode mode_;
    int known_by_human_ = 0;
    int known_by_computer_ = 0;
    int first_known_ = none;
    int wonder_block_ = none; ///< a wonder that the computer is building, and that one of its secrets leads to
    int offered_rating_ = 0;
    int wanted_rating_ = 0;
    int second_rating_ = 0;
};

// A rating of 10 gives 200; an attitude of 75 makes it 300; three nations knowing the advance
// halve it to 150; a buyer with 1000 gold pays tenfold, 1500. An ally five advances behind has
// that halved twice, to 375.
int sale_price(int human, int computer, int advance)
{
    int price = 20 * rate_advance(computer, advance);
    if (meeting.attitude > 50)
        price = price * meeting.attitude / 50;
    if (is_running_away(human))
        price *= 2;
    // The lower bound of 1 prevents a division by zero when a single nation knows the advance.
    price /= std::max(1, game.known_by[advance].count() - 1);
    price *= gold_of(human) <= 1500 ? 10 : 15;
    if (gold_of(human) > 3000)
        price = price * 3 / 2;
    if (allied(human, computer)) {
        const int lag = advances_of(computer) - advances_of(human);
        price = lag > 0 ? price / 2 : price - price / 4;
        if (lag > 4)
            price /= 2;
    }
    // A price outside the 16-bit range becomes the largest treasury, and any other is at least
    // 100.
    return price < 0 || price > INT16_MAX ? max_treasury : std::max(price, 100);
}

} // namespace

int negotiate_advance_exchange(int human, int computer, int x, int y, ExchangeMode mode, bool evaluate_only)
{
    // Each round is a fresh survey, because a swap changes what both sides know.
    const auto begin_round = [&] { return Exchange({human, computer}, {x, y}, mode); };
    const Exchange first_round = begin_round();
    // By now the survey has filled in `meeting`, which is all that an evaluation leaves behind.
    if (evaluate_only)
        return 0;
    const int result = first_round.bargain();
    // An envoy who came to trade goes on for as long as the human does.
    for (bool again = mode == ExchangeMode::Opening && result != 0; again;)
        again = begin_round().bargain() != 0;
    // Later rounds do not change the result, which is that of the first.
    return result;
}

// True means that the offer was put to the human, not that it was accepted. It relies on a survey
// having set the offered advance, and stays silent if there is none or the human cannot pay.
bool offer_advance_for_sale(int human, int computer, ExchangeMode mode)
{
    const int advance = meeting.offered_advance;
    if (advance == none)
        return false;
    const int price = sale_price(human, computer, advance);
    if (price > gold_of(human))
        return false;
    const Parley parley{human, computer};
    set_advance_slot(1, advance);
    number_slots[0] = price;
    if (parley.put(is_plea(mode) ? "SELLTECH2" : "SELLTECH") == comply) {
        nations[human].treasury -= price; // it goes to the seller's scholars, not to its treasury
        map_display().refresh_status_window(true);
        parley.teach_human(advance);
    }
    return true;
}

} // namespace qor
