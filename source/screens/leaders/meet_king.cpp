/*
 * Builds and runs the screen behind a meeting with a foreign leader: a tiled backdrop window, the
 * throne room above it and, if the option is on, a herald's movie over the room. The parts share
 * one palette, each filling its own range of entries while the screen is set up. At most one
 * screen is held, in `meeting`, and the mood calls and the sound callback look there and do
 * nothing when it is empty. Opening replaces any earlier screen, and a failed set-up leaves none.
 */
#include "screens/leaders/meet_king.h"

#include "host/host.h"
#include "model/map/world_map.h"
#include "model/records/tables.h"
#include "qx/pc/resources.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/leaders/herald.h"
#include "screens/leaders/leader_art.h"
#include "screens/leaders/plaques.h"
#include "shell/art/art_sprites.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/popup/popup_settings.h"

namespace qor {
namespace {

constexpr Size room_size{640, 480};
// The last entry of `throne_room_colours`, which covers 40 entries from 106; outside that range
// the colour would not reach the shared palette.
constexpr int banner_entry = 145; ///< The throne room's entry that takes the nation's colour.

class MeetKing : public EventWin {
public:
    explicit MeetKing(int other) : other_(other), tribe_(nations[other].tribe) {}
    ~MeetKing() override;

    bool set_up();
    void show();
    void hide();
    void set_mood(LeaderMood mood);

    Sound drum_loop() const { return drum_loop_of(tribe_); }

private:
    bool create_backdrop();
    bool create_room();
    bool draw_portrait();

    int other_;
    int tribe_;
    // Set by show(), so that a screen which failed in set_up() leaves the popup settings alone
    // when it is destroyed.
    bool up_ = false;
    CTable colours_;
    GRPort tile_;
    ResourceFile library_;
    GameWin room_;
    std::optional<Herald> herald_;
};

/// Null unless the screen is up.
std::unique_ptr<MeetKing> meeting;

MeetKing::~MeetKing()
{
    if (up_) {
        set_popup_parent(nullptr);
        set_popup_palette(nullptr);
    }
    // The windows go before the palette and the tile that they show.
    herald_.reset();
    // The room was created with the backdrop as its parent, so it goes first.
    QXDisposeWindow(room_);
    QXDisposeWindow(*this);
}

bool MeetKing::set_up()
{
    copy_colours(game_palette(), colours_, interface_colours);
    // The order matters: the backdrop is the room's parent, and the markers, plaques and portrait
    // are drawn into the room. The first failure gives up the whole screen.
    if (!open_picture_library(library_, leader_library) || !create_backdrop() || !create_room() ||
        !draw_power_markers(room_, other_) || !draw_advance_plaques(room_, other_) || !draw_portrait())
        return false;
    // The herald comes last, over the finished picture. It is optional: if its set-up fails it is
    // dropped and the screen opens without it.
    if (option_on(GameOption::AnimatedHeralds) && !herald_.emplace(tribe_).set_up(room_, colours_))
        herald_.reset();
    // Done once the room, the portrait and the herald have all put their colours in.
    room_.SyncPalette(colours_);
    return true;
}

bool MeetKing::create_backdrop()
{
    if (!load_library_picture(tile_, LeaderPicture::BackdropTile, &game_palette(), interface_colours))
        return false;
    create_backdrop_window(*this, main_window);
    QXSetTiledBackground(*this, &tile_);
    return true;
}

bool MeetKing::create_room()
{
    const Point place{(screen_width - room_size.width) / 3, (screen_height - room_size.height) / 3};
    room_.CreateWithParent("", WindowFlag::Popup, place, room_size, colours_, *this);
    CTable room_colours;
    if (!load_library_picture(room_, LeaderPicture::FirstThroneRoom + nations[other_].government, &room_colours))
        return false;
    // The nation's colour has to be entered before the copy below, which carries it into the
    // shared palette.
    room_colours.SetEntry(banner_entry, game_palette().GetEntry(nation_colours[nation_colour_index(other_)].main));
    copy_colours(room_colours, colours_, throne_room_colours);
    return true;
}

bool MeetKing::draw_portrait()
{
    Sprite portrait;
    if (!load_leader_portrait(nations[other_].leader_portrait, portrait, colours_))
        return false;
    portrait.Draw(room_, portrait_rect.left, portrait_rect.top);
    return true;
}

void MeetKing::show()
{
    up_ = true;
    set_popup_parent(&room_);
    set_popup_palette(&colours_);

    QXShowWindow(*this);
    QXSelectPalette(*this, colours_.hpalette());
    QXSelectPalette(main_window, colours_.hpalette());
    if (herald_)
        herald_->show();
    QXShowWindow(room_);
    QXFocusWindow(room_);
    if (herald_)
        herald_->enter();
    // Everything needed from the library has been drawn or copied by now.
    library_.Close();

    // The choice depends only on the map's seed and the nation, so a leader has the same fanfare
    // throughout a game. The drum loop follows on the same channel, if a screen is still up by
    // then.
    play_sound(Sound::Fanfare1 + (static_cast<std::uint16_t>(world_map.seed) + other_) % fanfare_count,
               leader_sound_channel, false, [](int) {
                   if (meeting)
                       play_sound(meeting->drum_loop(), leader_sound_channel, true);
               });
}

void MeetKing::hide()
{
    QXHideWindow(room_);
    // Both windows return to the game's palette here, because `colours_` is destroyed together
    // with the screen.
    QXSelectPalette(*this, game_palette().hpalette());
    QXSelectPalette(main_window, game_palette().hpalette());
    QXHideWindow(*this);
}

void MeetKing::set_mood(LeaderMood mood)
{
    if (herald_)
        herald_->react(mood);
}

void take_down_screen()
{
    // Moving the pointer out empties `meeting` first, so the sound callback finds no screen while
    // this one is being taken down. The screen is destroyed at the end of the block.
    if (const std::unique_ptr<MeetKing> screen = std::move(meeting)) {
        stop_sound(screen->drum_loop());
        screen->hide();
    }
}

} // namespace

void open_meet_king(int /*player*/, int other)
{
    stop_music();
    take_down_screen();
    if (!option_on(GameOption::LeaderScreens))
        return;
    auto screen = std::make_unique<MeetKing>(other);
    if (!screen->set_up())
        return;
    // Stored before show(), whose sound callback looks the screen up here.
    meeting = std::move(screen);
    host::at_stop([] { meeting.reset(); });
    meeting->show();
}

void set_king_mood(LeaderMood mood)
{
    if (meeting)
        meeting->set_mood(mood);
}

void close_meet_king()
{
    if (!meeting)
        return;
    take_down_screen();
    set_popup_default_position(0, 0);
    update_music();
}

} // namespace qor
