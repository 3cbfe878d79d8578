// The contest between the things that a city could build. A lower score is better. Private to ai/production/.
#pragma once

#include "ai/production/city_situation.h"
#include "model/cities/production_item.h"

#include <algorithm>

namespace qor {

/// Wide enough for every product on the way; only a finished score is capped.
using Score = std::int64_t;

inline constexpr int unwanted = 999;

constexpr int finished(Score score)
{
    return static_cast<int>(std::clamp<Score>(score, INT16_MIN, INT16_MAX));
}

struct Candidate {
    int item = no_item;
    int score = unwanted;

    /// The first of equal scores stays.
    bool yield_to(Candidate challenger)
    {
        if (challenger.score >= score)
            return false;
        *this = challenger;
        return true;
    }
};

struct Ranking {
    Candidate overall;
    Candidate domestic; ///< improvements, wonders, diplomats and caravans
    Candidate military; ///< all other units, settlers included

    void offer_domestic(Candidate candidate)
    {
        overall.yield_to(candidate);
        domestic.yield_to(candidate);
    }
};

/// When a domestic item is at its best. Out of season it scores double.
enum class Season { Peace, War, Always };

struct Rating {
    Score score = unwanted;
    Season season = Season::Peace;
};

inline bool is_in_season(const CitySituation& s, Season season)
{
    return season == Season::Always || (season == Season::War) == s.war_footing;
}

/// Puts a domestic rating on the scale of the military scores. Builders and scholars come off better.
inline Score weighted(const CitySituation& s, Rating rating)
{
    const int divisor = s.civility + 3;
    return (is_in_season(s, rating.season) ? 10 : 20) * rating.score * 3 / (divisor != 0 ? divisor : 1);
}

/// The same, except that a hopeless rating stays hopeless.
inline Score weighted_if_wanted(const CitySituation& s, Rating rating)
{
    return rating.score < 400 ? weighted(s, rating) : 16383;
}

/// A city with barracks leans toward troops, the more so the fewer other cities have them.
inline Score with_barracks_bias(const CitySituation& s, Score score)
{
    return s.has(ImprovementId::Barracks) ? score + score / (s.others.barracks / 2 + 3) : score;
}

void rank_improvements(const CitySituation& s, Ranking& best);
void rank_wonders(const CitySituation& s, Ranking& best);
void rank_diplomats_and_caravans(const CitySituation& s, Ranking& best);
void rank_military_units(const CitySituation& s, Ranking& best);

} // namespace qor
