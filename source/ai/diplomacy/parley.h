// The two sides of the table: the human, the computer nation, and what passes between them.
#pragma once

#include "ai/diplomacy/standing.h"
#include "engine/outside/outside.h"
#include "model/nations/meeting_state.h"
#include "model/nations/nation_texts.h"

#include <string>
#include <string_view>

namespace qor::diplomacy {

struct Parley {
    int human;
    int computer;

    /// The computer's word toward the human. It drops a treaty first when the computer means to betray it.
    TreatyFlags& word() const { return treaty(computer, human); }
    bool are_allied() const { return allied(human, computer); }
    bool are_at_peace() const { return at_peace(human, computer); }
    bool are_at_war() const { return at_war(human, computer); }
    bool have_truce_or_peace() const { return treaty(human, computer).has_any(any_treaty); }
    bool grievance() const { return word().has(TreatyFlag::Grievance); }

    /// The treaties that the computer blames the human for breaking.
    int betrayals() const { return effective_reputation(human, computer); }
    bool human_is_stronger() const { return strength_of(human) > strength_of(computer); }
    bool computer_is_stronger() const { return strength_of(computer) > strength_of(human); }
    bool computer_outranks() const { return rank_of(computer) > rank_of(human); }

    int exchanges_used() const { return nations[computer].patience; }
    int exchanges_allowed() const { return patience_limit(human, computer); }
    void set_exchanges_used(int count) const { nations[computer].patience = wrap_i8(clamp(count, INT8_MIN, INT8_MAX)); }
    void use_exchanges(int count) const { set_exchanges_used(exchanges_used() + count); }

    void annoy(int points) const { adjust_attitude(computer, human, points); }
    void please(int points) const { adjust_attitude(computer, human, -points); }

    /// Both also strike from the meeting's wishes whatever its receiver now knows.
    void teach_computer(int advance) const;
    void teach_human(int advance) const;
    void forget_known_advances() const;

    /// The popups of a meeting. String slot 0 names the speaker; the other slots are the caller's to fill.
    int put(std::string_view key, Picture picture = {}) const;
    int put(std::string_view key, LeaderMood mood, Picture picture = {}) const;
    void say(std::string_view key, Picture picture = {}) const { put(key, picture); }
    void say(std::string_view key, LeaderMood mood, Picture picture = {}) const { put(key, mood, picture); }

    /// The computer takes offence and declares war.
    void declare_war_in_anger() const;
};

/// The option that agrees to what the computer asks for, and the one that accepts what it offers.
inline constexpr int comply = 1;
inline constexpr int accept = 0;

inline int meeting_level()
{
    return attitude_level(meeting.attitude);
}

// clang-format off
inline Picture ceasefire_icon() { return Picture::notice(Notice::Ceasefire); }
inline Picture peace_icon()     { return Picture::notice(Notice::Peace); }
inline Picture war_icon()       { return Picture::notice(Notice::War); }
// clang-format on

/// The key of one of a section's variants, such as "TRIBUTE2".
std::string variant_key(std::string_view key, int variant);

void set_advance_slot(int slot, int advance);
void set_city_slot(int slot, int city);
bool has_female_leader(int nation);

/// News of two nations, whose plurals go into string slots 0 and 1.
void announce(std::string_view key, int nation, int other, Picture picture = {});

/// The payer's treasury stops at 0.
void pay_gold(int payer, int receiver, int gold);

/// The unit turns up in the city, out of everyone's sight.
void send_unit_to_city(int unit, int city);

/// The unit joins the city's owner. `home` is its new home city, or `none`.
void hand_over_unit(int unit, int city, int home);

} // namespace qor::diplomacy
