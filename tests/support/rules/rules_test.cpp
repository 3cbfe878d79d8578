/*
 * Builds a small, known world in the rules' global records and plays the human's part in popups.
 * The fixture's constructor starts the rules, makes the scripted dialogs the way out to the
 * player, then fills in the game, the nations and the map. The helpers for units, cities, advances
 * and terrain write into those same globals, together with the counts derived from them. A popup
 * arrives at `ScriptedDialogs::show`, which records the question and takes an answer from a queue
 * kept for each section key. Its text is put together later, when a test asks for it.
 */
#include "support/rules/rules_test.h"

#include "harness/headless_rules.h"
#include "harness/invariants.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "model/units/stacks.h"

#include <algorithm>
#include <utility>

namespace qor::test {
namespace {

// These index `map_bodies` and are also stored in the tiles, so a square's body and the counts of
// that body must use the same number.
constexpr int land_body = 1;
constexpr int water_body = 2;

void make_grassland(int width, int height)
{
    // The size has to be in place first, since `allocate_map` takes no arguments, and the tiles
    // can be written only after it.
    world_map.width = wrap_i16(width);
    world_map.height = wrap_i16(height);
    allocate_map();
    for (const auto [x, y] : all_squares()) {
        reset_tile_terrain(x, y, Terrain::Grassland);
        set_special_suppressed(x, y, true);
        set_tile_body(x, y, land_body);
        set_tile_occupant(x, y, barbarians); // a square that anyone has stood on has no hut
    }
    // All squares are land of one body at this point, so the map's tile count serves for both
    // figures.
    map_bodies[land_body].land_tiles = world_map.tile_count;
    map_bodies[land_body].site_count = world_map.tile_count;
}

void set_up_nation(int slot)
{
    Nation& nation = nations[slot];
    // The clamp keeps slot 0 from getting -1: slots 0 and 1 both get tribe 0, slot 2 gets 1 and
    // slot 3 gets 2.
    nation.tribe = wrap_i16(std::max(slot - 1, 0));
    nation.government = Government::Starting;
    nation.science_rate = 5;
    nation.tax_rate = 5;
    nation.research_goal = none;
    nation.advance_count = 1;
    nation.attitude.fill(50);
    nation.last_contact.fill(none);
    nation.advance_source.fill(no_advance_source);
    nation.body_policy.fill(ContinentPolicy::Expand);
    nation.ai_goals.fill({.kind = none});
    nation.ai_secondary_goals.fill({.kind = none});
}

/// Read as the popup reads it: keywords aside, text up to the first empty line, then options up to the next.
std::string text_of_section(const Question::Section& section)
{
    // Substitution has to see the values kept with the section, so the global slots are
    // overwritten here and left that way; `text_read` puts the old ones back.
    string_slots = section.strings;
    number_slots = section.numbers;
    std::string text;
    if (!open_text_section(text_file_base(section.file), section.key))
        return text;
    bool in_options = false;
    while (const std::string* line = next_text_line()) {
        // `exchange` returns the old flag. The first empty line only turns it on and adds nothing
        // below, while the second finds it on and ends the loop: of "A", empty, "B", empty, "C",
        // only A and B are read.
        if (line->empty() && std::exchange(in_options, true))
            break;
        // The title is the one keyword whose text is kept; 7 is the length of "@title=".
        if (line->starts_with("@title=") || line->starts_with("@TITLE="))
            text += substitute_text(line->substr(7)) + '\n';
        else if (!line->empty() && !line->starts_with('@'))
            text += substitute_text(*line) + '\n';
    }
    close_text_file();
    return text;
}

} // namespace

std::string text_read(const Question& question)
{
    // Reading a question overwrites the slots, which the rules under test also use, so they are
    // saved here and restored at the end. A test can then look at a popup without changing what
    // comes after.
    const auto saved_strings = string_slots;
    const auto saved_numbers = number_slots;
    std::string text;
    for (const Question::Item& item : question.items) {
        if (const auto* section = std::get_if<Question::Section>(&item))
            text += text_of_section(*section);
        else if (const auto* line = std::get_if<Question::Line>(&item))
            text += line->text + '\n';
        else if (const auto* option = std::get_if<Question::Option>(&item))
            text += option->text + '\n';
    }
    string_slots = saved_strings;
    number_slots = saved_numbers;
    return text;
}

std::string ScriptedDialogs::text_shown(std::string_view key) const
{
    // The search runs from the back to find the latest showing. The text is made now, but from the
    // slot values recorded in that question.
    const auto last = std::find_if(shown.rbegin(), shown.rend(), [&](const Question& q) { return q.key() == key; });
    return last == shown.rend() ? std::string{} : text_read(*last);
}

int ScriptedDialogs::times_shown(std::string_view key) const
{
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [&](const Question& question) { return question.key() == key; }));
}

Answer ScriptedDialogs::show(const Question& question)
{
    // Recorded before an answer is chosen, so popups without a script are counted too.
    shown.push_back(question);
    const Choices choices = choices_of(question);
    const auto script = answers_.find(question.key());
    // A queue that has run dry is the same as no script. After answers 2 and 0 for a key, the
    // first showing gets 2, the second 0, and the third gets the first option offered, or 0 if
    // there are none.
    if (script == answers_.end() || script->second.empty())
        return {choices.options.empty() ? 0 : choices.options.front()};

    const Answer answer = script->second.front();
    script->second.pop_front();
    // A popup without options accepts only 0, the value that an unscripted one returns. Cancelling
    // passes the check below for any popup. A failed check marks the test but does not stop it:
    // the answer still goes back to the rules.
    const bool offered = choices.options.empty()
                             ? answer.option == 0
                             : std::count(choices.options.begin(), choices.options.end(), answer.option) > 0;
    EXPECT_TRUE(offered || answer.option == Answer::cancelled) << question.key() << " has no option " << answer.option;
    EXPECT_LE(answer.extra_button, choices.extra_buttons) << question.key();
    return answer;
}

// Members are built before this body runs, in the order they are declared. The private game folder
// is therefore already the current one, and missing texts are already being reported, when
// `start_rules` is called.
RulesTest::RulesTest() : missing_texts_([](const std::string& what) { ADD_FAILURE() << "missing text: " << what; })
{
    start_rules();
    outside = {.dialogs = &player};

    game.rule_flags = RuleFlag::Standard;
    game.turn = 1;
    game.year = -4000;
    game.difficulty = Difficulty::Normal;
    game.first_launch_turn = game.active_unit = none;
    game.forced_viewer = none;
    game.wonder_city.fill(wonder_not_built);
    game.player_nation = game.moving_nation = human;
    game.top_human_rank = game.bottom_human_rank = human;
    game.human_mask.set(human);
    viewing_nation = human;
    scenario.research_factor = 10;
    // Every slot gets its record, but only slots 0 to 3 are marked alive.
    for (int slot = 0; slot < nation_slots; ++slot) {
        set_up_nation(slot);
        game.alive_mask.set(slot, slot <= third);
    }
    game.ever_alive_mask = game.alive_mask;
    make_grassland(map_width, map_height);
}

RulesTest::~RulesTest()
{
    // This body runs before the members are destroyed, so `outside` drops its pointer to `player`
    // while that object still exists.
    outside = {};
}

int RulesTest::place_unit(int type, int owner, int x, int y, int home_city)
{
    const int index = game.unit_count++;
    // The whole record is replaced, off the map and with no neighbours in a stack; `link_unit_at`
    // then puts the unit on its square.
    units[index] = {.x = off_map,
                    .y = off_map,
                    .type = wrap_u8(type),
                    .owner = wrap_i8(owner),
                    .last_direction = none,
                    .ai_tag = 'X',
                    .orders = UnitOrder::None,
                    .home_city = wrap_u8(home_city),
                    .goto_x = none,
                    .goto_y = none,
                    .prev_in_stack = none,
                    .next_in_stack = none};
    link_unit_at(index, x, y);
    // These totals are kept apart from the unit records, so they are raised by hand here. Only
    // roles that come before `Settle` count as military.
    ++nations[owner].units_alive[type];
    if (unit_types[type].role < UnitRole::Settle)
        ++nations[owner].military_count;
    return index;
}

int RulesTest::place_city(int owner, int x, int y, int size)
{
    const int index = game.city_count++;
    City& city = cities[index];
    city = {.x = wrap_i16(x),
            .y = wrap_i16(y),
            .owner = wrap_i8(owner),
            .size = wrap_u8(size),
            .previous_owner = wrap_i8(owner),
            .production = UnitTypeId::Militia};
    // Set after the assignment above, which replaces the whole record and would wipe the name.
    city.name = "Town " + std::to_string(index);
    set_tile_improvements(x, y, TileFlag::City, true);
    set_tile_occupant(x, y, owner);
    // The city's whole radius becomes seen by its owner and part of the owner's territory.
    for (const NearSquare square : city_radius(x, y)) {
        set_tile_seen(square.x, square.y, owner, true);
        set_tile_territory(square.x, square.y, owner);
    }
    // The nation's totals must match its cities, including the count of what they are building,
    // which is why `production` is given a definite value above.
    Nation& nation = nations[owner];
    ++nation.city_count;
    ++nation.body_cities[tile_body(x, y)];
    ++nation.units_in_production[city.production];
    nation.total_city_size = wrap_i16(nation.total_city_size + size);
    return index;
}

void RulesTest::teach(int nation, std::initializer_list<int> advances)
{
    for (const int advance : advances) {
        // Knowledge is stored twice, by nation and by advance, and both must agree. Advance 19 is
        // bit 3 of byte 2, as 19 / 8 is 2 and 19 % 8 is 3. Teaching an advance again changes
        // nothing.
        nations[nation].advances[advance / 8] |= 1 << advance % 8;
        game.known_by[advance].set(nation);
    }
}

void RulesTest::paint_terrain(int terrain, int left, int top, int right, int bottom)
{
    // Going through the map's own squares means that coordinates in the rectangle that are not
    // squares are never written.
    for (const auto [x, y] : all_squares()) {
        if (x < left || x > right || y < top || y > bottom)
            continue;
        set_tile_terrain(x, y, terrain);
        set_tile_body(x, y, terrain == Terrain::Ocean ? water_body : land_body);
        if (terrain == Terrain::Ocean)
            ++map_bodies[water_body].water_tiles;
    }
    // The contact is recorded without looking at neighbouring squares; painted ocean is taken to
    // border the land.
    if (terrain == Terrain::Ocean)
        set_bodies_touch(land_body, water_body);
}

void RulesTest::expect_invariants()
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // broken invariants.
    EXPECT_EQ(check_invariants(), std::vector<std::string>{});
}

} // namespace qor::test
