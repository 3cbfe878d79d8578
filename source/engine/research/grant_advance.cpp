// Everything that follows when a nation acquires an advance.
#include "base/numbers.h"
#include "engine/outside/outside.h"
#include "engine/research/advance_news.h"
#include "engine/research/research.h"
#include "model/cities/city_queries.h"
#include "model/map/world_map.h"
#include "model/nations/advances.h"
#include "model/nations/meeting_state.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/support/bits.h"

#include <bitset>

namespace qor {
namespace {

/// True when no nation knew it before.
bool record_advance(int nation, int advance, int source)
{
    Nation& record = nations[nation];
    // The repeatable advance is just counted, up to the limit of a byte. It sets no knowledge bit
    // and does not count as a first discovery, so `honour_first_discovery` is not reached for it.
    if (advance == AdvanceId::Future) {
        record.future_advances = saturate_u8(record.future_advances + 1);
        return false;
    }
    // This must be read before `known_by` is updated below, or the nation itself would count as an
    // earlier knower.
    const bool first_discovery = !known_by_anyone(advance);
    const BitPlace bit = bit_index_and_mask(advance);
    // The nation's own bits and `known_by` hold the same fact from two sides and must change
    // together.
    record.advances[bit.index] |= bit.mask;
    record.advance_source[advance] = wrap_u8(source);
    game.known_by[advance].set(nation);
    return first_discovery;
}

// A boast is considered just when the viewer gets no announcement, so the same discovery is not
// reported twice.
void spread_the_news(int nation, int advance, int source, bool first_discovery)
{
    if (viewer_hears_of_advance(nation, source))
        announce_acquired_advance(nation, advance, source);
    else if (!is_human(nation) && first_discovery)
        boast_of_discovery(nation, advance);

    if (nation == viewing_nation && source != source_research) {
        // A meeting in progress holds back the encyclopedia page, but not the offer of a new
        // government.
        if (option_on(GameOption::PediaForAdvances) && !meeting.greeted)
            screens().open_pedia(PediaKind::Advance, advance);
        offer_government_change(nation, advance);
    }
}

bool ends_barracks(int advance)
{
    // If the rule set lacks `ArmouredWarfare`, its first prerequisite stands in, and so on down
    // the chain until an advance exists. The step limit ends the walk should the prerequisites
    // form a circle. A chain that runs out leaves a negative number, which matches no row.
    int second = AdvanceId::ArmouredWarfare;
    for (int steps = 0; second >= 0 && !advances[second].exists && steps < advance_slots; ++steps)
        second = advances[second].prereq1;
    return advance == AdvanceId::BlackPowder || advance == second;
}

void sell_barracks(int nation, int advance)
{
    int sold = 0;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation && city_has_improvement(city, ImprovementId::Barracks)) {
            set_city_improvement(city, ImprovementId::Barracks, false);
            ++sold;
        }
    }
    if (sold == 0)
        return;

    // Each barracks brings its full building cost. With a cost of 4 and 10 rows, three of them
    // yield 3 * 4 * 10 = 120 gold.
    const int gold = sold * improvements[ImprovementId::Barracks].cost * cosmic.shield_box_rows;
    if (is_human(nation)) {
        set_string_slot(0, advances[advance].name);
        number_slots[0] = gold;
        Question popup("BARRACKS");
        if (!meeting.greeted) {
            popup.add_picture(Picture::advance(advance, PictureZoom::Double));
            popup.add_picture(Picture::improvement(ImprovementId::Barracks, PictureZoom::Double));
        }
        popup.ask();
    }
    // Computer nations get the gold as well, just without the popup. It has to be added before the
    // status is redrawn, or the old sum would be shown.
    nations[nation].treasury += gold;
    if (nation == viewing_nation)
        map_display().draw_nation_status(true);
}

void announce_expired_wonders(int advance)
{
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        const int city = game.wonder_city[wonder];
        // The city number must be checked before it is used as an index, because a wonder need not
        // stand in a valid city.
        if (wonder_expiry[wonder] != advance || !is_valid_city(city) || !is_human(cities[city].owner))
            continue;
        const int improvement = wonder_improvement(wonder);
        set_string_slot(0, advances[advance].name);
        set_string_slot(1, improvements[improvement].name);
        Question("ENDWONDER", Picture::advance(advance)).add_picture(Picture::improvement(improvement)).ask();
    }
}

void honour_first_discovery(int nation, int advance, int source)
{
    if (advance == AdvanceId::Reason) {
        nations[nation].flags.set(NationFlag::BonusAdvanceDue);
        // The viewer's own research announces it after the advance itself.
        if (nation != viewing_nation || source != source_research)
            announce_golden_age(nation);
    }
    game.first_discoverer[advance] = wrap_u8(nation);
    announce_expired_wonders(advance);
}

void share_through_wonder(int advance)
{
    const int owner = wonder_owner(WonderId::SharedAdvances);
    // A wonder without an owner ends here. So does the nested call that `grant_advance` makes for
    // the owner, who knows the advance by then; this is what stops the recursion.
    if (owner < first_nation || knows_advance(owner, advance))
        return;
    int knowers = 0;
    for (int nation = first_nation; nation < nation_slots; ++nation)
        knowers += knows_advance(nation, advance) ? 1 : 0;
    // The owner does not know the advance at this point, so both knowers are other nations. Slot 0
    // is not counted.
    if (knowers >= 2)
        grant_advance(owner, advance, source_library_wonder);
}

/// The type that replaces an obsolete one, or `none`.
int successor_type(int nation, const UnitType& type)
{
    // Defenders weaker than Musketeers give way as soon as the nation knows `BlackPowder`,
    // whatever their own `obsolete_by` says.
    const bool outgunned = type.role == UnitRole::Defend && type.defence < unit_types[UnitTypeId::Musketeers].defence &&
                           knows_advance(nation, AdvanceId::BlackPowder);
    const int advance = outgunned ? AdvanceId::BlackPowder : type.obsolete_by;
    if (advance < 0 || !knows_advance(nation, advance))
        return none;
    // The search runs from the last row back, so the latest fitting type in the table wins. The
    // capacity test keeps a carrier from turning into one that holds less.
    for (int row = unit_type_slots - 1; row >= 0; --row) {
        const UnitType& candidate = unit_types[row];
        if (candidate.prereq == advance && candidate.role == type.role && candidate.capacity >= type.capacity)
            return row;
    }
    return none;
}

void announce_upgrade(int old_type, int new_type)
{
    set_string_slot(0, unit_types[old_type].name);
    set_string_slot(1, unit_types[new_type].name);
    set_string_slot(2, improvements[wonder_improvement(WonderId::UnitUpgrades)].name);
    tell("UPGRADE", Picture::unit_type(new_type));
}

} // namespace

// Records the advance first, since the later steps ask who knows it. A negative number is ignored.
// The goal is compared before the number is folded into its row, so a numbered repeatable advance
// can match it.
void grant_advance(int nation, int advance, int source)
{
    if (advance < 0)
        return;
    Nation& record = nations[nation];
    if (record.research_goal == advance)
        record.research_goal = none;

    const int row = advance_row(advance);
    const bool first_discovery = record_advance(nation, row, source);
    // Advances given on turn 0 are recorded silently: they do not raise `advance_count`, and no
    // sale, upgrade or sharing follows.
    if (game.turn == 0)
        return;
    record.advance_count = saturate_u8(record.advance_count + 1);

    spread_the_news(nation, row, source, first_discovery);
    if (ends_barracks(row))
        sell_barracks(nation, row);
    if (first_discovery)
        honour_first_discovery(nation, row, source);
    upgrade_units(nation);
    // Comes last because it may run this whole method again for the wonder's owner.
    share_through_wonder(row);
}

// Each unit moves up one step per call. A human is told once per old type, however many units of
// it there are.
void upgrade_units(int nation)
{
    if (!nation_has_wonder(nation, WonderId::UnitUpgrades))
        return;
    std::bitset<unit_type_slots> announced;
    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        const int successor = unit.owner == nation ? successor_type(nation, unit_types[unit.type]) : none;
        if (successor == none)
            continue;
        if (is_human(nation) && !announced[unit.type]) {
            announced.set(unit.type);
            announce_upgrade(unit.type, successor);
        }
        // Both counts must be moved while `unit.type` still holds the old type. The new unit loses
        // its veteran status.
        --nations[nation].units_alive[unit.type];
        ++nations[nation].units_alive[successor];
        unit.type = wrap_u8(successor);
        unit.flags.clear(UnitFlag::Veteran);
        if (is_on_map(unit.x, unit.y))
            map_display().redraw_map_tile(unit.x, unit.y);
    }
}

} // namespace qor
