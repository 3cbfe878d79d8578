/*
 * Runs the palace screen as a series of modal waits on one full-screen picture window. Viewing
 * draws the palace once and waits for the player. Improving shows the palace with a message, then
 * the plan of pieces on offer, and, after a choice, the palace again without and with the new
 * piece. Both mouse and key handlers depend on `choosing_`, which is set only during the wait for
 * a piece; the click handler leaves its answer in `chosen_`. The windows must be created before
 * anything is drawn, and `leave` follows once the screen has been shown.
 */
#include "screens/palace/palace_screen.h"

#include "host/graphics/palette.h"
#include "klomb/windows/game_win.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/fullscreen/narration.h"
#include "screens/palace/palace_pieces.h"
#include "shell/art/dissolve.h"
#include "shell/media/sound_effects.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

constexpr int choice_picture = 100;
constexpr Rect caption_rect{0, 450, 640, 480};
constexpr Rect text_rect{100, 120, 540, 450};
constexpr int caption_font_size = 18;
constexpr int text_font_size = 24;
constexpr int coarse_cell = 8;
constexpr int fine_cell = 4;

class Palace {
public:
    explicit Palace(int nation) : nation_(nations[nation]) {}

    void view();
    void improve();

private:
    bool create_windows();
    void wait_for_player();
    bool ask_for_piece();
    void on_palace_click(Point at);
    void on_palace_key(int key);

    bool draw_layers(const std::vector<PalaceLayer>& layers);
    bool draw_palace();
    bool setup_palace_choice();
    void draw_caption();
    void draw_section(std::string_view key);

    // Refers to the record in the nations table, so an added piece changes the game itself.
    Nation& nation_;
    bool choosing_ = false;
    // Stays empty until a click hits a piece on offer; a refused click empties it again.
    std::optional<int> chosen_;
    Spot spots_ = palace_spots();
    Font caption_font_{FontFamily::Serif, caption_font_size, FontStyle::Bold | FontStyle::Italic};
    Font text_font_{FontFamily::Sans, text_font_size};
    FullScreen screen_;
    GameWin picture_window_;
};

// The library must be open before any picture is loaded. The handlers capture `this`, so the
// object has to outlive the window's modal loop; it does, as that loop runs inside `view` or
// `improve`.
bool Palace::create_windows()
{
    if (!screen_.open_library("pv.dll"))
        return false;
    screen_.create_backdrop(main_window);
    screen_.create_picture_window(picture_window_);
    picture_window_.on_left_click = [this](Point at) { on_palace_click(at); };
    picture_window_.on_key = [this](int key) { on_palace_key(key); };
    return true;
}

void Palace::wait_for_player()
{
    picture_window_.Repaint();
    // Input left over from a dissolve or from loading would otherwise end the wait at once.
    QXFlushInput();
    picture_window_.RunModal();
}

// Outside the choice any click ends the wait. During it, a click beside the spots, or on a piece
// that is not on offer, only makes a sound and the wait goes on.
void Palace::on_palace_click(Point at)
{
    if (choosing_) {
        const std::optional<HotSpot> spot = spots_.at(at);
        chosen_ = spot ? palace_choice(nation_, spot->kind) : std::nullopt;
        if (!chosen_) {
            play_sound(Sound::Feedback4);
            return;
        }
    }
    picture_window_.EndModal();
}

void Palace::on_palace_key(int key)
{
    // No key can end the choice, since a key names no piece.
    if (choosing_)
        play_sound(Sound::Feedback4);
    else if (is_dismissing_key(key))
        picture_window_.EndModal();
}

// Later layers cover earlier ones, so the order of the list matters. Stops at the first picture
// that cannot be loaded, with the layers before it already drawn.
bool Palace::draw_layers(const std::vector<PalaceLayer>& layers)
{
    for (const PalaceLayer& layer : layers) {
        GRPort picture;
        if (!screen_.load_picture(picture, layer.picture))
            return false;
        // Areas count from 1 and the window from 0: the Curtains' area at (1, 1) lands at (0, 0).
        cut_out(picture, layer.area).Draw(picture_window_, layer.area.left - 1, layer.area.top - 1);
        QXPumpMedia();
    }
    return true;
}

bool Palace::draw_palace()
{
    return draw_layers(palace_layers(nation_));
}

bool Palace::setup_palace_choice()
{
    GRPort plan;
    if (!screen_.load_picture(plan, choice_picture))
        return false;
    // The plan fills the whole window, and so wipes out the palace and the message drawn there
    // before.
    plan.CopyToPort(picture_window_, plan.bounds(), picture_window_.bounds());
    return draw_layers(palace_choice_layers(nation_));
}

void Palace::draw_caption()
{
    const std::string caption = '(' + label_text(Label::ClickToContinue) + ')';
    QXSetColor(host::Color::Black);
    picture_window_.DrawStringInRectWithFont(caption_font_, caption, caption_rect, TextAlign::Center);
    // The white copy lies one pixel up and left of the black one, which is left showing as a
    // shadow.
    QXSetColor(host::Color::White);
    picture_window_.DrawStringInRectWithFont(caption_font_, caption, caption_rect.moved(-1, -1), TextAlign::Center);
}

void Palace::draw_section(std::string_view key)
{
    // A missing section leaves the picture without text but does not stop the screen.
    const auto lines = section_lines(key);
    if (!lines)
        return;
    const std::string text = as_paragraph(*lines);
    QXSetColor(host::Color::Black);
    picture_window_.DrawTextWithFont(text_font_, text, text_rect, TextAlign::Center);
    QXSetColor(host::Color::White);
    picture_window_.DrawTextWithFont(text_font_, text, text_rect.moved(2, 2), TextAlign::Center);
}

/// False when a picture is missing, or the program closes before the player has chosen.
bool Palace::ask_for_piece()
{
    if (!setup_palace_choice())
        return false;
    draw_section("ADDTOTHRONE");
    draw_caption();
    dissolve_rect(picture_window_, {}, coarse_cell, Dissolve::FromTop);
    // Set only now, after the drawing, and cleared right after the wait, so that the later waits
    // accept any click again.
    choosing_ = true;
    wait_for_player();
    choosing_ = false;
    return chosen_.has_value();
}

void Palace::view()
{
    if (!create_windows() || !draw_palace())
        return;
    draw_caption();
    screen_.show(picture_window_);
    wait_for_player();
    screen_.leave(picture_window_);
}

void Palace::improve()
{
    if (!create_windows() || !draw_palace())
        return;
    // Keeps the palace before any text is drawn on it, so that it can be brought back clean after
    // the choice.
    GRPort saved_picture(full_picture_size.width, full_picture_size.height);
    picture_window_.CopyToPort(saved_picture, saved_picture.bounds(), saved_picture.bounds());
    draw_section("THRONE");
    draw_caption();
    screen_.show(picture_window_);
    wait_for_player();

    if (ask_for_piece()) {
        play_sound(Sound::Cheers);
        saved_picture.CopyToPort(picture_window_, saved_picture.bounds(), saved_picture.bounds());
        QXPumpMedia();
        dissolve_rect(picture_window_, {}, coarse_cell, Dissolve::FromBottom);
        // Added only after the old palace is back in view, so that the next dissolve reveals just
        // the new piece. The nation keeps it even if the pictures then fail to load.
        add_palace_piece(nation_, *chosen_);
        if (draw_palace()) {
            play_sound(Sound::Cheers);
            dissolve_rect(picture_window_, {}, fine_cell, Dissolve::FromLeft);
            draw_caption();
            wait_for_player();
        }
    }
    // Also reached when no piece was chosen; the nation is then unchanged.
    screen_.leave(picture_window_);
}

} // namespace

void improve_palace(int nation)
{
    if (can_improve_palace(nations[nation]))
        Palace(nation).improve();
}

void view_palace(int nation)
{
    Palace(nation).view();
}

} // namespace qor
