/*
 * Carries out what the two sides of a meeting do to each other: popups, the teaching of advances,
 * payments, handing over units and declaring war. Popups go through `put`, which names the speaker
 * and then asks, so callers fill the other string and number slots beforehand. Teaching changes
 * both the receiving nation and the shared `meeting`, so that later steps do not bargain over an
 * advance already known.
 */
#include "ai/diplomacy/parley.h"

#include "engine/conquest/capture.h"
#include "engine/research/research.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/units/stacks.h"

namespace qor::diplomacy {

void Parley::teach_computer(int advance) const
{
    // The grant must come first, since the next call looks at what each side knows by then.
    grant_advance(computer, advance, human);
    forget_known_advances();
}

void Parley::teach_human(int advance) const
{
    grant_advance(human, advance, computer);
    forget_known_advances();
}

void Parley::forget_known_advances() const
{
    // The advance is taken by reference, so that `none` lands in the meeting's own field.
    const auto forget_if_known = [](int& advance, int receiver) {
        if (knows_advance(receiver, advance))
            advance = none;
    };
    forget_if_known(meeting.wanted_advance, computer);
    forget_if_known(meeting.second_wanted_advance, computer);
    forget_if_known(meeting.offered_advance, human);
}

int Parley::put(std::string_view key, Picture picture) const
{
    format_addressee(human, computer);
    return ask(key, picture);
}

int Parley::put(std::string_view key, LeaderMood mood, Picture picture) const
{
    screens().set_king_mood(mood);
    return put(key, picture);
}

void Parley::declare_war_in_anger() const
{
    say(variant_key("PROVOKE", random_range(0, 2)), LeaderMood::Angry, war_icon());
    set_treaty_flags(computer, human, TreatyFlag::War);
    note_contact(human, computer);
}

std::string variant_key(std::string_view key, int variant)
{
    return std::string(key) + std::to_string(variant);
}

void set_advance_slot(int slot, int advance)
{
    // A negative number blanks the slot, so a name left from an earlier popup cannot show.
    if (advance >= 0)
        set_string_slot(slot, advances[advance].name);
    else
        set_string_slot(slot, "");
}

void set_city_slot(int slot, int city)
{
    std::string name;
    if (is_valid_city(city))
        append_city_name(name, city);
    set_string_slot(slot, name);
}

bool has_female_leader(int nation)
{
    return nations[nation].flags.has(NationFlag::FemaleLeader);
}

void announce(std::string_view key, int nation, int other, Picture picture)
{
    set_string_slot(0, nation_plural(nation));
    set_string_slot(1, nation_plural(other));
    tell(key, picture);
}

void pay_gold(int payer, int receiver, int gold)
{
    nations[payer].treasury = std::max(0, gold_of(payer) - gold);
    nations[receiver].treasury += gold;
    // Refreshed after both treasuries have changed, so the window can show the new sums.
    map_display().refresh_status_window(true);
}

void send_unit_to_city(int unit, int city)
{
    move_unit_to(unit, cities[city].x, cities[city].y);
    clear_unit_seen(unit);
    // Orders given at the old square are dropped with the move.
    units[unit].orders = UnitOrder::None;
}

void hand_over_unit(int unit, int city, int home)
{
    // Both squares are noted before the first move, which changes the unit's position; the old one
    // is still needed for redrawing at the end.
    const Point from{units[unit].x, units[unit].y};
    const Point to{cities[city].x, cities[city].y};
    // The owner changes while the unit is off the map, so it does not stand among its former
    // nation's units under a new flag.
    move_unit_to_point(unit, off_map);
    transfer_unit(unit, cities[city].owner);
    units[unit].home_city = wrap_u8(home);
    send_unit_to_city(unit, city);
    for (const Point square : {from, to}) {
        map_display().redraw_map_tile(square.x, square.y);
        screens().refresh_city_after_unit_move(none, square.x, square.y);
    }
}

} // namespace qor::diplomacy
