/*
 * Shows the option dialogs and carries their check boxes back to the game and the preferences. In
 * ask_options each box stands for the option at the same index of its array, while the message
 * options are copied as a whole set of bits with the sense reversed. Cancelling a dialog leaves
 * both the game and the preferences as they were. Confirmed changes to the music take effect at
 * once.
 */
#include "shell/commands/option_dialogs.h"

#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/text/substitution.h"
#include "qx/pc/media/music.h"
#include "shell/map/map_redraw.h"
#include "shell/media/music.h"
#include "shell/menus/menu_model.h"
#include "shell/popup/show_popup.h"

#include <array>
#include <span>

namespace qor {
namespace {

// In the order of the check boxes.
constexpr std::array game_option_boxes{GameOption::SoundEffects,     GameOption::Music,
                                       GameOption::AlwaysWait,       GameOption::Autosave,
                                       GameOption::ShowForeignMoves, GameOption::NoPauseAfterMoves,
                                       GameOption::NoMoveAnimation,  GameOption::Advice,
                                       GameOption::Tutorial,         GameOption::MoveWithMouse,
                                       GameOption::MapKeysReachCity};
constexpr std::array graphic_option_boxes{GameOption::PalaceScreen,    GameOption::LeaderScreens,
                                          GameOption::AnimatedHeralds, GameOption::PediaForAdvances,
                                          GameOption::HighCouncil,     GameOption::WonderMovies};

/// A box for each of these bits of the message options, ticked while the bit is clear.
constexpr std::uint16_t message_option_bits = 0x7FF;

void remember_game_options()
{
    prefs.game_options = game.options;
    write_preferences();
}
/// False when cancelled.
bool ask_options(std::string_view key, std::span<const GameOption> boxes)
{
    // The check marks are shared by the dialogs, so those of an earlier one must go first.
    clear_popup_checks();
    for (int box = 0; box < std::ssize(boxes); ++box)
        set_popup_check(box, option_on(boxes[box]));
    // Only 0 confirms. Until then the ticks live in the popup alone, so cancelling needs no
    // undoing.
    if (show_popup(key, PopupFlag::Cancel) != 0)
        return false;
    for (int box = 0; box < std::ssize(boxes); ++box)
        game.options.set(boxes[box], get_popup_check(box));
    return true;
}

} // namespace

void show_game_options()
{
    // Must be read before the dialog can change it, so that apply_music_option can tell music just
    // switched on from music that was already on.
    const bool music_was_on = option_on(GameOption::Music);
    set_string_slot(0, QOR_VERSION);
    if (!ask_options("GAMEOPTIONS", game_option_boxes))
        return;
    apply_music_option(music_was_on);
    remember_game_options();
}

void show_graphic_options()
{
    if (ask_options("GRAPHICOPTIONS", graphic_option_boxes))
        remember_game_options();
}

void show_message_options()
{
    // With bits 0x003 set, the boxes become 0x7FC: the first two unticked, the rest ticked. The
    // mask drops the higher bits that the inversion sets.
    popup_checks = ~game.message_options.bits() & message_option_bits;
    if (show_popup("MESSAGEOPTIONS", PopupFlag::Cancel) != 0)
        return;
    game.message_options = Flags<MessageOption>::from_bits(~popup_checks & message_option_bits);
    prefs.message_options = game.message_options;
    write_preferences();
}

void toggle_map_grid()
{
    game.options.toggle(GameOption::MapGrid);
    menu_model().set_item_checked(Command::MapGrid, option_on(GameOption::MapGrid));
    redraw_all_map_views(viewing_nation, true);
    remember_game_options();
}

void apply_music_option(bool was_on)
{
    if (!option_on(GameOption::Music)) {
        stop_music();
        return;
    }
    // Only a change from off to on opens the disc afresh; music that was already on goes straight
    // to update_music.
    if (!was_on) {
        QXStopCD();
        QXCloseCD();
        QXOpenCD();
        init_cd_music();
    }
    update_music();
}

} // namespace qor
