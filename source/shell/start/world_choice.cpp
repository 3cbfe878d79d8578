/*
 * Settles the world of a new game, either from a size and a set of wishes or from a premade map.
 * `choose_map_size` frees the old map and records just the new dimensions and size flags; the
 * wishes, asked for or drawn at random, go to `world_params`. A premade world is read whole
 * instead, then cleared of everything but its terrain before its seed and start positions are
 * settled.
 */
#include "shell/start/world_choice.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/outside/dialogs.h"
#include "engine/world/world_generator.h"
#include "model/map/map_block.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "qx/pc/pctimer.h"
#include "shell/media/sound_effects.h"
#include "shell/popup/show_popup.h"
#include "shell/start/setup_popup.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

constexpr Scene world_scene{Placement::Centre, StartPicture::World};

// In squares.
constexpr std::array<Size, 3> preset_sizes{{{40, 50}, {50, 80}, {75, 120}}};
constexpr Size normal_size = preset_sizes[1];
constexpr int shortest_side = 20;
constexpr int longest_side = 250;
constexpr int smallest_area = 1000;
constexpr int largest_area = 10000;
constexpr int small_map_below = 3000;
constexpr int large_map_from = 6000;
constexpr int size_field_length = 5;

/// Lower seeds mean that the world's maker left the resources to chance.
constexpr int first_chosen_seed = 2;
constexpr std::uint8_t no_occupant_or_site = 0xF0;

bool is_allowed_size(Size size)
{
    // Sides are checked before the area. 20 by 40 fails, as 800 squares are too few; 40 by 250
    // just passes with 10000, and 41 by 250 does not.
    const auto allowed = [](int side) { return side >= shortest_side && side <= longest_side; };
    return allowed(size.width) && allowed(size.height) && size.width * size.height >= smallest_area &&
           size.width * size.height <= largest_area;
}

enum class SizeAnswer { Given, Cancelled, CannotAsk };

// Asks until the size is allowed. Each round starts again from the normal size, not from the
// refused numbers.
SizeAnswer ask_custom_size(Size& size)
{
    do {
        set_string_slot(1, std::to_string(normal_size.height));
        Popup popup;
        if (!popup.load_input_section(game_text_base, "CUSTOMSIZE", size_field_length,
                                      std::to_string(normal_size.width), PopupFlag::Cancel))
            return SizeAnswer::CannotAsk;
        if (run_in_scene(popup, world_scene).cancelled())
            return SizeAnswer::Cancelled;
        size = {leading_number(popup.get_input_text(0)), leading_number(popup.get_input_text(1))};
    } while (!is_allowed_size(size));
    return SizeAnswer::Given;
}

// Cancelling the custom size leads back to the list, while cancelling the list gives no size. A
// missing custom section gives none either, which keeps the loop from asking forever.
std::optional<Size> ask_map_size()
{
    for (;;) {
        const SetupAnswer answer = ask_in_scene("SIZEOFMAP", world_scene, prefs.map_size);
        if (answer.cancelled())
            return std::nullopt;
        // Only an answer from the list is remembered in the preferences; the extra button leads to
        // a custom size. An option outside the presets falls back to the normal size.
        if (answer.extra_button == 0) {
            prefs.map_size = wrap_i16(answer.option);
            const bool listed = answer.option >= 0 && answer.option < std::ssize(preset_sizes);
            return listed ? preset_sizes[answer.option] : normal_size;
        }
        Size size;
        if (const SizeAnswer custom = ask_custom_size(size); custom != SizeAnswer::Cancelled)
            return custom == SizeAnswer::Given ? std::optional(size) : std::nullopt;
    }
}

// Gives -1, 0 or 1, the same range as the answers in `customize_world`.
int draw_wish()
{
    return rand() % 3 - 1;
}

// Reads the land mass, which must therefore be settled first. When `one_in(3)` fails the form is
// 0.
int draw_land_form()
{
    return one_in(3) ? world_params.land_mass : 0;
}

// The member pointers name where a wish goes and where its last answer is kept, so one loop can
// serve every question.
struct WorldQuestion {
    std::string_view key;
    StartPicture picture;
    int WorldParams::*wish;
    std::int16_t Preferences::*remembered;
    int (*draw)() = draw_wish;
};

// The land mass has to stay ahead of the form, whose random draw depends on it.
constexpr std::array<WorldQuestion, 5> world_questions{{
    {"CUSTOMLAND", StartPicture::World, &WorldParams::land_mass, &Preferences::land_mass},
    {"CUSTOMFORM", StartPicture::LandForm, &WorldParams::land_form, &Preferences::land_form, draw_land_form},
    {"CUSTOMCLIMATE", StartPicture::Climate, &WorldParams::climate, &Preferences::climate},
    {"CUSTOMTEMP", StartPicture::Temperature, &WorldParams::temperature, &Preferences::temperature},
    {"CUSTOMAGE", StartPicture::Age, &WorldParams::age, &Preferences::age},
}};

// Only the terrain of a tile is carried over; its other fields return to their defaults, apart
// from the marker for no occupant or site. What each list in `known` records is cleared as well.
void wipe_traces_of_play()
{
    for (MapTile& tile : world_map.tiles)
        tile = {.terrain = tile.terrain, .occupant_and_site = no_occupant_or_site};
    for (std::vector<TileFlags>& known : world_map.known)
        std::fill(known.begin(), known.end(), TileFlags{});
}

// A seed below 2 is replaced without a question. From 2 upwards the player is asked, and answer 0
// draws a new seed from the clock.
void settle_map_seed()
{
    if (world_map.seed < first_chosen_seed)
        return choose_map_seed(QXTicks());
    if (show_popup("USESEED") == 0)
        choose_map_seed(QXTicks());
    play_sound(Sound::MenuOk);
}

void settle_start_positions()
{
    // A negative x marks a position that is not set. One set position is enough to ask, and answer
    // 0 resets them all.
    const bool any_set = std::any_of(start_x.begin(), start_x.end(), [](int x) { return x >= 0; });
    if (any_set && show_popup("USESTARTLOC") == 0) {
        play_sound(Sound::MenuOk);
        reset_start_positions();
    }
}

} // namespace

bool choose_map_size()
{
    // Cleared before the question, so the flags are gone even when the player cancels.
    game.game_flags = {};
    const std::optional<Size> size = ask_map_size();
    if (!size)
        return false;
    // The presets fall one in each class: 2000 squares make a small map, 4000 neither small nor
    // large, and 9000 a large one.
    const int area = size->width * size->height;
    game.game_flags.set(GameFlag::LargeMap, area >= large_map_from);
    game.game_flags.set(GameFlag::SmallMap, area < small_map_below);
    free_map(); // That of a premade world or scenario which was not played after all.
    // The map's width is held at twice the number of squares, its height is not: 50 by 80 is
    // stored as 100 and 80.
    world_map.width = wrap_i16(2 * size->width);
    world_map.height = wrap_i16(size->height);
    return true;
}

bool customize_world()
{
    for (const WorldQuestion& question : world_questions) {
        std::int16_t& remembered = prefs.*question.remembered;
        // Wishes run from -1 to 1 and options from 0 to 2, hence the 1 added here and taken off
        // below. A missing section returns the selected option, so the old wish stands.
        const SetupAnswer answer = ask_in_scene(question.key, {Placement::Centre, question.picture}, remembered + 1);
        if (answer.cancelled())
            return false;
        // A random draw is not remembered; the preference keeps the last answer that the player
        // chose.
        if (!answer.wants_random())
            remembered = wrap_i16(clamp(answer.option - 1, -1, 1));
        world_params.*question.wish = answer.wants_random() ? question.draw() : remembered;
    }
    // Written once all questions are answered. After a cancel, the answers so far stay in memory
    // but are not written here.
    write_preferences();
    return true;
}

void draw_world_parameters()
{
    // Must precede `draw_land_form`, which may copy this value.
    world_params.land_mass = draw_wish();
    world_params.temperature = draw_wish();
    world_params.climate = draw_wish();
    world_params.age = draw_wish();
    world_params.land_form = draw_land_form();
}

bool load_premade_world()
{
    const std::string pattern = "*.MP";
    const std::optional<std::string> path = dialogs().run_file_dialog(
        {.title = label_text(Label::LoadMapTitle),
         .filter_description = fmt::format("{} ({})", label_text(Label::PremadeWorlds), pattern),
         .pattern = pattern,
         .default_extension = "MP"});
    if (!path)
        return false;
    // A failed read is reported, whereas a cancelled file dialog returns silently.
    if (!read_premade_world(*path)) {
        show_popup("FAILEDTOLOAD");
        return false;
    }
    // From here on the map has been read. Traces of play go first, and the world's flatness is
    // taken from the map itself.
    game.game_flags = {};
    wipe_traces_of_play();
    settle_map_seed();
    settle_start_positions();
    game.rule_flags.set(RuleFlag::FlatWorld, world_map.flat != 0);
    return true;
}

} // namespace qor
