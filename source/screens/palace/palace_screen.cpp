#include "screens/palace/palace_screen.h"

#include "klomb/windows/game_win.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "screens/palace/palace_pieces.h"
#include "screens/picture_library.h"
#include "shell/art/dissolve.h"
#include "shell/media/sound_effects.h"
#include "shell/window/desktop.h"

namespace qor {
namespace {

constexpr Size picture_size{640, 480};
constexpr int choice_picture = 100;
constexpr Rect caption_rect{0, 450, 640, 480};
constexpr Rect text_rect{100, 120, 540, 450};
constexpr int caption_font_size = 18;
constexpr int text_font_size = 24;
// The display's own two, whatever the palette.
constexpr int black = 0;
constexpr int white = 255;
constexpr int coarse_cell = 8;
constexpr int fine_cell = 4;

std::string section_text(std::string_view key)
{
    std::string text;
    if (open_text_section(game_text_base, key)) {
        while (next_text_line() && !text_line.starts_with('@'))
            text += text_line + ' ';
    }
    close_text_file();
    return text;
}

class Palace {
public:
    explicit Palace(int nation) : nation_(nations[nation]) {}

    void view();
    void improve();

private:
    bool create_windows();
    void show();
    void hide();
    void wait_for_player();
    bool ask_for_piece();
    void on_click(Point at);
    void on_key(int key);

    bool draw_layers(const std::vector<PalaceLayer>& layers);
    bool draw_palace();
    bool draw_choice();
    void draw_caption();
    void draw_section(std::string_view key);

    Nation& nation_;
    bool choosing_ = false;
    std::optional<int> chosen_;
    Spot spots_ = palace_spots();
    Font caption_font_{FontFamily::Serif, caption_font_size, FontStyle::Bold | FontStyle::Italic};
    Font text_font_{FontFamily::Sans, text_font_size};
    PictureLibrary library_;
    CTable colours_;
    EventWin backdrop_;
    GameWin picture_window_;
};

bool Palace::create_windows()
{
    if (!library_.open("pv.dll"))
        return false;
    const Size screen = QXScreenRect().size();
    backdrop_.CreateWithParent("", WindowFlag::Popup, {}, screen, game_palette(), main_window);
    QXSetClientSize(backdrop_, screen);
    QXSetBackColor(backdrop_, black);
    const Point corner{(screen.width - picture_size.width) / 2, (screen.height - picture_size.height) / 2};
    picture_window_.CreateWithParent("", WindowFlag::Popup, corner, picture_size, colours_, backdrop_);
    picture_window_.SetSize(picture_size.width, picture_size.height);
    picture_window_.on_left_click = [this](Point at) { on_click(at); };
    picture_window_.on_key = [this](int key) { on_key(key); };
    return true;
}

void Palace::show()
{
    QXShowWindow(backdrop_);
    backdrop_.palette = &colours_;
    QXSelectPalette(backdrop_, colours_.hpalette());
    QXShowWindow(picture_window_);
    QXFocusWindow(picture_window_);
    QXPumpPaint();
}

void Palace::hide()
{
    QXHideWindow(picture_window_);
    backdrop_.palette = &game_palette();
    QXSelectPalette(backdrop_, game_palette().hpalette());
    QXHideWindow(backdrop_);
    QXPumpPaint();
}

void Palace::wait_for_player()
{
    picture_window_.Repaint();
    QXFlushInput();
    QXCaptureMouse(picture_window_);
    picture_window_.RunModal();
    QXReleaseMouse();
}

void Palace::on_click(Point at)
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

void Palace::on_key(int key)
{
    if (choosing_)
        play_sound(Sound::Feedback4);
    else if (key == KeyCode::Enter || key == KeyCode::Space || key == KeyCode::Escape)
        picture_window_.EndModal();
}

bool Palace::draw_layers(const std::vector<PalaceLayer>& layers)
{
    for (const PalaceLayer& layer : layers) {
        GRPort picture;
        if (!library_.load(picture, layer.picture, colours_))
            return false;
        cut_out(picture, layer.area).Draw(picture_window_, layer.area.left - 1, layer.area.top - 1);
        QXPumpMedia();
    }
    return true;
}

bool Palace::draw_palace()
{
    return draw_layers(palace_layers(nation_));
}

bool Palace::draw_choice()
{
    GRPort plan;
    if (!library_.load(plan, choice_picture, colours_))
        return false;
    plan.CopyToPort(picture_window_, plan.bounds(), picture_window_.bounds());
    return draw_layers(palace_choice_layers(nation_));
}

void Palace::draw_caption()
{
    const std::string caption = '(' + label_text(Label::ClickToContinue) + ')';
    QXSetColor(black);
    picture_window_.DrawStringInRectWithFont(caption_font_, caption, caption_rect, TextAlign::Center);
    QXSetColor(white);
    picture_window_.DrawStringInRectWithFont(caption_font_, caption, caption_rect.moved(-1, -1), TextAlign::Center);
}

void Palace::draw_section(std::string_view key)
{
    const std::string text = section_text(key);
    QXSetColor(black);
    picture_window_.DrawTextWithFont(text_font_, text, text_rect, TextAlign::Center);
    QXSetColor(white);
    picture_window_.DrawTextWithFont(text_font_, text, text_rect.moved(2, 2), TextAlign::Center);
}

/// False when a picture is missing, or the program closes before the player has chosen.
bool Palace::ask_for_piece()
{
    if (!draw_choice())
        return false;
    draw_section("ADDTOTHRONE");
    draw_caption();
    dissolve_rect(picture_window_, {}, coarse_cell, Dissolve::FromTop);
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
    show();
    wait_for_player();
    hide();
}

void Palace::improve()
{
    if (!create_windows() || !draw_palace())
        return;
    GRPort saved_picture(picture_size.width, picture_size.height);
    picture_window_.CopyToPort(saved_picture, saved_picture.bounds(), saved_picture.bounds());
    draw_section("THRONE");
    draw_caption();
    show();
    wait_for_player();

    if (ask_for_piece()) {
        play_sound(Sound::Cheers);
        saved_picture.CopyToPort(picture_window_, saved_picture.bounds(), saved_picture.bounds());
        QXPumpMedia();
        dissolve_rect(picture_window_, {}, coarse_cell, Dissolve::FromBottom);
        add_palace_piece(nation_, *chosen_);
        if (draw_palace()) {
            play_sound(Sound::Cheers);
            dissolve_rect(picture_window_, {}, fine_cell, Dissolve::FromLeft);
            draw_caption();
            wait_for_player();
        }
    }
    hide();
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
