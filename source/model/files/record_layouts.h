// How each record lies in a saved game. One description serves for reading and writing; see base/bytes.h.
#pragma once

#include "base/bytes.h"
#include "base/numbers.h"
#include "model/events/scenario_event.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {

/// Numbers that are `int` in memory and 16 bits wide in the file.
template <typename Archive>
void describe_shorts(Archive& archive, std::initializer_list<int*> numbers)
{
    // Each number is narrowed to 16 bits, passed through the archive and put back. A reader
    // replaces the narrowed value with the file's; a writer leaves it, so a number too wide for 16
    // bits is narrowed in memory as well as in the file.
    for (int* number : numbers) {
        std::int16_t stored = wrap_i16(*number);
        archive(stored);
        *number = stored;
    }
}

template <typename Archive>
void describe(Archive& archive, Point& point)
{
    describe_shorts(archive, {&point.x, &point.y});
}

template <typename Archive>
void describe(Archive& archive, Rect& rect)
{
    describe_shorts(archive, {&rect.left, &rect.top, &rect.right, &rect.bottom});
}

template <typename Archive>
void describe(Archive& archive, GameState& g)
{
    // The order of the arguments is the order in the file, and they fill 330 bytes. The pieces for
    // older files in saved_game.cpp address this record by byte offset, so a field added, moved or
    // widened here shifts what they point at.
    archive(g.rule_flags, g.options, g.turn_flags, g.game_flags, g.message_options, g.tips_shown, g.reserved_14);
    archive(g.turn, g.year, g.first_launch_turn, g.active_unit, g.moving_unit, g.reserved_26);
    archive(g.player_nation, g.saved_viewer, g.moving_nation, g.forced_viewer, g.reveal_all);
    archive(g.difficulty, g.barbarian_level, g.alive_mask, g.human_mask, g.ever_alive_mask, g.opponents);
    archive(g.warming_meter, g.warming_count, g.pollution_seen, g.polluted_tiles, g.peace_turns);
    archive(g.unit_count, g.city_count, g.advance_count, g.reserved_52);
    archive(g.first_discoverer, g.known_by, g.wonder_city, g.next_historians_turn);
    archive(g.top_human_rank, g.bottom_human_rank, g.power_rank, g.nation_by_rank);
}

template <typename Archive>
void describe(Archive& archive, AiGoal& goal)
{
    archive(goal.x, goal.y, goal.kind, goal.priority);
}

template <typename Archive>
void describe(Archive& archive, Nation& n)
{
    archive(n.flags, n.treasury, n.tribe, n.research_progress, n.research_goal, n.capital_x, n.last_city_turn);
    archive(n.advance_count, n.future_advances, n.researched_count, n.science_rate, n.tax_rate, n.government);
    archive(n.mood_roll, n.wonders_by_group, n.reserved_27, n.spy_pressure, n.reputation, n.patience);
    archive(n.treaty, n.attitude, n.breach_credit, n.incidents, n.advances, n.all_advances_mark);
    archive(n.military_count, n.city_count, n.ship_count, n.total_city_size, n.military_strength, n.attack_strength);
    archive(n.population_milestone, n.advance_source, n.units_alive, n.units_lost, n.units_in_production);
    archive(n.body_units, n.body_attack, n.body_cities, n.body_city_size, n.body_unit_marks, n.body_flags);
    archive(n.body_policy, n.best_city_production, n.government_score, n.last_contact);
    archive(n.leader_portrait, n.palace_pieces, n.reserved_1021, n.palace_progress);
    archive(n.spaceship_flags, n.reserved_1025, n.spaceship_arrival, n.spaceship_launch_year, n.spaceship_colonists);
    archive(n.spaceship_parts, n.ai_goals, n.ai_secondary_goals);
}

template <typename Archive>
void describe(Archive& archive, NationNames& names)
{
    archive(names.city_style, names.leader, names.plural, names.adjective, names.titles);
}

template <typename Archive>
void describe(Archive& archive, City& c)
{
    archive(c.x, c.y, c.flags, c.owner, c.size, c.previous_owner, c.captured_turn, c.known_by, c.size_seen);
    archive(c.reserved_21, c.specialist_slots, c.food_box, c.shield_box, c.base_trade, c.name, c.worked_tiles);
    archive(c.improvements, c.production, c.route_count, c.supplies, c.demands, c.route_commodity, c.route_partner);
    archive(c.science, c.tax, c.net_trade, c.food_total, c.shield_total, c.happy, c.unhappy);
}

template <typename Archive>
void describe(Archive& archive, Unit& u)
{
    // The last two link the units of a stack by index, so the units have to be stored in table
    // order and without gaps.
    archive(u.x, u.y, u.flags, u.type, u.owner, u.moves_spent, u.seen_by, u.damage, u.last_direction, u.ai_tag);
    archive(u.aux, u.stuck_count, u.orders, u.home_city, u.reserved_17, u.goto_x, u.goto_y);
    archive(u.prev_in_stack, u.next_in_stack);
}

template <typename Archive>
void describe(Archive& archive, Tribe& t)
{
    // Only the player's tribe is stored whole, in 48 bytes. What the game keeps of every tribe
    // goes through `TribeUse`.
    archive(t.personality, t.times_used, t.female, t.city_names_used, t.colour, t.city_style);
    archive(t.leader, t.plural, t.adjective, t.male_leader, t.female_leader, t.titles);
}

template <typename Archive>
void describe(Archive& archive, ScenarioSettings& s)
{
    archive(s.flags, s.name, s.research_factor, s.year_increment, s.start_year, s.last_turn, s.special_nation);
    archive(s.objectives);
}

template <typename Archive>
void describe(Archive& archive, DestroyedNationsLog& log)
{
    archive(log.count, log.turn, log.destroyer, log.portrait, log.name);
}

template <typename Archive>
void describe(Archive& archive, WindowLayout& w)
{
    archive(w.valid, w.screen, w.reserved_10, w.map_views, w.overview, w.status, w.city_window);
}

template <typename Archive>
void describe(Archive& archive, MapViewState& view)
{
    archive(view.open, view.follow_mode, view.centre_x, view.centre_y, view.zoom);
}

/// An event's record holds a 32-bit mark for each text, nonzero when the text follows after all the records.
template <typename Archive>
void describe(Archive& archive, EventText& text)
{
    // A writer takes the mark from the text; a reader overwrites it with the file's. A zero mark
    // does not clear a text that is there already, so reading needs a fresh event, which
    // `read_events` adds for each record.
    std::uint32_t mark = text ? 1 : 0;
    archive(mark);
    // True only while reading. The empty string holds the place until `read_events` fills it;
    // without it `for_each_event_text` would pass the text over, and those after it would be read
    // from the wrong place.
    if (mark != 0 && !text)
        text.emplace();
}

/// The lines end at the first zero mark.
template <typename Archive>
void describe_line_marks(Archive& archive, std::vector<std::string>& lines)
{
    // All twenty marks are stored, 80 bytes, however few the lines. Lines past the twentieth get
    // no mark.
    std::array<std::uint32_t, max_event_text_lines> marks{};
    std::fill_n(marks.begin(), std::min(lines.size(), marks.size()), 1);
    archive(marks);
    // Marks of 1, 1, 0, 1 leave two lines, and the last mark counts for nothing. With no zero the
    // search stops at the array's end, which gives twenty.
    lines.resize(std::find(marks.begin(), marks.end(), 0U) - marks.begin());
}

template <typename Archive>
void describe(Archive& archive, ScenarioEvent& e)
{
    // This is the file's order and not the struct's: `negotiation_mark`, for one, comes after the
    // money. The marks stand in the order in which `for_each_event_text` visits the texts. A text
    // described here but not visited there would keep its mark and lose its characters.
    archive(e.trigger, e.actions, e.unit_name, e.unit_type, e.city_name, e.attacker_name, e.attacker, e.talker_type);
    archive(e.defender_name, e.defender, e.listener_type, e.turn, e.denominator, e.technology);
    describe_line_marks(archive, e.text_lines);
    archive(e.move_owner_name, e.move_owner, e.move_unit_name, e.move_unit_type, e.move_count, e.move_rect);
    archive(e.move_to_x, e.move_to_y, e.victim_name, e.victim, e.aggressor_name, e.aggressor);
    archive(e.create_owner_name, e.create_owner, e.create_unit_name, e.create_unit_type, e.create_locations);
    archive(e.create_location_count, e.create_veteran, e.create_home_name);
    // The numbers in the names are offsets: 230 bytes come before `reserved_230`, and its own two
    // with the four of the next mark lead to 236. The whole record takes 298.
    archive(e.reserved_nation_name, e.reserved_230, e.reserved_unit_name, e.reserved_236);
    archive(e.money_receiver_name, e.money_receiver, e.money_amount, e.negotiation_mark, e.wave_file, e.cd_track);
    archive(e.terrain_type, e.terrain_rect, e.destroy_nation, e.give_technology, e.give_receiver);
}

} // namespace qor
