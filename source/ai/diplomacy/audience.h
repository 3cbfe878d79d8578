// One full meeting, as its stages pass it between them: the demands, the offers, the small talk and the player's menu.
#pragma once

#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/parley.h"

namespace qor::diplomacy {

/// A value of `MeetingState::result`.
inline constexpr int envoy_refused = -1;

/// A value of `MeetingState::tribute`: a demand has been made, and there will be no other.
inline constexpr int demands_over = 999;

struct Audience : Parley {
    Point square;
    bool asked = false; ///< the human called the meeting

    bool no_prior_contact = false;
    bool paid = false;      ///< a demand was met
    bool insist = false;    ///< an ally presses its demands
    bool cancelled = false; ///< the human broke a treaty on demand
    bool concedes = false;
    bool proposal_made = false;
    bool forced = false;    ///< a wonder or the senate forced a ceasefire on the human
    bool sweetened = false; ///< the computer paid for a treaty
    bool met = false;
    bool ended = false; ///< the talks were broken off, at no cost to the computer's patience

    /// The envoy calls only when the computer first has something to say, and the agenda is then drawn up afresh.
    bool envoy_received() const { return receive_emissary(human, computer, square.x, square.y); }
};

enum class Talks { GoOn, BreakOff };

/// A broken treaty, tribute or an advance.
void make_demands(Audience& audience);
/// An ally that got nothing may leave the alliance.
Talks review_alliance(Audience& audience);
void reconsider_demands(Audience& audience);
Talks carry_out_threat(Audience& audience);

/// An alliance, a ceasefire, peace.
Talks make_offers(Audience& audience);
/// After a refused envoy, a wonder or the senate may make peace over the human's head.
void impose_treaty(const Audience& audience);

void make_small_talk(const Audience& audience);

} // namespace qor::diplomacy
