// The endings that are told as a story: the archaeologists, and the two arrivals at the new world.
#include "host/graphics/palette.h"
#include "host/text/letter_case.h"
#include "model/calendar.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/sound_ids.h"
#include "model/text/substitution.h"
#include "model/text/text_builders.h"
#include "qx/pc/pctimer.h"
#include "screens/fullscreen/endings.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/fullscreen/narration.h"
#include "shell/art/dissolve.h"
#include "shell/media/media_paths.h"
#include "shell/media/music.h"
#include "shell/menus/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/window/desktop.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

namespace GeneralPicture {
// The first two pictures are loaded for their colours alone and are not shown; the third is shown
// itself.
constexpr int ArrivalColours = 2000;
constexpr int LoserColours = 4000;
constexpr int RivalArrival = 30000;
} // namespace GeneralPicture

// Sections 0 to 2 are told over the first frame. Section 3 is kept for later: the landfall during
// the arrival movie, or the epitaph after the dig.
constexpr int sections_before_movie = 3;
constexpr int bold_italic = FontStyle::Bold | FontStyle::Italic;

constexpr Rect loser_text_area{40, 100, 600, 480};
constexpr Rect epitaph_area{229, 76, 429, 209};
constexpr int rememberable_advances = 100;

constexpr Rect arrival_text_area{2, 100, 638, 480};
constexpr int arrival_text_colour = 241;
constexpr int landfall_text_top = 12;

constexpr Size rival_picture_size{640, 240};
constexpr int rival_text_margin = 10;
constexpr int rival_sections = 5;

/// A movie that waits on its first frame while a story is told over it, and cannot be cut short.
struct MovieScreen {
    // Declared before the movie, and so destroyed after it, because the movie borrows its palette.
    FullScreen screen;
    AVIVideo movie;

    // Takes the path by value because resolving it changes it. Nothing is visible yet when this
    // returns, so a failure leaves the display as it was.
    bool open(std::string path, int palette_picture)
    {
        shell_hooks().close_external_pedia();
        find_game_cd();
        if (!resolve_media_path(path) || !screen.open_library(general_art_library))
            return false;
        if (lies_on_game_cd(path))
            stop_music();
        screen.create_backdrop(main_window);
        // The picture goes into a port that is dropped at once; what remains is its palette in
        // screen.colours, which the movie is given below.
        if (GRPort unseen; !screen.load_picture(unseen, palette_picture) || !open_full_screen_movie(movie, path))
            return false;
        movie.SetPalette(screen.colours);
        // Puts the first frame into the window, where a Narration made after this call finds it as
        // its clean picture.
        QXNextAVIFrame(movie);
        // The handler holds this object's address, so a MovieScreen must not be moved once it is
        // open. No click or key handler is set, which is why the movie plays to its end.
        movie.on_finished = [this] { movie.EndModal(); };
        return true;
    }

    void play_to_the_end()
    {
        movie.Play();
        movie.RunModal();
    }
};

std::string in_case(std::string text, char (*change)(char))
{
    std::transform(text.begin(), text.end(), text.begin(), change);
    return text;
}

/// Empty for a nation that knows nothing.
std::string first_known_advance(int nation)
{
    std::string name;
    for (int advance = 0; advance < rememberable_advances; ++advance) {
        if (knows_advance(nation, advance)) {
            append_heap_string(name, advances[advance].name);
            break;
        }
    }
    return name;
}

void carve_epitaph(GameWin& window, const Font& font)
{
    // The text is put into capitals after substitution, so that the names filled in become
    // capitals too.
    if (const auto lines = section_lines("ARCHAEOLOGISTS3")) {
        QXSetColor(host::Color::Black);
        window.DrawTextWithFont(font, in_case(substitute_text(as_paragraph(*lines)), host::upper_case), epitaph_area,
                                TextAlign::Center);
        dissolve_rect(window, epitaph_area, dissolve_cell, Dissolve::Random);
    }
    // Outside the condition, so the last frame is held for the reading time even when there is no
    // epitaph.
    QXWait(reading_time);
}

// The traveller supplies the voyage, and the addressed nation supplies the leader who is spoken
// to. They are the same for one's own arrival and differ for a rival's. Colonists are counted in
// ten-thousands: 4 becomes "40,000".
void fill_voyage_slots(int traveller, int addressed)
{
    const Nation& nation = nations[traveller];
    set_string_slot(0, year_text(nation.spaceship_launch_year));
    set_string_slot(1, fmt::format("{}0,000", nation.spaceship_colonists));
    set_string_slot(2, nation_adjective(traveller));
    set_string_slot(3, year_text(nation.spaceship_arrival));
    set_string_slot(4, leader_name(addressed));
}

void proclaim_landfall(GameWin& window, const Font& font)
{
    const auto lines = section_lines("CENTAURI3");
    if (!lines)
        return;
    set_text_font(font);
    set_text_colours(host::Color::White, host::Color::Black, 1, 1);
    // Starts with no height and grows with each line, its bottom being the top of the next one.
    // Two lines of height 20 take it from 12 to 32 to 52, and only rows 12 to 52 are then
    // dissolved in.
    Rect written{arrival_text_area.left, landfall_text_top, arrival_text_area.right, landfall_text_top};
    for (const std::string& line : *lines) {
        draw_text_centred(window, substitute_text(line), written.left, written.bottom, written.width());
        written.bottom += QXLineHeight(font.handle);
    }
    set_text_font(frame_fonts().text);
    dissolve_rect(window, written, dissolve_cell, Dissolve::Random);
}

void show_own_arrival(int nation)
{
    // The music stops even if the movie then cannot be opened.
    stop_music();
    MovieScreen arrival;
    if (!arrival.open("qor2\\video\\winwin.avi", GeneralPicture::ArrivalColours))
        return;
    Narration narration(arrival.movie, bold_italic);
    arrival.movie.cue_frame = landfall_frame;
    // Runs inside play_to_the_end, while the locals it refers to are still alive. The text it
    // shows uses the slots filled before the narration.
    arrival.movie.on_cue = [&] {
        arrival.movie.follow_sound = false;
        proclaim_landfall(arrival.movie, narration.font());
    };

    arrival.screen.show(arrival.movie);
    fill_voyage_slots(nation, nation);
    narration.tell("CENTAURI", sections_before_movie, arrival_text_area, arrival_text_colour);
    arrival.play_to_the_end();
    arrival.screen.leave(arrival.movie);
}

void show_rival_arrival(int rival)
{
    FullScreen screen;
    if (!screen.open_library(general_art_library))
        return;
    screen.create_backdrop(main_window);
    GameWin window;
    screen.create_picture_window(window, rival_picture_size);
    // Loaded straight into the window's port, so the window has to exist first, and the Narration
    // below can copy the picture from it.
    if (!screen.load_picture(window, GeneralPicture::RivalArrival))
        return;
    Narration narration(window, bold_italic);
    // The top is chosen so that two lines stand in the middle: with a font height of 20 it is (240
    // - 40) / 2 = 100. Longer texts run on downwards.
    const Rect area{rival_text_margin, (rival_picture_size.height - 2 * narration.font().height) / 2,
                    rival_picture_size.width - rival_text_margin, rival_picture_size.height};

    screen.show(window);
    fill_voyage_slots(rival, viewing_nation);
    narration.tell("CENTAURI_BEATEN", rival_sections, area, host::Color::White);
    screen.leave(window);
}

} // namespace

void show_loser_screen(int nation)
{
    MovieScreen dig;
    if (!dig.open("qor2\\video\\loser.avi", GeneralPicture::LoserColours))
        return;
    Narration narration(dig.movie, FontStyle::Italic);

    // Started after the movie is open, because opening may stop the music, and a missing movie
    // should not bring on the funeral track.
    play_music_track(MusicTrack::Funeral, true);
    dig.screen.show(dig.movie);
    set_string_slot(0, in_case(first_known_advance(nation), host::lower_case));
    set_string_slot(1, leader_name(nation));
    narration.tell("ARCHAEOLOGISTS", sections_before_movie, loser_text_area, host::Color::White);
    dig.play_to_the_end();
    // When the program is closing, the epitaph and its long wait are skipped.
    if (!program_is_closing())
        carve_epitaph(dig.movie, narration.font());
    dig.screen.leave(dig.movie);
}

void show_spaceship_arrival(int nation)
{
    // Zero counts as one's own arrival; -3 is the arrival of rival 3.
    if (nation >= 0)
        show_own_arrival(nation);
    else
        show_rival_arrival(-nation);
}

} // namespace qor
