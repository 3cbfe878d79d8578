/*
 * Lets the player choose from two lists. For music, the number of tracks on the disc selects the
 * section of game text that lists them, and the option picked is an offset from first_music_track.
 * For wonders, the list is built from the rule tables and comes back after each movie until the
 * player cancels it.
 */
#include "shell/commands/jukebox.h"

#include "base/resettable.h"
#include "engine/outside/screens.h"
#include "model/music_disc.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "qx/pc/media/music.h"
#include "shell/media/music.h"
#include "shell/popup/popup.h"
#include "shell/popup/show_popup.h"

namespace qor {
namespace {

constexpr int wonder_list_width = 440;
constexpr int wonder_list_lines = 16;

// Lets the list open on the wonder shown last; a reset takes it back to the first.
int last_wonder_picked = 0;
const OnReset reset_wonder{[] { last_wonder_picked = 0; }};

/// Each disc is known by its number of tracks. Empty for any other.
std::string_view track_list_key(int track_count)
{
    switch (track_count) {
    case MusicDisc::Standard: return "PICKMUSIC";
    case MusicDisc::Scenarios: return "PICKMUSICSCENARIO";
    case MusicDisc::Extended: return "PICKMUSICOSKETH";
    default: return {};
    }
}

std::string_view find_track_list()
{
    // An unknown track count is not final: the disc is closed and counted again, up to
    // disc_attempts times, before the empty key reports failure.
    for (int attempt = 0; attempt < disc_attempts; ++attempt) {
        if (const std::string_view key = track_list_key(QXCountCDTracks()); !key.empty())
            return key;
        QXCloseCD();
    }
    return {};
}

int ask_for_wonder()
{
    Popup popup({PopupFlag::Cancel, PopupFlag::ListBox});
    popup.set_width(wonder_list_width);
    popup.set_list_box(wonder_list_lines, wonder_list_width);
    for (int wonder = 0; wonder < wonder_count; ++wonder)
        popup.add_option(heap_string(improvements[wonder_improvement(wonder)].name), wonder);
    popup.select_option(last_wonder_picked);
    return popup.run();
}

} // namespace

void pick_music_track()
{
    const std::string_view key = find_track_list();
    if (key.empty()) {
        show_popup("NOPICKMUSIC");
        return;
    }
    Popup popup;
    if (!popup.load_section(game_text_base, key, PopupFlag::Cancel))
        return;
    // An earlier track has no option to select. Track first_music_track + 3 is option 3, and
    // choosing option 3 plays that track.
    if (music.track >= first_music_track)
        popup.select_option(music.track - first_music_track);
    if (const int chosen = popup.run(); chosen != popup_cancelled)
        play_music_track(chosen + first_music_track, true);
}

void pick_wonder_movie()
{
    for (int wonder = ask_for_wonder(); wonder != popup_cancelled; wonder = ask_for_wonder()) {
        last_wonder_picked = wonder;
        screens().show_wonder_screen(wonder);
    }
}

} // namespace qor
