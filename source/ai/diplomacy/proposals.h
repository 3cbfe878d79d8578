// What the human can put to a computer nation in a meeting, and the treaties that come of it. All of these go by the
// agenda in `meeting`.
#pragma once

namespace qor {

/// In the order of the menu's lines.
enum class Proposal {
    Farewell,
    Alliance,
    Peace,
    AskForHelp,
    DemandTribute,
    DemandWithdrawal,
    EndAlliance,
    Favour,
    Gift
};

Proposal diplomacy_menu(int human, int computer);

/// For the proposals from `Alliance` to `EndAlliance`. True when the meeting must end.
bool answer_proposal(int human, int computer, Proposal proposal);

void favor_menu(int human, int computer);
void gift_menu(int human, int computer);

/// Who raised the subject: the human, the computer as a meeting opens, or a plea to an ally (the first, or a later
/// one).
enum class ExchangeMode { Favour = 0, Opening = 1, LaterPlea = 2, FirstPlea = 3 };

/// Finds the advances that each side wants and, unless `evaluate_only`, bargains over them. Returns the mode's number
/// when an advance was offered for sale, 1 after an exchange or a gift in answer to a plea, and otherwise 0.
int negotiate_advance_exchange(int human, int computer, int x, int y, ExchangeMode mode, bool evaluate_only);

/// True when an offer was made, whether or not it was taken.
bool offer_advance_for_sale(int human, int computer, ExchangeMode mode);

void sign_alliance(int human, int computer);
void sign_peace_treaty(int human, int computer);
void sign_ceasefire(int human, int computer);

/// The points of attitude that a payment buys; each further coin buys less.
int gold_goodwill(int gold);

/// Tells a human with a senate that it has let a refusal of peace stand.
void warn_about_hawks(int human, int computer);

namespace diplomacy {

struct Parley;

/// The branches of `answer_proposal`, with the same result.
bool answer_alliance(const Parley& parley);
bool answer_peace(const Parley& parley);
bool answer_request(const Parley& parley, Proposal request);

} // namespace diplomacy
} // namespace qor
