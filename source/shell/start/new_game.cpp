/*
 * Asks the questions that set up a new game and then makes its world. new_game_setup keeps the
 * current step and take carries it out; a step answers the one to go to next, so Cancel can lead
 * back or give up. Answers go into prefs, as the suggestions for next time, and into game, for the
 * game at hand; Wishes carries what is needed only until the world is made. create_world runs once
 * the steps have reached Ready, and its failure also ends the setup.
 */
#include "shell/start/new_game.h"

#include "base/numbers.h"
#include "base/random.h"
#include "engine/files/game_file.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/question.h"
#include "engine/world/world_generator.h"
#include "model/calendar.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/text/string_heap.h"
#include "shell/popup/show_popup.h"
#include "shell/start/setup_popup.h"
#include "shell/start/tribe_choice.h"

#include <cstdlib>

namespace qor {
namespace {

// Two slots are not free for opponents: the barbarians' and the player's.
constexpr int max_opponents = nation_slots - 2;
constexpr int max_barbarian_level = 3;
// Place 0 is the ordinary start. Places in this list, not turns, are what prefs and Wishes hold.
constexpr std::array<int, 3> starting_turns{0, 21, 41};

/// The check boxes of "ADVANCED".
namespace RuleBox {
// The values are both the options' places in the section and their bits in popup_checks, so the
// order here must match the section's.
enum : int { SimpleCombat, FlatWorld, ChooseRivals, AcceleratedStart, NoSpaceRace, NoRebirth };
} // namespace RuleBox

/// Each question answers which comes next, so that Cancel can lead back.
enum class Step { Difficulty, Enemies, Barbarity, Rules, Tribe, CityStyle, Rivals, Ready, Abandoned };

struct Wishes {
    WorldType world = WorldType::Generated;
    bool choose_rivals = false;
    int accelerated_start = 0; ///< A place in `starting_turns`.

    bool premade() const { return world != WorldType::Generated; }
};

// The first question, so Cancel has nothing to go back to and gives up the setup.
Step ask_difficulty()
{
    const SetupAnswer answer =
        ask_in_scene("DIFFICULTY", {Placement::Right, StartPicture::Difficulty}, prefs.difficulty);
    if (answer.cancelled())
        return Step::Abandoned;
    prefs.difficulty = game.difficulty = wrap_u8(clamp(answer.option, 0, difficulty_count - 1));
    return Step::Enemies;
}

Step ask_enemies()
{
    const SetupAnswer answer = ask_in_scene("ENEMIES", {Placement::Left, StartPicture::Rivals}, prefs.enemies);
    if (answer.cancelled())
        return Step::Difficulty;
    // Gives 2 to 6 opponents. prefs.enemies is left alone, so the suggestion remains the player's
    // last definite choice.
    if (answer.wants_random()) {
        game.opponents = wrap_u8(rand() % 5 + 2);
    } else {
        // The options count down from the most opponents: option 0 gives max_opponents and option
        // 2 gives two fewer.
        prefs.enemies = wrap_i16(clamp(answer.option, 0, max_opponents));
        game.opponents = wrap_u8(max_opponents - prefs.enemies);
    }
    return Step::Barbarity;
}

// Ties the range to the difficulty: up to Easy it is the difficulty or one more, in between 1 to
// 3, and at Hardest 2 or 3.
int draw_barbarian_level()
{
    if (game.difficulty <= Difficulty::Easy)
        return rand() % 2 + game.difficulty;
    return game.difficulty < Difficulty::Hardest ? rand() % 3 + 1 : rand() % 2 + 2;
}

Step ask_barbarity()
{
    const SetupAnswer answer = ask_in_scene("BARBARITY", {Placement::Right, StartPicture::Barbarians}, prefs.barbarity);
    if (answer.cancelled())
        return Step::Difficulty;
    // As with the opponents, a random draw does not replace the remembered level.
    if (!answer.wants_random())
        prefs.barbarity = wrap_i16(clamp(answer.option, 0, max_barbarian_level));
    game.barbarian_level = wrap_u8(answer.wants_random() ? draw_barbarian_level() : prefs.barbarity);
    return Step::Rules;
}

// Does for a popup in a scene what show_popup does for one on its own: copies popup_checks into
// the boxes, runs the popup and copies them back. If the section is missing or has no check boxes,
// the bits stay as the caller set them, and the caller reads those back as the answer.
void run_rule_boxes()
{
    Popup popup;
    if (!popup.load_section(game_text_base, "ADVANCED"))
        return;
    const int box_count =
        popup.flags.has(PopupFlag::CheckBoxes) ? std::min(popup.option_count(), popup_check_count) : 0;
    for (int box = 0; box < box_count; ++box)
        popup.options[box].checked = get_popup_check(box);
    popup_extra_button = run_in_scene(popup, {Placement::Right, StartPicture::Rules}).extra_button;
    for (int box = 0; box < box_count; ++box)
        set_popup_check(box, popup.options[box].checked);
}

// Goes round in three stages: the remembered rules are turned into ticks, the player changes them,
// and the ticks are turned into flags of the game. The combat box means the opposite of its flag,
// so it is negated on the way in and again on the way out.
void ask_advanced_rules(Wishes& wishes)
{
    const RuleFlags remembered = prefs.rule_flags;
    clear_popup_checks();
    set_popup_check(RuleBox::SimpleCombat, !remembered.has(RuleFlag::HitPointCombat));
    // For a premade world the box starts from the shape of the map, not from the player's habit.
    set_popup_check(RuleBox::FlatWorld,
                    wishes.premade() ? wishes.world == WorldType::PremadeFlat : remembered.has(RuleFlag::FlatWorld));
    set_popup_check(RuleBox::AcceleratedStart, prefs.accelerated_start != 0);
    set_popup_check(RuleBox::NoSpaceRace, remembered.has(RuleFlag::NoSpaceRace));
    set_popup_check(RuleBox::NoRebirth, remembered.has(RuleFlag::NoRebirth));
    run_rule_boxes();

    game.rule_flags.set(RuleFlag::HitPointCombat, !get_popup_check(RuleBox::SimpleCombat));
    game.rule_flags.set(RuleFlag::FlatWorld, get_popup_check(RuleBox::FlatWorld));
    game.rule_flags.set(RuleFlag::NoSpaceRace, get_popup_check(RuleBox::NoSpaceRace));
    game.rule_flags.set(RuleFlag::NoRebirth, get_popup_check(RuleBox::NoRebirth));
    wishes.choose_rivals = get_popup_check(RuleBox::ChooseRivals);
    prefs.rule_flags = game.rule_flags;
    // Keeps a premade map's shape out of the preferences. A player who prefers round worlds and
    // plays a flat premade map is still offered a round one next time.
    if (wishes.premade())
        prefs.rule_flags.set(RuleFlag::FlatWorld, remembered.has(RuleFlag::FlatWorld));
}

SetupAnswer ask_starting_year()
{
    game.first_launch_turn = none;
    // The years fill number slots 0 to 2 for the popup's text, without their sign, since early
    // years can be negative.
    for (std::size_t choice = 0; choice < starting_turns.size(); ++choice)
        number_slots[choice] = std::abs(turn_to_year(starting_turns[choice]));
    return ask_in_scene("ACCELERATED", {Placement::Left, StartPicture::Rules}, prefs.accelerated_start);
}

Step ask_rules(Wishes& wishes)
{
    // Keeps the world and puts the other wishes back to their defaults, so that coming here again
    // leaves nothing of the earlier answers.
    wishes = {wishes.world};
    game.rule_flags = RuleFlag::Standard;
    game.rule_flags.set(RuleFlag::FlatWorld, wishes.world == WorldType::PremadeFlat);
    const SetupAnswer answer = ask_in_scene("RULES", {Placement::Left, StartPicture::Rules}, prefs.rules_choice);
    if (answer.cancelled())
        return Step::Abandoned;
    prefs.rules_choice = wrap_i16(answer.option);
    // Option 0 plays by the standard rules set above. The remembered advanced rules stay as they
    // were for another time.
    if (answer.option == 0)
        return Step::Tribe;

    ask_advanced_rules(wishes);
    if (get_popup_check(RuleBox::AcceleratedStart)) {
        const SetupAnswer year = ask_starting_year();
        // Cancel on the year asks for the rules again from the start, which also drops the wishes
        // just made.
        if (year.cancelled())
            return Step::Rules;
        wishes.accelerated_start = clamp(year.option, 0, static_cast<int>(starting_turns.size()) - 1);
    }
    // 0 is stored when the box is off and also when the first year is chosen, so in both cases the
    // box comes up unticked next time.
    prefs.accelerated_start = wrap_i16(wishes.accelerated_start);
    return Step::Tribe;
}

// One step for both questions: unless a tribe is made or cannot be asked for, the step is repeated
// and begins with the gender again.
Step ask_leader_and_tribe()
{
    reset_tribe_texts();
    const SetupAnswer gender = ask_in_scene("GENDER", {Placement::Centre, StartPicture::Gender}, prefs.gender);
    if (gender.cancelled())
        return Step::Difficulty;
    prefs.gender = wrap_i16(clamp(gender.option, 0, 1));
    const TribeChoice choice = choose_tribe(prefs.gender);
    if (choice == TribeChoice::CannotAsk)
        return Step::Abandoned;
    return choice == TribeChoice::Made ? Step::CityStyle : Step::Tribe;
}

Step pick_rivals(const Wishes& wishes)
{
    // Built anew from the humans and the barbarians, so that returning to this step does not add
    // to the rivals drawn before.
    game.alive_mask = game.human_mask | NationSet::only(barbarians);
    const int in_play = game.alive_mask.count() + game.opponents;
    // Drawing a nation that is already in play leaves the count as it was, so the loop goes on
    // until enough different ones are found. One human, the barbarians and 3 opponents make 5.
    while (game.alive_mask.count() < in_play)
        game.alive_mask.set(rand() % nation_slots);
    game.ever_alive_mask = game.alive_mask;
    // The rivals' tribes are asked for only when the player ticked that box; turning back there
    // leads to the city style.
    return !wishes.choose_rivals || choose_rival_tribes() ? Step::Ready : Step::CityStyle;
}

Step take(Step step, Wishes& wishes)
{
    switch (step) {
    case Step::Difficulty: return ask_difficulty();
    case Step::Enemies: return ask_enemies();
    case Step::Barbarity: return ask_barbarity();
    case Step::Rules: return ask_rules(wishes);
    case Step::Tribe: return ask_leader_and_tribe();
    case Step::CityStyle: return choose_city_style() ? Step::Rivals : Step::Tribe;
    case Step::Rivals: return pick_rivals(wishes);
    case Step::Ready:
    case Step::Abandoned: break;
    }
    return step;
}

bool create_world(const Wishes& wishes)
{
    write_preferences();
    read_advances_section(true);
    read_units_section(true);
    read_improvements_section(true);
    play_game_start_sound();
    generate_world(wishes.premade());
    if (!init_new_world()) {
        // Without land to start on, the chosen tribes are forgotten and the player is told why;
        // the false leads back to the main menu.
        preset_tribe.fill(none);
        tell("NOSTARTINGLAND");
        return false;
    }
    // Place 0 needs no special start, so the places after it are passed on counted from 0: place 1
    // becomes 0 and place 2 becomes 1.
    if (wishes.accelerated_start > 0)
        apply_accelerated_start(wishes.accelerated_start - 1);
    if (!net_game.active)
        show_init_popup(game.player_nation);
    return true;
}

} // namespace

bool new_game_setup(WorldType world)
{
    reset_tribe_texts();
    Wishes wishes{world};
    Step step = Step::Difficulty;
    while (step != Step::Ready && step != Step::Abandoned)
        step = take(step, wishes);
    return step == Step::Ready && create_world(wishes);
}

void show_init_popup(int nation)
{
    // The slots must be filled before tell, because the section's text takes the names and the
    // list from them.
    set_string_slot(0, leader_name(nation));
    set_string_slot(1, nation_plural(nation));
    std::string& known = string_slots[2]; // Written directly, since the list may be longer than a slot's usual room.
    known.clear();
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (knows_advance(nation, advance))
            known += heap_string(advances[advance].name) + ",  ";
    }
    tell("INIT", Picture::notice());
}

} // namespace qor
