/*
 * Runs the council window, in which five advisors speak through clips of one movie. Set-up builds
 * the window, settles moods, look and anarchy, and copies a still of each advisor from the movie;
 * without the texts or the movie the council is not shown. A button press then reads a
 * conversation, and the movie's finish callback leads from one speaker to the next until the list
 * runs out. The movie window lies over the cell of whoever speaks, and hiding it uncovers the
 * still. Under anarchy there are no conversations, only a movie that starts by itself.
 */
#include "screens/council/council.h"

#include "engine/nation/advisors.h"
#include "klomb/avi_video.h"
#include "model/nations/era.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "model/text/text_settings.h"
#include "screens/council/council_cheat.h"
#include "shell/art/grey.h"
#include "shell/art/startup_art.h"
#include "shell/media/media_paths.h"
#include "shell/media/movies.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/popup/popup.h"
#include "shell/window/drawing.h"
#include "shell/window/qor_win.h"

#include <fmt/core.h>

#include <utility>

namespace qor {
namespace {

constexpr int side = default_border_width;
constexpr int bevel = frame_bevel_lines;
constexpr Size cell_size{90, 122};
constexpr Size advisor_button_size{75, 22};
constexpr int advisor_button_indent = 7;
constexpr int speech_height = 100;
constexpr int bottom_band = 30;
constexpr int speech_margin = 2;
constexpr int speech_font_size = 14;
constexpr int close_button_id = 202;
constexpr int anarchy_still_frame = 1;

// In the order of the Advisor enum, like the opinions below, because buttons, cells and moods
// share that index.
constexpr std::array<Label, Advisor::Count> advisor_labels{Label::Military, Label::Science, Label::Trade,
                                                           Label::ForeignAdvisor, Label::AttitudeAdvisor};

CouncilMoods form_opinions(int nation, int era)
{
    return {military_advisor_opinion(nation), science_advisor_opinion(nation, era), trade_advisor_opinion(nation, era),
            foreign_advisor_opinion(nation, era), attitude_advisor_opinion(nation)};
}

// French puts the adjective after the noun; German adds an ending, so "römisch" becomes
// "römischer".
std::string council_title(int nation)
{
    const std::string& council = label_text(Label::HighCouncil);
    if (language == Language::French)
        return fmt::format("{} {}", council, nation_adjective(nation));
    return fmt::format("{}{} {}", nation_adjective(nation), language == Language::German ? "er" : "", council);
}

class Council : public GameWin {
public:
    explicit Council(int nation) : nation_(nation), sitting_{.look = nation_era(nation)} {}

    bool set_up(bool cheat);
    void run();

private:
    Rect cell(int advisor) const;
    Point picture_place(int advisor) const { return cell(advisor).top_left() + Point{1, 1}; }
    Rect speech_frame() const;
    Rect speech_box() const { return speech_frame().inflated(-bevel - speech_margin, -bevel - speech_margin); }
    // Names the movie and, outside anarchy, the text file: look 2 gives "council2", or "anarchy2"
    // under anarchy.
    std::string base_name() const
    {
        return fmt::format("{}{}", sitting_.anarchy ? "anarchy" : "council", sitting_.look);
    }

    void create_window();
    void draw_frame();
    bool open_movie();
    void draw_pictures();

    void press(int button);
    void hear_next_speaker();
    void clear_speech_box();
    void draw_speech(const std::string& text);

    const int nation_;
    const int top_ = default_title_bar_height;
    // Five cells with six gaps across: 450 pixels plus six times the side. The second title bar
    // height leaves a band for the buttons beneath the cells.
    const Size size_{Advisor::Count * (cell_size.width + side) + side,
                     2 * top_ + bevel + cell_size.height + speech_height + bottom_band};
    const Font speech_font_{FontFamily::Serif, speech_font_size};
    CouncilSitting sitting_;

    std::array<SButton, Advisor::Count> advisor_buttons_;
    SButton close_button_;
    Popup text_area_;
    AVIVideo movie_;

    std::vector<Speech> conversation_;
    std::size_t next_speaker_ = 0;
    // Top of the next text in the speech box; moves down as each speaker adds to it.
    int text_y_ = 0;
};

Rect Council::cell(int advisor) const
{
    return Rect::from_size({side + advisor * (side + cell_size.width), top_}, cell_size);
}

// Larger than the field inside by one bevel all round, so that the inside is 100 pixels high and
// lines up with the outer edges of the cells.
Rect Council::speech_frame() const
{
    const int bottom = size_.height - bevel - bottom_band;
    return {side - bevel, bottom - speech_height - 2 * bevel, size_.width + bevel - side, bottom};
}

// After false, run must not be called. The moods are formed with the nation's own era; a look
// changed by the cheat does not alter them.
bool Council::set_up(bool cheat)
{
    create_window();
    draw_frame();
    Repaint();

    sitting_.moods = form_opinions(nation_, sitting_.look);
    if (cheat && !edit_council_sitting(sitting_))
        return false;
    // Comes after the cheat, so a nation in anarchy stays so whatever the player has set.
    if (nations[nation_].government == Government::Anarchy)
        sitting_.anarchy = true;
    for (SButton& button : advisor_buttons_)
        button.Enable(!sitting_.anarchy);
    // A trial reading: its speeches are dropped, and it only shows whether the texts can be read.
    // Anarchy needs none.
    if (!sitting_.anarchy && read_conversation(base_name(), Advisor::Military, sitting_.moods).empty())
        return false;

    text_area_.init({PopupFlag::Modeless, PopupFlag::Transparent, PopupFlag::UnscaledWidth},
                    {this, this, speech_box()});
    if (!open_movie())
        return false;
    draw_pictures();
    return true;
}

void Council::create_window()
{
    CreateWithParent("", {WindowFlag::Popup, WindowFlag::DragBand, WindowFlag::ThinBorder}, {}, size_, art_palette(),
                     main_window);
    QXSetDragHeight(*this, top_);

    // The buttons are too narrow for the larger font of a large screen.
    const Font* const usual_font = std::exchange(qx_button_font, &speech_font_);
    const auto pressed = [this](int button) { press(button); };
    for (int advisor = 0; advisor < Advisor::Count; ++advisor) {
        const Point at{cell(advisor).left + advisor_button_indent,
                       cell(advisor).bottom - 1 + ((top_ - advisor_button_size.height) >> 1)};
        advisor_buttons_[advisor].Create(*this, advisor, Rect::from_size(at, advisor_button_size),
                                         label_text(advisor_labels[advisor]), pressed);
    }
    // The button font is a global pointer, so it is put back as soon as the advisors' buttons
    // exist; the close button already uses the usual font.
    qx_button_font = usual_font;
    const Rect close_rect{side, size_.height - bottom_band + 1, size_.width - side, size_.height - bevel - 1};
    close_button_.Create(*this, close_button_id, close_rect, label_text(Label::Cancel), pressed);
    // Enter closes it as it closes every other popup; a player who is new to the council would otherwise be stuck.
    default_button = &close_button_;
    cancel_button = &close_button_;
}

void Council::draw_frame()
{
    const auto draw_well = [this](const Rect& outside, int colour) {
        fill_rect(*this, draw_bevels(*this, outside, bevel, frame_dark_colour, frame_light_colour), colour);
    };
    tile_pattern(*this, art_tile(), bounds());
    for (int advisor = 0; advisor < Advisor::Count; ++advisor)
        draw_well(cell(advisor).inflated(bevel, bevel), Colour::Black);
    draw_well(speech_frame(), Colour::Background);
    draw_bevels(*this, bounds(), bevel, frame_light_colour, frame_dark_colour);

    const Font& font = frame_fonts().title;
    const std::string title = council_title(nation_);
    const Point at{(size_.width - QXTextWidth(font.handle, title)) / 2, bevel + 1};
    draw_plain_text(*this, font, title, at + Point{1, 1}, Colour::TitleShadow);
    draw_plain_text(*this, font, title, at, Colour::Title);
}

bool Council::open_movie()
{
    movie_.CreateWithParent("", WindowFlag::Child, {}, *this);
    std::string path = fmt::format("qor2\\video\\{}.avi", base_name());
    if (!resolve_media_path(path))
        return false;
    if (!open_movie_file(movie_, path))
        return false;
    movie_.SetPalette(art_palette());
    movie_.on_finished = [this] { hear_next_speaker(); };
    return true;
}

void Council::draw_pictures()
{
    const auto copy_frame = [this](int frame, Point to) {
        // The copies belong to the council window, so they remain when the movie window is hidden.
        movie_.Seek(frame);
        movie_.CopyToPort(*this, movie_.bounds(), movie_.bounds().moved(to));
    };
    if (sitting_.anarchy) {
        copy_frame(anarchy_still_frame, picture_place(0) + Point{1, 1});
        return;
    }
    for (int advisor = 0; advisor < Advisor::Count; ++advisor) {
        const std::optional<int> frame = read_resting_frame(base_name(), advisor, sitting_.moods[advisor]);
        if (!frame)
            return;
        copy_frame(*frame, picture_place(advisor));
    }
}

// Switches popups and screen to the art palette for the modal loop and back afterwards. A change
// made before the loop needs its counterpart after it.
void Council::run()
{
    set_popup_palette(&art_palette());
    fade_screen_to_grey();
    QXSelectPalette(main_window, art_palette().hpalette());
    QXCenterWindow(*this);
    text_area_.run();
    QXShowWindow(*this);
    QXFocusWindow(*this);
    // Nobody can be asked, so the movie starts unprompted. Its end changes nothing, because
    // hear_next_speaker returns at once under anarchy.
    if (sitting_.anarchy) {
        QXMoveWindow(movie_, picture_place(0));
        QXShowWindow(movie_);
        movie_.Play();
    }

    RunModal();

    QXStopAllWaves();
    draw_frame();
    QXHideWindow(*this);
    text_area_.close();
    QXSelectPalette(main_window, game_palette().hpalette());
    fade_screen_from_grey();
    set_popup_palette(&game_palette());
}

// Closing and a missing section end the same way: the conversation stays empty and the modal loop
// ends. The section is read afresh at each press, so lines that depend on a roll can fall
// differently the next time.
void Council::press(int button)
{
    QXStopAllWaves();
    movie_.Stop();
    if (button != close_button_id && sitting_.anarchy)
        return;
    clear_speech_box();
    conversation_.clear();
    if (button != close_button_id)
        conversation_ = read_conversation(base_name(), button, sitting_.moods);
    if (conversation_.empty()) {
        EndModal();
        return;
    }
    next_speaker_ = 0;
    hear_next_speaker();
}

// Called by press for the first speaker and by the movie for the others. Hiding the movie first
// uncovers the last speaker's still, also when nobody is left to speak.
void Council::hear_next_speaker()
{
    if (sitting_.anarchy)
        return;
    QXHideWindow(movie_);
    if (next_speaker_ >= conversation_.size())
        return;
    const Speech speech = conversation_[next_speaker_++];
    QXMoveWindow(movie_, picture_place(speech.advisor));
    draw_speech(speech.text);
    // Done before the window is shown, so that it does not appear with a frame of the previous
    // clip.
    movie_.Seek(speech.first_frame);
    QXShowWindow(movie_);
    movie_.PlayRange(speech.first_frame, speech.last_frame);
}

void Council::clear_speech_box()
{
    fill_rect(*this, speech_box(), Colour::Background);
    text_y_ = speech_box().top + speech_margin;
}

// Texts should fit into two lines: one wider than the area counts as two, however long it is, and
// the next speaker starts below that. An empty text still takes up one line.
void Council::draw_speech(const std::string& text)
{
    const Rect box = speech_box();
    const Rect area{box.left + speech_margin, text_y_, box.right - speech_margin, box.bottom};
    QXSetColor(Colour::BevelLight);
    DrawTextWithFont(speech_font_, text, area.moved(1, 1), TextAlign::Left);
    QXSetColor(Colour::Black);
    DrawTextWithFont(speech_font_, text, area, TextAlign::Left);
    const int lines = QXTextWidth(speech_font_.handle, text) > area.width() ? 2 : 1;
    text_y_ += lines * QXLineHeight(speech_font_.handle);
    Repaint();
}

} // namespace

// When set-up fails the council is dropped, but update_music still runs to make up for the stop.
void show_council(int nation, bool cheat)
{
    stop_music();
    Council council(nation);
    if (council.set_up(cheat))
        council.run();
    update_music();
}

} // namespace qor
