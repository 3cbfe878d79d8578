// The cost of an advance, and the work toward it.
#include "engine/research/research.h"

#include "base/numbers.h"
#include "engine/city/city_calc.h"
#include "engine/city/production_change.h"
#include "engine/outside/question.h"
#include "engine/research/advance_news.h"
#include "engine/research/research_choice.h"
#include "model/cities/city_queries.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int max_research_cost = 32000;
constexpr int neutral_tenths = 10;

/// Below this many advances research is cheaper; from it on, being ahead of the times costs extra.
constexpr int early_advances = 20;

/// A larger tree makes each advance cheaper, so that the whole of it takes about as long.
constexpr int standard_tree_size = 67;

int advances_counted(int nation)
{
    return nations[nation].advance_count + nations[nation].researched_count;
}

/// Trailing the strongest human nation makes research cheaper, and leading it or the calendar dearer.
int pace_adjustment(int count)
{
    const int leader_count = advances_counted(game.top_human_rank);
    int adjustment = 0;
    if (leader_count > count) {
        if (game.difficulty != Difficulty::Easiest)
            --adjustment;
        if (game.difficulty == Difficulty::Hardest && leader_count > count + 4 && game.turn > 150)
            --adjustment;
    } else {
        adjustment += (count - leader_count) / 3;
    }
    if (count >= early_advances)
        adjustment += clamp(count - game.turn / 8, 0, 6);
    return adjustment;
}

/// A scenario's own pace of research, unless it leaves that to the rules.
int research_tenths()
{
    return in_scenario() && scenario.research_factor != neutral_tenths ? scenario.research_factor
                                                                       : cosmic.research_factor;
}

int scale_to_world(int factor)
{
    if (game.advance_count > standard_tree_size)
        factor = factor * standard_tree_size / game.advance_count;
    if (game.game_flags.has(GameFlag::LargeMap))
        factor = factor * 5 / 4;
    if (game.game_flags.has(GameFlag::SmallMap))
        factor = factor * 4 / 5;
    return factor;
}

/// The choice of production walks through the nation's cities, and a city's turn may be waiting for its own.
void rechoose_production_from(int nation, const TrackedCity& interrupted)
{
    rechoose_nation_production(nation, any_body);
    if (game.turn != 0 && is_valid_city(interrupted) && cities[interrupted].owner == nation) {
        select_city(interrupted);
        recalc_city(false);
    }
}

} // namespace

int research_cost(int nation)
{
    const int known = advances_counted(nation);
    const int count = std::max(known, 1);
    const int level = clamp(game.difficulty, Difficulty::Easiest, Difficulty::Harder);

    int factor = is_human(nation) ? 2 * level + 6 : 14 - level;
    if (!in_scenario() || scenario.year_increment == 0)
        factor += pace_adjustment(count);
    factor = factor * research_tenths() / neutral_tenths;

    const int surcharge = (3 * factor) >> 2;
    factor += known < early_advances ? known * surcharge / early_advances : surcharge;
    factor = scale_to_world(factor);
    if (is_human(nation))
        factor = std::max(factor, 11 - count);

    const int cost = factor * count;
    return cost < 1 || cost > max_research_cost ? max_research_cost : cost;
}

void add_research(int nation, int points)
{
    if (points <= 0)
        return;
    Nation& record = nations[nation];
    record.research_progress = saturate_i16(record.research_progress + points);

    if (record.research_goal >= 0 && record.research_progress >= research_cost(nation)) {
        complete_research(nation, source_research);
        if (record.flags.has(NationFlag::BonusAdvanceDue)) {
            record.flags.clear(NationFlag::BonusAdvanceDue);
            complete_research(nation, source_research);
        }
    }

    if (record.research_progress != 0 && record.research_goal < 0) {
        if (is_human(nation) && option_on(GameOption::Tutorial) && record.advance_count <= 1)
            tell_tip("FIRSTQOR", Picture::advance(AdvanceId::Letters));
        choose_next_research(nation);
    }
}

int complete_research(int nation, int source)
{
    Nation& record = nations[nation];
    const TrackedCity interrupted(current_city);
    if (record.research_goal < 0)
        choose_next_research(nation);
    const int advance = record.research_goal;
    if (advance < 0)
        return none;

    record.research_progress = 0;
    record.research_goal = none;
    grant_advance(nation, advance, source);

    if (game.turn == 0 || !is_human(nation)) {
        rechoose_production_from(nation, interrupted);
    } else if (nation == viewing_nation) {
        announce_completed_research(nation, advance_row(advance));
        choose_next_research(nation);
        offer_government_change(nation, advance);
    }
    return advance;
}

} // namespace qor
