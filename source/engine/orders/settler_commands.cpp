// The player's commands for settlers: founding and joining cities, and work on the land.
#include "base/scoped_value.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_lifecycle.h"
#include "engine/city/city_turn.h"
#include "engine/orders/command_support.h"
#include "engine/orders/commands.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "engine/units/unit_lifecycle.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/records/tracked_index.h"
#include "model/units/terrain_work.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Handed to the dialog as the limit on what the player may type.
constexpr int longest_city_name = 15;
constexpr int founding_picture = 76; ///< a resource number

bool is_settler(int unit)
{
    return type_of(unit).role == UnitRole::Settle;
}

// The size is tested before it grows: with a limit of 8, a city of 7 becomes 8, and one of 8 is
// refused whatever it has built. A refusal leaves the settler alive.
void join_city(int unit, int city)
{
    if (cities[city].size >= cosmic.aqueduct_size) {
        number_slots[0] = cosmic.aqueduct_size;
        tell("ONLY10", Picture::city(city));
        return;
    }
    const Point square{cities[city].x, cities[city].y};
    ++cities[city].size;
    delete_unit(unit);
    screens().redraw_city_window_if_showing(city);
    map_display().redraw_map_area(square.x, square.y, 1, viewing_nation, true);
}

int adjacent_city(int x, int y)
{
    for (const NearSquare square : neighbours(x, y)) {
        if (const int city = city_at(square.x, square.y); city != none)
            return city;
    }
    return none;
}

/// A city is founded on trial, for the name it would get, and taken away again. Nothing when the player cancels or no
/// more cities fit.
std::optional<std::string> ask_city_name(int x, int y, int owner)
{
    Nation& nation = nations[owner];
    const TileFlags built = tile_improvements(x, y);
    // A copy, taken before the trial city can alter the tally, and put back once that city is
    // gone.
    const UnitTypeTally in_production = nation.units_in_production;
    const int trial = create_city(x, y, owner);
    if (trial == none)
        return std::nullopt;
    auto name = dialogs().ask_text("NAMECITY", longest_city_name, cities[trial].name.str());
    delete_city(trial);

    std::uint8_t& names_used = tribes[nation.tribe].city_names_used;
    // Gives back the name that the trial city used up. Saturating holds a count of 0 at 0, where a
    // plain subtraction would wrap to 255.
    names_used = saturate_u8(names_used - 1);
    nation.units_in_production = in_production;
    set_tile_improvements(x, y, built & airbase_flags, true);
    // With a name in hand the caller goes on to found the real city, so only a cancelled dialog
    // needs the map put right here.
    if (!name)
        map_display().redraw_map_around(x, y);
    return name;
}

void celebrate_founding(int city)
{
    const int owner = cities[city].owner;
    std::string year;
    append_year(year, game.year);
    set_string_slot(0, cities[city].name);
    set_string_slot(1, year);
    sounds().play_sound(Sound::BuildCity);
    city_turn_picture("FOUNDED", founding_picture, true, owner);
    // The tip is for the nation's first city, which is already included in the count.
    if (option_on(GameOption::Tutorial) && nations[owner].city_count == 1)
        tell_tip("FIRSTPRODUCT");
    // Holds the flag at true while the city window is open and restores the old value on leaving
    // the function, so it has to outlive the calls below.
    const ScopedValue visiting(city_calc.city_stats_on, true);
    screens().begin_modal_city_window();
    screens().open_city_window(city);
    screens().end_modal_city_window();
}

// A text section and the picture shown with it. An empty `Objection` means that the work may go
// ahead.
struct Refusal {
    std::string_view key;
    Picture picture;
};
using Objection = std::optional<Refusal>;

/// Why a settler cannot do some work where it stands.
class WorkSite {
public:
    explicit WorkSite(int unit)
        : unit_(unit), settler_(units[unit]), built_(tile_improvements(settler_.x, settler_.y)),
          terrain_(terrain_rules[tile_terrain(settler_.x, settler_.y)]), ocean_(is_ocean(settler_.x, settler_.y))
    {
    }

    Objection objection_to(UnitOrder work) const
    {
        switch (work) {
        case UnitOrder::BuildAirbase: return against_airbase();
        case UnitOrder::BuildFortress: return against_fortress();
        case UnitOrder::BuildRoad: return against_road();
        case UnitOrder::Irrigate: return against_irrigation();
        case UnitOrder::Mine: return against_mine();
        case UnitOrder::Transform: return against_transformation();
        case UnitOrder::CleanPollution: return when(!built_.has(TileFlag::Pollution), "NOPOLLUTION");
        // Orders that are not terrain work are refused too, so a wrong argument cannot reach
        // `do_terrain_work` through here.
        default: return unfit();
        }
    }

private:
    Objection when(bool holds, std::string_view key) const
    {
        return holds ? Objection({key, Picture::unit(unit_)}) : std::nullopt;
    }

    Objection unfit() const { return when(true, "CANTIMPROVE"); }

    // Empty when the nation knows the advance. Callers that return it directly use it as their
    // last test.
    Objection without(int advance, std::string_view key) const
    {
        return knows_advance(settler_.owner, advance) ? std::nullopt : Objection({key, Picture::advance(advance)});
    }

    bool unfit_for_fort() const { return ocean_ || has_city(built_) || has_fortress(built_); }

    Objection against_airbase() const
    {
        // The missing advance is reported before the state of the square, so without it the player
        // hears of that even at sea.
        if (const Objection lacking = without(AdvanceId::Radio, "RADIO"))
            return lacking;
        return unfit_for_fort() ? unfit() : when(has_airbase(built_), "ALREADYAIR");
    }

    Objection against_fortress() const
    {
        if (const Objection lacking = without(AdvanceId::CivilWorks, "CONSTRUCTION"))
            return lacking;
        return unfit_for_fort() ? unfit() : std::nullopt;
    }

    Objection against_road() const
    {
        if (ocean_ || has_city(built_))
            return unfit();
        // A river asks for its advance whether a road or a railroad is to be built.
        if (has_river(settler_.x, settler_.y)) {
            if (const Objection lacking = without(AdvanceId::Bridges, "BRIDGEBUILDING"))
                return lacking;
        }
        // Tested before the plain road, because a square can carry both flags and would otherwise
        // be taken as ready for an upgrade.
        if (built_.has(TileFlag::Railroad))
            return when(true, "ALREADYROAD");
        // A second round of work on a road makes a railroad, which needs its own advance; bare
        // land needs nothing more.
        return built_.has(TileFlag::Road) ? without(AdvanceId::Railways, "RAILROADS") : std::nullopt;
    }

    Objection against_irrigation() const
    {
        // A result of 0 or more is accepted at once, so the tests for water and existing farmland
        // below apply only to negative results.
        if (terrain_.irrigation_result >= 0)
            return std::nullopt;
        if (terrain_.irrigation_result == WorkResult::Impossible || has_city(built_))
            return unfit();
        if (!has_irrigation_water(settler_.x, settler_.y))
            return when(true, "NOWATER");
        if (has_farmland(built_))
            return when(true, "ALREADYFARMLAND");
        // Irrigating a second time makes farmland and needs a further advance; the first time
        // needs only water.
        return built_.has(TileFlag::Irrigation) ? without(AdvanceId::ColdStorage, "FARMLAND") : std::nullopt;
    }

    Objection against_mine() const
    {
        if (terrain_.mining_result >= 0)
            return std::nullopt;
        if (terrain_.mining_result == WorkResult::Impossible || has_city(built_))
            return unfit();
        // Farmland is stored as the irrigation and mine flags together. Comparing the masked value
        // keeps farmland from passing for a mine, which testing the mine flag alone would not.
        return when((built_ & farmland_flags) == TileFlag::Mine, "ALREADYMINING");
    }

    Objection against_transformation() const
    {
        // The land is judged before the unit, so settlers on unsuitable ground are not told to
        // fetch engineers.
        if (ocean_ || terrain_.transform_result < 0)
            return unfit();
        if (settler_.type != UnitTypeId::Engineers)
            return Refusal{"ENGINEERS", Picture::unit_type(UnitTypeId::Engineers)};
        return std::nullopt;
    }

    int unit_;
    // Members are initialised in the order of declaration, and those below read the settler's
    // square, so this must stay ahead of them. It refers to the live record, so a `WorkSite`
    // should not outlast its unit.
    const Unit& settler_;
    TileFlags built_;
    const TerrainRule& terrain_;
    bool ocean_;
};

} // namespace

void order_build_city()
{
    // Tracked because the name dialog and the trial city come between the checks and the founding.
    const TrackedUnit unit(begin_command());
    if (!unit.exists())
        return;
    const int x = units[unit].x;
    const int y = units[unit].y;
    if (!is_settler(unit))
        return tell("ONLYSETTLERS", Picture::unit_type(UnitTypeId::Settlers));
    if (is_ocean(x, y))
        return tell("CITYATSEA", Picture::unit(unit));
    // In a city the same command adds the settler to it. This has to come before the search for
    // neighbours, which skips the square itself.
    if (const int city = city_at(x, y); city != none)
        return join_city(unit, city);
    if (const int neighbour = adjacent_city(x, y); neighbour != none)
        return tell("ADJACENTCITY", Picture::city(neighbour));

    auto name = ask_city_name(x, y, units[unit].owner);
    if (!name || !unit.exists())
        return;
    found_city(unit, none, *name);
    // The city is looked up on the map, and the celebration is left out if none stands there.
    if (const int city = city_at(x, y); city != none)
        celebrate_founding(city);
}

void order_terrain_work(UnitOrder work)
{
    const int unit = begin_command();
    if (unit == none)
        return;
    if (!is_settler(unit))
        return tell("ONLYSETTLERS", Picture::improvement(ImprovementId::Nothing));
    // Asked before `give_order`, so refused work never becomes a network request.
    if (const Objection refusal = WorkSite(unit).objection_to(work))
        return tell(refusal->key, refusal->picture);
    give_order(unit, work, [&] {
        map_display().redraw_map_tile(units[unit].x, units[unit].y);
        do_terrain_work(unit, work);
    });
}

// Other units are passed over without a message. Activating the unit at the cursor clears the flag
// again.
void order_automate()
{
    if (const int unit = begin_command(); unit != none && is_settler(unit))
        units[unit].flags.set(UnitFlag::Automated);
}

} // namespace qor
