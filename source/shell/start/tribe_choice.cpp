/*
 * Turns the answers about who plays into changes to the tribes, nations and nation names.
 * `choose_tribe` has to come before the other questions, because it sets the player's slot,
 * through which they find the tribe and names to change and the slot to leave out of the rivals. A
 * chosen tribe leads on either to a short question for the leader's name or to the loop of full
 * customisation. Rivals' tribes are only noted in `preset_tribe`.
 */
#include "shell/start/tribe_choice.h"

#include "base/numbers.h"
#include "engine/nation/nation_lifecycle.h"
#include "model/nations/character.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_settings.h"
#include "shell/art/art_sprites.h"
#include "shell/shell_hooks.h"
#include "shell/start/new_game.h"
#include "shell/start/setup_popup.h"

#include <cstdlib>

namespace qor {
namespace {

constexpr Scene tribe_scene{Placement::Centre, StartPicture::Tribe};
constexpr int tribe_columns = 3;

/// The extra buttons of "CUSTOMTRIBE".
namespace CustomButton {
constexpr int Titles = 1;
constexpr int Portrait = 2;
} // namespace CustomButton

// Follows `game.player_nation`, so it means the chosen tribe only after `take_tribe` has run.
Tribe& player_tribe()
{
    return tribe_of(game.player_nation);
}

NationNames& player_names()
{
    return nation_names[game.player_nation];
}

/// Copies a text of the rules into the nation's own names, which are used from then on.
void make_custom(std::int16_t& handle, FixedString<24>& own_text)
{
    // The sign of the handle tells which text counts: negative stands for the nation's own. `abs`
    // still finds the heap's text, so a second call would copy that text over whatever the player
    // had typed.
    own_text = heap_string(std::abs(handle));
    handle = wrap_i16(-std::abs(handle));
}

void take_tribe(int index, int gender)
{
    Tribe& tribe = tribes[index];
    // The tribe's colour decides the slot; the clamp keeps an odd value in the rules from reaching
    // outside the nations.
    const int slot = clamp(tribe.colour, first_nation, nation_slots - 1);
    game.player_nation = wrap_i8(slot);
    game.human_mask = NationSet::only(slot);
    viewing_nation = slot;
    prefs.tribe = nations[slot].tribe = wrap_i16(index);
    // Portraits come in two runs of `tribe_count`, the second for gender 1: tribe 3 has portrait 3
    // or 3 + `tribe_count`.
    nations[slot].leader_portrait = wrap_u8(index + gender * tribe_count);
    tribe.female = wrap_u8(gender);
    // The handle for this gender must be in place before `make_custom` copies its text.
    tribe.leader = gender != 0 ? tribe.female_leader : tribe.male_leader;
    make_custom(tribe.leader, player_names().leader);
}

/// False when the section is missing.
bool edit_titles()
{
    Popup popup;
    if (!popup.load_section(game_text_base, "CUSTOMTRIBE2", PopupFlag::Cancel))
        return false;
    auto& titles = player_names().titles;
    // Fields are added in the order of governments, so the field's number serves as the government
    // when the texts are read back.
    for (int government = 0; government < government_count; ++government)
        popup.add_input_field(heap_string(government_names[government]) + ": ", titles[government], max_name_length);
    if (!run_in_scene(popup, tribe_scene).cancelled()) {
        for (int government = 0; government < government_count; ++government)
            titles[government] = popup.get_input_text(government);
    }
    // Cancelling the titles is no failure: they stay as they were and `customise_tribe` shows its
    // main popup again.
    return true;
}

TribeChoice customise_tribe()
{
    Tribe& tribe = player_tribe();
    NationNames& names = player_names();
    // Copied once, ahead of the loop, since a copy inside it would wipe out the player's edits.
    // Titles are copied for the leader's gender alone.
    make_custom(tribe.plural, names.plural);
    make_custom(tribe.adjective, names.adjective);
    for (int government = 0; government < government_count; ++government)
        make_custom(tribe.titles[government][tribe.female], names.titles[government]);

    for (;;) {
        // Slots 1 and 2 bring the current plural and adjective into the popup, while the leader
        // goes in as its argument. Afterwards slots 0 to 2 hold the three answers.
        set_string_slot(1, names.plural);
        set_string_slot(2, names.adjective);
        Popup popup;
        if (!popup.load_input_section(game_text_base, "CUSTOMTRIBE", max_name_length, names.leader, PopupFlag::Cancel))
            return TribeChoice::CannotAsk;
        const SetupAnswer answer = run_in_scene(popup, tribe_scene);
        if (answer.cancelled())
            return TribeChoice::Cancelled;
        // Stored before the extra button is looked at, so a detour to the titles or the portrait
        // returns to the names just typed.
        names.leader = string_slots[0];
        names.plural = string_slots[1];
        names.adjective = string_slots[2];

        // The portrait and title buttons go round the loop again; anything else finishes the
        // tribe.
        if (answer.extra_button == CustomButton::Portrait)
            shell_hooks().pick_leader_portrait(game.player_nation);
        else if (answer.extra_button != CustomButton::Titles)
            return TribeChoice::Made;
        else if (!edit_titles())
            return TribeChoice::CannotAsk;
    }
}

// A missing section is not an error here: the question is skipped and the name that `take_tribe`
// copied stays.
TribeChoice name_leader()
{
    std::string name = player_names().leader.str();
    Popup popup;
    if (popup.load_input_section(game_text_base, "NAME", max_name_length, name, PopupFlag::Cancel) &&
        run_in_scene(popup, tribe_scene, &name).cancelled())
        return TribeChoice::Cancelled;
    player_names().leader = name;
    return TribeChoice::Made;
}

/// False when the player cancelled.
bool choose_rival_tribe(int slot)
{
    Popup popup;
    popup.load_section(game_text_base, "OPPONENT", PopupFlag::Cancel);
    for (int index = 0; index < tribe_count; ++index) {
        if (const Tribe& tribe = tribes[index]; tribe.colour == slot)
            popup.add_option(name_with_leader(heap_string(tribe.plural), heap_string(tribe.leader)), index);
    }
    // With no tribe of this colour there is nothing to ask, and the slot's preset is left alone.
    if (popup.options.empty())
        return true;
    const SetupAnswer answer = run_in_scene(popup, {Placement::Centre, StartPicture::Rules});
    if (!answer.cancelled())
        preset_tribe[slot] = clamp(answer.option, 0, tribe_count - 1);
    return !answer.cancelled();
}

} // namespace

TribeChoice choose_tribe(int gender)
{
    Popup popup;
    if (!popup.load_section(game_text_base, "TRIBE", PopupFlag::Cancel))
        return TribeChoice::CannotAsk;
    popup.set_columns(tribe_columns);
    for (int index = 0; index < tribe_count; ++index)
        popup.add_option(heap_string(tribes[index].plural), index);
    popup.select_option(prefs.tribe);
    const SetupAnswer answer = run_in_scene(popup, tribe_scene);
    if (answer.cancelled())
        return TribeChoice::Cancelled;

    take_tribe(clamp(answer.option, 0, tribe_count - 1), gender);
    // An extra button asks for full customisation. The tribe is already taken at this point, so a
    // cancel in either question leaves that in place.
    return answer.extra_button != 0 ? customise_tribe() : name_leader();
}

bool choose_city_style()
{
    Popup popup;
    popup.load_section(game_text_base, "CUSTOMCITY", {PopupFlag::Cancel, PopupFlag::SelectablePictures});
    for (int style = 0; style < city_style_count; ++style) {
        // Each style is shown by a city of the largest size class.
        const Sprite& picture = art_sprites.city_sprites[city_picture_index(style, city_size_class_count - 1, false)];
        popup.add_picture(picture, style, label_text(Label::FirstCityStyle + style));
    }
    popup.select_option(player_tribe().city_style);
    popup.set_double_click_callback([] { return true; });
    if (run_in_scene(popup, {Placement::Left, StartPicture::CityStyle}).cancelled())
        return false;
    // The answer is the selected picture, not the popup's option; its id is the style given to
    // `add_picture`.
    player_names().city_style = wrap_i16(popup.pictures[popup.selected_picture].id);
    return true;
}

bool choose_rival_tribes()
{
    int count = 0;
    for (int slot = first_nation; slot < nation_slots; ++slot) {
        if (!is_alive(slot) || slot == game.player_nation)
            continue;
        // Counts the rivals asked about, not slots. If slots 1 to 4 are alive and the player has
        // 2, then slots 1, 3 and 4 become rivals 1, 2 and 3.
        number_slots[0] = ++count;
        if (!choose_rival_tribe(slot)) {
            // A cancel also discards the answers for earlier rivals, so no half-filled set of
            // presets remains.
            preset_tribe.fill(none);
            return false;
        }
    }
    return true;
}

} // namespace qor
