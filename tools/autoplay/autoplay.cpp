#include "autoplay/autoplay.h"

#include "ai/computer_nations.h"
#include "ai/production/city_production.h"
#include "autoplay/handover.h"
#include "autoplay/new_game.h"
#include "autoplay/stand_in.h"
#include "base/random.h"
#include "base/scoped_value.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/files/loading.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
#include "harness/headless_rules.h"
#include "harness/invariants.h"
#include "model/files/saved_game.h"
#include "model/nations/advances.h"
#include "model/text/missing_text.h"
#include "model/text/section_index.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <set>

namespace qor::autoplay {
namespace {

using Clock = std::chrono::steady_clock;

// Relies on the steady clock, so a change of the system time cannot distort a measurement.
double milliseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Problems pile up in order, while the outcome is that of the latest call.
void fail(Report& report, std::string problem, Outcome outcome = Outcome::Failed)
{
    report.outcome = outcome;
    report.problems.push_back(std::move(problem));
}

void report_faults(Report& report, std::string_view step, int nation, const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults)
        fail(report, fmt::format("turn {}, after the {} of nation {}: {}", game.turn, step, nation, fault));
}

/// Checks a nation's tallies at the one moment when they must all be right.
class AuditedNations final : public ComputerNations {
public:
    // Keeps a reference, so the report must outlive this object.
    explicit AuditedNations(Report& report) : report_(report) {}

    void plan_nation_strategy(int nation) override
    {
        ComputerNations::plan_nation_strategy(nation);
        report_faults(report_, "planning", nation, check_tallies_after_planning(nation));
    }

private:
    Report& report_;
};

std::string_view reason_for(LoadResult refusal)
{
    switch (refusal) {
    case LoadResult::TooOld: return "its format is too old";
    case LoadResult::TooNew: return "its format is too new";
    case LoadResult::Damaged: return "it is damaged";
    default: return "it cannot be read, or is no saved game";
    }
}

void load_game(const Options& options, Report& report)
{
    if (const LoadResult result = read_game_file(options.load); result != LoadResult::Loaded) {
        fail(report, fmt::format("{}: {}", options.load, reason_for(result)), Outcome::FileRefused);
        return;
    }
    if (!events_loaded)
        read_events_script();
    // A human already in the saved game is kept. Otherwise the viewing nation becomes the human,
    // provided it is alive and not below first_nation.
    if (options.human && game.human_mask.empty() && viewing_nation >= first_nation && is_alive(viewing_nation))
        game.human_mask.set(viewing_nation);
    // A player saves in the middle of their turn; this program saves between turns.
    resume_nation = has_windows(window_layout) ? viewing_nation : 0;
}

void start_game(const Options& options, Report& report)
{
    index_text_file("GAME");
    load_city_prefs();
    // Both seeds must be set before set_up_new_game, whose rand() calls choose the world and the
    // nations.
    set_random_seed(options.seed);
    srand(options.seed);
    if (!options.load.empty())
        load_game(options, report);
    else if (!set_up_new_game(options))
        fail(report, "the human nation found no land");
    // Comes after both branches, so that it holds for a loaded game as well as a new one.
    game.options.clear(GameOption::Autosave);
}

void play_turns(const Options& options, Chronicle& chronicle, Report& report)
{
    double overhead_ms = 0;
    // Called by play_turn after a nation's moves. The time it takes is summed in overhead_ms, so
    // that checking and counting can be left out of the turn's time.
    const NationTurnObserver after_nation = [&](int nation) {
        const Clock::time_point start = Clock::now();
        chronicle.observe();
        if (options.check) {
            report_faults(report, "moves", nation, check_invariants());
            report_faults(report, "moves", nation, check_tallies_after_moves(nation));
        }
        // Stands outside the check above because faults found in planning and missing texts also
        // change the outcome, through their own calls of fail().
        if (report.outcome != Outcome::Played)
            stop_game_loop();
        overhead_ms += milliseconds_since(start);
    };

    // A game that has had its ending would never have another.
    const int turns = options.turns.value_or(game.game_flags.has(GameFlag::FinalReportsShown) ? 0 : INT16_MAX);
    game_running = true;
    // The limit counts turns played here, not the game's turn number: with --turns 20, a loaded
    // game gets at most 20 more. Play also ends when game_running is cleared, or before the turn
    // number could pass the 16-bit maximum.
    for (int played = 0; played < turns && game_running && game.turn < INT16_MAX; ++played) {
        overhead_ms = 0;
        const Clock::time_point start = Clock::now();
        play_turn(after_nation);
        // A turn of 50 ms with 20 ms spent in the observer counts as 30 ms.
        report.turn_ms_max = std::max(report.turn_ms_max, milliseconds_since(start) - overhead_ms);
    }
}

// Goes through the slots without asking whether the nation is alive, so a dead nation's advances
// can still give the maximum.
int most_advances_known()
{
    int most = 0;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        int known = 0;
        for (int advance = 0; advance < advance_slots; ++advance)
            known += knows_advance(nation, advance) ? 1 : 0;
        most = std::max(most, known);
    }
    return most;
}

int count_trade_routes()
{
    std::set<std::pair<int, int>> links;
    for (int city = 0; city < game.city_count; ++city) {
        for (int slot = 0; slot < cities[city].route_count; ++slot) {
            const int partner = cities[city].route_partner[slot];
            // The lower index goes first, so a route from city 3 to city 7 and one from 7 to 3
            // become the same pair (3, 7). Several routes between the same two cities also count
            // once.
            links.emplace(std::min(city, partner), std::max(city, partner));
        }
    }
    return static_cast<int>(links.size());
}

/// 64-bit FNV-1a.
std::uint64_t hash_of(const Bytes& bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    // The product is meant to overflow; unsigned arithmetic keeps its low 64 bits.
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

void describe_world(const Chronicle& chronicle, Report& report)
{
    report.turns = game.turn;
    report.year = game.year;
    report.nations = game.alive_mask.without(barbarians).count();
    report.cities = game.city_count;
    report.units = game.unit_count;
    report.best_advances = most_advances_known();
    // Any entry other than wonder_not_built counts, whether or not it names a city.
    for (const int city : game.wonder_city)
        report.wonders += city != wonder_not_built ? 1 : 0;
    report.trade_routes = count_trade_routes();
    report.cities_overseas = chronicle.cities_overseas();
    report.happenings = chronicle.happenings();
    report.state_hash = hash_of(encode_running_game(events_loaded));
}

} // namespace

Report play(const Options& options)
{
    const Clock::time_point start = Clock::now();
    Report report;
    // In place before start_rules(), so that a text found missing during start-up is reported too.
    // Without --check such texts are ignored.
    const MissingTextObserver missing_texts([&](const std::string& what) {
        if (options.check)
            fail(report, fmt::format("turn {}: missing text: {}", game.turn, what));
    });
    start_rules();
    StandIn player(options.seed);
    AuditedNations audited(report);
    ComputerPlayer& computer = options.check ? audited : computer_nations();
    // Points at `player` and at `audited` or the shared computer nations. Being declared after the
    // two local objects, it is destroyed before them.
    const ScopedValue plugged_in(outside, {.dialogs = &player, .message_loop = &player, .computer_player = &computer});
    start_game(options, report);
    // Such a report keeps its default figures, with zero turns and zero seconds.
    if (report.outcome != Outcome::Played)
        return report;

    // Must be created after start_game, because its constructor takes the present state as the
    // baseline against which changes are counted.
    Chronicle chronicle;
    play_turns(options, chronicle, report);
    if (!options.save.empty())
        look_at_home(viewing_nation);
    // A failed save changes the outcome, but the figures below are still filled in.
    if (!options.save.empty() && !write_game_file(options.save, false))
        fail(report, fmt::format("{}: the game could not be saved", options.save));
    describe_world(chronicle, report);
    report.seconds = milliseconds_since(start) / 1000;
    return report;
}

// Doubled braces are fmt's escape for single ones. Problems appear only as a count. The hash is a
// string of 16 hexadecimal digits, since many JSON readers hold numbers as doubles, which are
// exact only up to 2^53.
std::string to_json(const Report& r)
{
    return fmt::format(R"({{"turns": {}, "year": {}, "nations": {}, "cities": {}, "units": {}, "best_advances": {}, )"
                       R"("captures": {}, "wonders": {}, "launches": {}, "treaties": {}, "trade_routes": {}, )"
                       R"("government_changes": {}, "cities_overseas": {}, "problems": {}, )"
                       R"("seconds": {:.3f}, "turn_ms_max": {:.1f}, "state_hash": "{:016x}"}})",
                       r.turns, r.year, r.nations, r.cities, r.units, r.best_advances, r.happenings.captures, r.wonders,
                       r.happenings.launches, r.happenings.treaties, r.trade_routes, r.happenings.government_changes,
                       r.cities_overseas, r.problems.size(), r.seconds, r.turn_ms_max, r.state_hash);
}

} // namespace qor::autoplay
