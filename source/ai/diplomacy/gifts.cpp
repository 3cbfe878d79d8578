// The gifts with which the human can buy goodwill: an advance, gold, a unit.
#include "ai/diplomacy/parley.h"
#include "ai/diplomacy/proposals.h"
#include "engine/research/research_choice.h"
#include "engine/units/unit_picking.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/text/labels.h"
#include "model/text/text_builders.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

using namespace diplomacy;

// The values are the answers of the GIFTMENU question, which `gift_menu` casts straight to this
// type, so their order must match the menu.
enum class Gift { Nothing, Advance, Gold, Unit };

void accept_gift(const Parley& parley, int goodwill)
{
    parley.please(goodwill);
    set_string_slot(1, nation_adjective(parley.computer));
    parley.say("ACCEPT", LeaderMood::Pleased);
}

/// Each gift buys more of the computer's time than the last.
void prolong_talks(const Parley& parley)
{
    // A negative charge gives exchanges back: 2 for the first gift of a meeting, 3 for the second.
    // The round itself is still charged 1 by the loop that opened the menu.
    parley.use_exchanges(-(meeting.gifts + 2));
    ++meeting.gifts;
}

void give_advance(const Parley& parley)
{
    // The finds are left in the shared `meeting` record, so the two fields are read only after
    // this call.
    negotiate_advance_exchange(parley.human, parley.computer, none, none, ExchangeMode::Favour, true);
    const int first = meeting.wanted_advance;
    const int second = meeting.second_wanted_advance;
    if (first == none) {
        set_string_slot(1, nation_plural(parley.human));
        parley.say("KNOWNO", LeaderMood::Angry);
        return;
    }
    set_advance_slot(1, first);
    set_advance_slot(2, second);
    const int answer = parley.put(second != none ? "TECHGIFT2" : "TECHGIFT");
    if (answer <= 0) {
        parley.say("WASTING", LeaderMood::Angry);
        return;
    }
    // With a single advance on offer, any positive answer means that one.
    const bool gives_first = answer == 1 || second == none;
    // Both choices are valued by the first advance: if it rates 10, giving it earns 40 and giving
    // the second earns 20. The rating is taken before the computer learns anything.
    const int goodwill = (gives_first ? 4 : 2) * rate_advance(parley.computer, first);
    parley.teach_computer(gives_first ? first : second);
    accept_gift(parley, goodwill);
    prolong_talks(parley);
}

void give_gold(const Parley& parley)
{
    Question question("MONEYGIFT");
    int previous = 0;
    for (int quarters = 1; quarters <= 4; ++quarters) {
        // Works in whole purses, rounded down. Seven purses give offers of 1, 3, 5 and 7; a single
        // purse gives 0 three times and then 1, and the test below drops the zeros and repeats.
        const int amount = gold_of(parley.human) / purse * quarters / 4 * purse;
        if (amount <= previous)
            continue;
        std::string text = label_text(Label::Offer) + ' ';
        append_gold(text, amount);
        question.add_option(text, amount);
        previous = amount;
    }
    // Each option carries its amount as its value, so the answer is the gold itself, and zero or
    // less counts as a refusal.
    const int gold = question.ask().option;
    if (gold <= 0) {
        parley.say("WASTING", LeaderMood::Angry);
        return;
    }
    pay_gold(parley.human, parley.computer, gold);
    accept_gift(parley, 3 * gold_goodwill(gold) / 2);
    prolong_talks(parley);
}

/// `none` when the human cancels, or has no garrison there.
int choose_garrison(const Parley& parley)
{
    Question question("MILITARYSOURCE");
    bool has_city = false;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != parley.human)
            continue;
        std::string name;
        append_city_name(name, city);
        question.add_option(name, city);
        has_city = true;
    }
    if (has_city) {
        const int city = question.with_cancel().ask().option;
        // A cancelled question gives no valid city and ends quietly, while a chosen city without
        // units falls through to the MILITARYNONE message.
        if (!is_valid_city(city))
            return none;
        if (first_unit_at(cities[city].x, cities[city].y) != none)
            return city;
    }
    parley.say("MILITARYNONE");
    return none;
}

bool would_take_troops(const Parley& parley)
{
    // All four conditions must hold. Equal numbers of advances are enough, but a human who is
    // behind is refused.
    return meeting_level() <= 4 && advances_of(parley.human) >= advances_of(parley.computer) &&
           !parley.computer_outranks() && !parley.computer_is_stronger();
}

void decline_troops(const Parley& parley)
{
    set_string_slot(1, nation_adjective(parley.computer));
    parley.say("MILITARYNO", LeaderMood::Angry);
}

/// Taking a strange weapon apart may teach the first advance that is missing on the way to it.
void study_weapon(const Parley& parley, int prerequisite)
{
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (knows_advance(parley.computer, advance) || !advance_requires(prerequisite, advance))
            continue;
        // Only the first missing advance gets a chance, as the search ends here whether or not the
        // draw succeeds. Advance 0 ends it without a lesson.
        if (advance > 0 && !odd_draw()) {
            parley.teach_computer(advance);
            set_string_slot(1, nation_adjective(parley.computer));
            parley.say("BREAKTHROUGH");
        }
        return;
    }
}

void deliver_unit(const Parley& parley, int unit, int destination)
{
    const UnitType& type = type_of(unit);
    // Tested before the hand-over, so a refused unit stays with the human.
    if (type.obsolete_by >= 0 && knows_advance(parley.computer, type.obsolete_by)) {
        decline_troops(parley);
        return;
    }
    hand_over_unit(unit, destination, none);
    const bool familiar = knows_advance(parley.computer, type.prereq);
    // An unfamiliar weapon counts double: a unit that costs 40 earns 120 goodwill, or 60 when the
    // computer already knows its prerequisite.
    accept_gift(parley, familiar ? 3 * type.cost / 2 : 3 * type.cost);
    if (!familiar && type.prereq >= 0)
        study_weapon(parley, type.prereq);
}

/// False when nothing was offered after all.
bool give_unit(const Parley& parley)
{
    const int source = choose_garrison(parley);
    if (source == none)
        return false;
    const City& city = cities[source];
    const int destination = nearest_city(city.x, city.y, parley.computer);
    if (destination == none || !would_take_troops(parley)) {
        decline_troops(parley);
        // A refusal by the computer still counts as an offer, so `gift_menu` gives no exchange
        // back. Only a cancelled choice or a missing garrison returns false.
        return true;
    }
    std::string caption = label_text(Label::UnitsIn) + ' ';
    append_city_name(caption, source);
    const int unit = pick_unit_from_stack(first_unit_at(city.x, city.y), caption, true);
    if (unit != none)
        deliver_unit(parley, unit, destination);
    return unit != none;
}

} // namespace

// When nothing was offered, one exchange is returned to balance the one that the meeting loop
// charges for the round. A gift of gold or an advance that is broken off gets no such refund.
void gift_menu(int human, int computer)
{
    const Parley parley{human, computer};
    const auto gift = static_cast<Gift>(parley.put("GIFTMENU"));
    if (gift == Gift::Advance)
        give_advance(parley);
    else if (gift == Gift::Gold)
        give_gold(parley);
    else if (gift != Gift::Unit || !give_unit(parley))
        parley.use_exchanges(-1);
}

} // namespace qor
