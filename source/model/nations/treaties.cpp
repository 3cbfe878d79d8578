/*
 * Treaty changes go through a setter and a clearer that first widen the given flags by what they
 * imply and then write both nations' words, and the setter calls the clearer to remove what
 * contradicts the new state. Attitudes, by contrast, run one way and are kept within 0..100, with
 * a running copy for the meeting in progress. The remaining functions only read this state to
 * judge friendliness, patience, or what a nation may learn.
 */
#include "model/nations/treaties.h"

#include "base/numbers.h"
#include "model/nations/meeting_state.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_ids.h"

#include <algorithm>

namespace qor {
namespace {

constexpr TreatyFlags hostilities{TreatyFlag::War, TreatyFlag::Aggressor, TreatyFlag::Fought,
                                  TreatyFlag::TreatyCancelled, TreatyFlag::WarIntent};

// Level 4 covers attitudes 39 to 61, so friendly means 38 or less and hostile 62 or more.
constexpr int neutral_level = 4;

} // namespace

void set_treaty_flags(int nation, int other, TreatyFlags flags)
{
    if (flags.has(TreatyFlag::Alliance))
        flags.set(TreatyFlag::Peace);
    if (flags.has_any(any_treaty))
        clear_treaty_flags(nation, other, hostilities);
    // War removes every treaty before the new flags are written, and both sides then refuse talks.
    if (flags.has(TreatyFlag::War)) {
        clear_treaty_flags(nation, other, any_treaty);
        flags.set(TreatyFlag::RefusesTalks);
    }
    treaty(nation, other).set(flags);
    treaty(other, nation).set(flags);
}

void clear_treaty_flags(int nation, int other, TreatyFlags flags)
{
    // Ending peace ends an alliance too, but ending an alliance alone leaves the peace.
    if (flags.has(TreatyFlag::Peace))
        flags.set(TreatyFlag::Alliance);
    // This must precede the test for War: clearing Contact adds War, which in turn adds the marks
    // of aggression.
    if (flags.has(TreatyFlag::Contact))
        flags.set(TreatyFlag::War);
    if (flags.has(TreatyFlag::War))
        flags.set({TreatyFlag::Aggressor, TreatyFlag::FirstStrike});
    treaty(nation, other).clear(flags);
    treaty(other, nation).clear(flags);
}

int get_attitude(int nation, int toward)
{
    return nations[nation].attitude[toward];
}

int set_attitude(int nation, int toward, int value)
{
    // Clamping comes before the narrowing to a byte: 95 + 10 is stored as 100 and 3 - 8 as 0,
    // where a bare -5 would wrap to a high value.
    return nations[nation].attitude[toward] = wrap_u8(clamp(value, 0, 100));
}

int adjust_attitude(int nation, int toward, int delta)
{
    // The meeting's copy takes the whole change without clamping, and only for the computer's view
    // of the human, not the reverse.
    if (nation == meeting.computer && toward == meeting.human)
        meeting.attitude += delta;
    return set_attitude(nation, toward, get_attitude(nation, toward) + delta);
}

int attitude_level(int attitude)
{
    // The level is the number of starts not above the attitude: 10 gives 1, 11 gives 2, 61 gives 4
    // and 100 gives 8. A negative attitude, possible in a meeting, gives 0.
    constexpr std::array level_starts{0, 11, 26, 39, 62, 75, 90, 100};
    return static_cast<int>(std::upper_bound(level_starts.begin(), level_starts.end(), attitude) -
                            level_starts.begin());
}

int attitude_level_toward(int nation, int toward)
{
    return attitude_level(get_attitude(nation, toward));
}

bool is_friendly(int nation, int toward)
{
    return attitude_level_toward(nation, toward) < neutral_level;
}

bool is_hostile(int nation, int toward)
{
    return attitude_level_toward(nation, toward) > neutral_level;
}

bool wants_war(int nation, int other)
{
    if (at_war(nation, other))
        return true;
    // Without a war, it takes contact, no peace or alliance, and an attitude of 50 or more, which
    // can still be in the neutral level.
    return !allied(nation, other) && in_contact(nation, other) && !at_peace(nation, other) &&
           get_attitude(nation, other) >= 50;
}

int effective_reputation(int nation, int judge)
{
    return nations[nation].reputation - nations[judge].breach_credit[nation];
}

int patience_limit(int human, int computer)
{
    int limit = 2;
    if (at_war(computer, human))
        return limit;
    // The meeting's attitude is used, not the stored one, so the result is meaningful only for the
    // pair now meeting. An attitude of 10, the wonder, peace and an alliance together give 2 + 1 +
    // 1 + 1 + 2 = 7; an attitude of 70 with none of these gives 1.
    if (meeting.attitude < 25)
        ++limit;
    if (meeting.attitude > 60)
        --limit;
    if (nation_has_wonder(human, WonderId::Reputation))
        ++limit;
    if (at_peace(computer, human))
        ++limit;
    if (allied(computer, human))
        limit += 2;
    return limit;
}

bool has_intelligence_on(int nation, int other)
{
    return treaty(nation, other).has(TreatyFlag::Embassy) || has_embassy_wonder(nation);
}

bool news_is_visible(int nation, int other)
{
    const auto involves_or_reports = [](int party) {
        return party == viewing_nation || treaty(viewing_nation, party).has(TreatyFlag::Embassy);
    };
    return involves_or_reports(nation) || involves_or_reports(other) || game.reveal_all != 0 ||
           nation_has_wonder(viewing_nation, WonderId::Peacekeeping) ||
           nation_has_wonder(viewing_nation, WonderId::Embassies);
}

} // namespace qor
