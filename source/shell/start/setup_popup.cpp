/*
 * Pairs a popup with a painting: the start window opens, the popup runs until it is answered, and
 * the window closes again.
 */
#include "shell/start/setup_popup.h"

#include "model/text/text_settings.h"
#include "shell/media/sound_effects.h"
#include "shell/menus/main_window.h"

#include <fmt/core.h>

namespace qor {
namespace {

int x_across_from(Placement side)
{
    // The popup takes the side opposite the painting; a negative offset counts from the right
    // edge, or from the foot for y.
    if (side == Placement::Centre)
        return popup_centred;
    return side == Placement::Left ? -start_margin().x : start_margin().x;
}

} // namespace

SetupAnswer run_in_scene(Popup& popup, Scene scene, std::string* text_out)
{
    if (program_is_closing())
        return {popup_cancelled};
    start_win.open(scene.side, Placement::Top, scene.picture);
    popup.set_position(x_across_from(scene.side), -start_margin().y);
    const int option = popup.run(text_out);
    start_win.close();
    // If the program began to close meanwhile, the answer is dropped and counts as cancelled.
    if (option == popup_cancelled || program_is_closing())
        return {popup_cancelled};
    play_sound(Sound::MenuOk);
    return {option, popup.extra_button_number};
}

SetupAnswer ask_in_scene(std::string_view key, Scene scene, int selected)
{
    Popup popup;
    if (!popup.load_section(game_text_base, key, PopupFlag::Cancel, selected))
        return {selected};
    return run_in_scene(popup, scene);
}

std::string name_with_leader(std::string_view plural, std::string_view leader)
{
    return fmt::format("{} ({})", plural, leader);
}

} // namespace qor
