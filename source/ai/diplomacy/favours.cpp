// The favours that the human can ask: an exchange of advances, a war on a third nation, an exchange of maps.
#include "ai/diplomacy/parley.h"
#include "ai/diplomacy/proposals.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

using namespace diplomacy;

// The reply to the favour menu is cast straight to this type, so the order must match the menu's
// options.
enum class Favour { Nothing, Advances, War, Maps };

/// `none` when the human thinks better of it.
int choose_victim(const Parley& parley)
{
    Question question("MUSTATTACK");
    for (const int other : NationsBesides(parley.human, parley.computer))
        question.add_option(nation_plural(other), other);
    const int victim = question.ask().option;
    // A reply outside the range of nations counts as second thoughts.
    return victim >= first_nation && victim < nation_slots ? victim : none;
}

int discount_for_ally(const Parley& parley, int victim, int price)
{
    // The discounts compound, each taken from what the last one left: 1200 falls to 900, then 675,
    // then 450 when all three apply.
    if (count_wars(parley.computer) == 0)
        price -= price / 4;
    if (treaty(victim, parley.human).has(TreatyFlag::FirstStrike))
        price -= price / 4;
    return parley.computer_outranks() ? price - price / 3 : price;
}

int price_of_war(const Parley& parley, int victim)
{
    const int human = parley.human;
    const int computer = parley.computer;
    // The wider type leaves room for the product below before it is clamped.
    const std::int64_t greed = gold_of(computer) / 100 + parley.betrayals() - reputation_of(victim);
    // With 1200 gold, 2 betrayals and a victim's reputation of 4, greed is 10; a victim of
    // strength 200 then costs 10 * 100 / 50 = 20 purses. Negative greed still costs 2.
    int price = static_cast<int>(std::clamp<std::int64_t>(greed * (strength_of(victim) / 2) / 50, 2, 500)) * purse;
    if (!treaty(computer, victim).has_any(any_treaty))
        price -= price / 3;
    if (gold_of(computer) < gold_of(human))
        price += price / 3;
    if (allied(computer, victim))
        price = clamp(std::min(price, 7000) * 3, 500, 25000);
    if (is_great_power(victim))
        price /= 2;
    // A human who is not fighting the victim pays a third more.
    if (!at_war(human, victim))
        price += price / 3;
    if (allied(computer, human))
        price = discount_for_ally(parley, victim, price);
    // Each of the two tests inside can halve the price, so it may fall to a quarter.
    if (treaty(victim, human).has(TreatyFlag::NuclearThreat)) {
        if (!treaty(human, victim).has(TreatyFlag::NuclearThreat))
            price /= 2;
        if (rank_of(human) < rank_of(victim))
            price /= 2;
    }
    // Rounds down to full hundreds and charges at least one purse: 1730 becomes 17 purses.
    return clamp(price / 100, 1, 500) * purse;
}

bool is_for_hire(const Parley& parley, int victim)
{
    const int human = parley.human;
    const int computer = parley.computer;
    int reluctance = parley.betrayals() - trait_of(computer, Trait::Aggression) + (parley.grievance() ? 2 : 0);
    // Each true comparison adds one, so hiring is harder when the human is not at war with the
    // victim, or when the human outranks the victim or the computer.
    reluctance += !at_war(human, victim) + (rank_of(victim) < rank_of(human)) + (rank_of(computer) < rank_of(human));
    if (allied(computer, human))
        reluctance /= 2;
    // A reluctance of 6 is still acceptable; for an ally, halving brings 13 down to that. Beyond
    // it the computer fights only if it bears no grievance and is not the victim's ally, and the
    // human is already at war with a victim of at least equal rank.
    return reluctance <= 6 || (!allied(computer, victim) && !parley.grievance() && at_war(human, victim) &&
                               rank_of(victim) >= rank_of(human));
}

/// A rich nation would rather be paid in advances. True when the human pays.
bool collect_fee(const Parley& parley, int price)
{
    const int gold = gold_of(parley.computer);
    number_slots[0] = price;
    // Payment in advances needs two wanted ones and a computer with at least 1000 gold that is
    // richer than the human. Refusing it ends the deal, with no second offer in gold.
    if (gold >= 1000 && gold > gold_of(parley.human) && meeting.wanted_advance != none &&
        meeting.second_wanted_advance != none) {
        set_advance_slot(2, meeting.wanted_advance);
        set_advance_slot(3, meeting.second_wanted_advance);
        if (parley.put("CYBERCOP") == 0)
            return false;
        parley.teach_computer(meeting.wanted_advance);
        // Tested again because the call just above may have changed the shared meeting state.
        if (meeting.second_wanted_advance != none)
            parley.teach_computer(meeting.second_wanted_advance);
        return true;
    }
    if (parley.put("MERCENARY") == 0)
        return false;
    // The human may agree to a price beyond the treasury; the deal then fails before any gold
    // moves.
    if (gold_of(parley.human) < price) {
        parley.say("UNFORTUNATE", LeaderMood::Neutral);
        return false;
    }
    pay_gold(parley.human, parley.computer, price);
    return true;
}

/// A victim that trusted the human may learn who paid for the war.
void risk_discovery(const Parley& parley, int victim)
{
    const int human = parley.human;
    // A victim not at peace with the human learns nothing, and an odd draw keeps the secret as
    // well.
    if (!at_peace(human, victim) || odd_draw())
        return;
    adjust_attitude(victim, human, 25);
    set_string_slot(1, nation_adjective(victim));
    // An ally merely ends the alliance, while any other victim goes to war and gains a grievance,
    // on which decide_war always says yes.
    if (allied(human, victim)) {
        parley.say("MERCBETRAYALLY", LeaderMood::Angry);
        cancel_alliance(human, victim);
    } else {
        parley.say("MERCBETRAY", LeaderMood::Angry);
        set_treaty_flags(human, victim, TreatyFlag::War);
        treaty(victim, human).set(TreatyFlag::Grievance);
    }
}

void start_hired_war(const Parley& parley, int victim)
{
    set_treaty_flags(parley.computer, victim, {TreatyFlag::War, TreatyFlag::NewContact, TreatyFlag::Contact});
    treaty(parley.computer, victim).set(war_marks);
    parley.word().set(TreatyFlag::Hired);
    set_string_slot(1, nation_plural(parley.computer));
    set_string_slot(2, nation_plural(victim));
    parley.say("MERCDECLARE", war_icon());
    // Comes last, so the hired war has been declared before the victim can react to it.
    risk_discovery(parley, victim);
}

void ask_for_war(const Parley& parley, int victim)
{
    set_string_slot(1, nation_plural(victim));
    // The first obstacle found gives the answer. The price is worked out only when none is left,
    // and the war starts only once the fee is collected.
    if (!in_contact(parley.computer, victim))
        parley.say("NOCONTACT", LeaderMood::Neutral);
    else if (at_war(parley.computer, victim))
        parley.say("ATWAR", LeaderMood::Neutral);
    else if (!is_for_hire(parley, victim))
        parley.say("HELLNOWEWONTGO", LeaderMood::Neutral);
    else if (allied(parley.computer, victim))
        parley.say("ETERNALALLIES", LeaderMood::Angry);
    else if (collect_fee(parley, price_of_war(parley, victim)))
        start_hired_war(parley, victim);
}

bool will_share_maps(const Parley& parley)
{
    const bool famous_explorer =
        nation_has_wonder(parley.human, WonderId::Embassies) || nation_has_wonder(parley.human, WonderId::FastShips);
    // A higher attitude is a worse one. An ally or a famous explorer may stand at up to 25, others
    // at no more than 0, and both nations must know Cartography in any case.
    return meeting.attitude <= (parley.are_allied() || famous_explorer ? 25 : 0) &&
           knows_advance(parley.human, AdvanceId::Cartography) &&
           knows_advance(parley.computer, AdvanceId::Cartography);
}

void share_tiles(int human, int computer)
{
    for (const auto [x, y] : all_squares()) {
        // What the computer has seen goes to the human: a new square takes over the computer's
        // memory whole, a known one gains only remembered features that still stand there. In the
        // other direction only the seen mark is passed on.
        if (tile_seen_by(x, y, computer)) {
            TileFlags& ours = tile_memory_at(x, y, human);
            const TileFlags theirs = tile_memory_at(x, y, computer);
            // An old chart must not spoil what the human knows better.
            ours = tile_seen_by(x, y, human) ? ours | (theirs & tile_improvements(x, y)) : theirs;
            set_tile_seen(x, y, human, true);
        } else if (tile_seen_by(x, y, human)) {
            set_tile_seen(x, y, computer, true);
        }
    }
}

void share_units_and_cities(int human, int computer)
{
    const NationSet both = NationSet::only(human) | NationSet::only(computer);
    for (int unit = 0; unit < game.unit_count; ++unit) {
        // A unit that belongs to either nation or is seen by either becomes visible to both. The
        // owner is left out of the set of viewers.
        if (both.has(units[unit].owner) || units[unit].seen_by.has_any(both))
            units[unit].seen_by |= both.without(units[unit].owner);
    }
    for (int city = 0; city < game.city_count; ++city) {
        City& record = cities[city];
        if (record.owner == computer || record.known_by.has(computer))
            reveal_city(city, human);
        if (record.owner == human || record.known_by.has(human))
            record.known_by.set(computer);
    }
}

void ask_for_maps(const Parley& parley)
{
    if (!will_share_maps(parley)) {
        set_string_slot(1, nation_adjective(parley.human));
        parley.say("MAPNO", LeaderMood::Neutral);
        return;
    }
    parley.say("MAPYES", LeaderMood::Pleased);
    // Maps cost two exchanges, and only when they are granted.
    parley.use_exchanges(2);
    share_tiles(parley.human, parley.computer);
    share_units_and_cities(parley.human, parley.computer);
    map_display().redraw_all_map_views(viewing_nation, true);
}

/// True when the menu is to be offered again.
bool ask_favour(const Parley& parley)
{
    switch (static_cast<Favour>(parley.put("FAVORMENU"))) {
    case Favour::Advances:
        // The menu returns only after a successful exchange that leaves room for more: with 3
        // allowed, it does after 1 used but not after 2.
        if (negotiate_advance_exchange(parley.human, parley.computer, none, none, ExchangeMode::Favour, false) == 0 ||
            parley.exchanges_used() + 1 >= parley.exchanges_allowed())
            return false;
        parley.use_exchanges(1);
        return true;
    case Favour::War: {
        const int victim = choose_victim(parley);
        if (victim != none)
            ask_for_war(parley, victim);
        // Backing out of the choice of victim brings the menu back; naming one closes it, whether
        // or not a war follows.
        return victim == none;
    }
    case Favour::Maps: ask_for_maps(parley); return false;
    // Leaving the menu without a favour takes one exchange off the count.
    default: parley.use_exchanges(-1); return false;
    }
}

} // namespace

void favor_menu(int human, int computer)
{
    // Each round builds its parley anew from the two nations, so nothing but the shared state
    // carries over.
    while (ask_favour({human, computer})) {
    }
}

} // namespace qor
