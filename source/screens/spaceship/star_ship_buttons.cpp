// The spaceship screen's buttons, mouse and keys.
#include "host/graphics/palette.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "model/text/text_settings.h"
#include "screens/spaceship/star_ship.h"
#include "shell/window/colours.h"

namespace qor {
namespace {

constexpr int buttons_picture = 497;
constexpr Size close_size{52, 36};
constexpr Size launch_size{67, 36};
constexpr Rect left_place = Rect::from_size({501, 417}, close_size);
constexpr Rect right_place = Rect::from_size({559, 417}, launch_size);
// Faces lie side by side with a one-pixel gap: those of Close start at x 1, 54 and 107.
constexpr Point first_close_face{1, 1};
constexpr Point first_launch_face{1, 38};
constexpr int close_caption_colour = 139;
constexpr int launch_caption_colour = 198;
constexpr int blink_ms = 500;

/// The translated label would not fit the button.
std::string_view launch_caption()
{
    switch (language) {
    case Language::French: return "Lancer";
    case Language::German: return "Starten";
    default: return label_text(Label::Launch);
    }
}

} // namespace

bool StarShip::make_buttons()
{
    GRPort sheet;
    if (!screen_.load_picture(sheet, buttons_picture))
        return false;
    // The caption is drawn on the sheet before its cell is cut out, so it becomes part of the
    // sprite. cell then moves on by its width plus the gap, through Held, Lit and Plain.
    const auto cut = [&](Faces& faces, Rect cell, std::string_view caption, int colour) {
        QXSetColor(colour);
        for (Sprite& face : faces) {
            sheet.DrawStringInRectWithFont(small_font_, caption, cell, TextAlign::Center);
            face.ExtractRectKeyed(sheet, Colour::AlsoTransparent, cell);
            cell = cell.moved(cell.width() + 1, 0);
        }
    };
    cut(close_faces_, Rect::from_size(first_close_face, close_size), label_text(Label::Ok), close_caption_colour);
    cut(launch_faces_, Rect::from_size(first_launch_face, launch_size), launch_caption(), launch_caption_colour);
    return true;
}

// Other nations' ships can be viewed but not launched.
bool StarShip::offers_launch() const
{
    return nation_ == viewing_nation && state_ == State::Ready;
}

// Close takes the right place when it stands alone and gives it up to Launch when that is offered.
// draw_button follows the same rule, and the two must agree or clicks would land on the wrong
// button.
StarShip::Button StarShip::button_at(Point point) const
{
    if (right_place.contains(point))
        return offers_launch() ? Button::Launch : Button::Close;
    return offers_launch() && left_place.contains(point) ? Button::Close : Button::None;
}

void StarShip::draw_button(Button button, Face face)
{
    if (button == Button::Launch && !offers_launch())
        return;
    const Rect place = button == Button::Close && offers_launch() ? left_place : right_place;
    (button == Button::Close ? close_faces_ : launch_faces_)[face].Draw(window_, place.left, place.top);
    present(place);
}

void StarShip::draw_buttons()
{
    // In flight Close stands on the right, so the left place is blacked out, along with any star
    // there.
    if (state_ == State::InFlight)
        window_.FillColor(left_place, host::Color::Black);
    draw_button(Button::Close, Plain);
    draw_button(Button::Launch, Lit);
}

// Handlers can call this freely: it does nothing before the typing is done, and start ignores a
// timer already running.
void StarShip::resume_blinking()
{
    if (state_ != State::Ready || !typing_finished_)
        return;
    blink_timer_.start(blink_ms, [this] {
        blink_lit_ = !blink_lit_;
        draw_button(Button::Launch, blink_lit_ ? Lit : Plain);
    });
}

void StarShip::on_left_down(Point point)
{
    const Button button = button_at(point);
    if (held_ != Button::None || button == Button::None || (button == Button::Launch && !typing_finished_))
        return;
    held_ = button;
    // A tick of the blinking would otherwise paint over the held face.
    blink_timer_.stop();
    draw_button(held_, Held);
}

// The press stays alive off the button, which looks plain there and held again when the pointer
// returns.
void StarShip::on_mouse_move(Point point)
{
    if (held_ == Button::None)
        return;
    if (button_at(point) == held_) {
        blink_timer_.stop();
        draw_button(held_, Held);
    } else {
        draw_button(held_, Plain);
        resume_blinking();
    }
}

void StarShip::on_left_up(Point point)
{
    const Button released = std::exchange(held_, Button::None);
    if (released == Button::None)
        return;
    draw_button(released, Plain);
    // A release elsewhere cancels the press. On Close, a click during the typing just completes
    // the text, and the next one closes. Launch can't be pressed before the typing is done, so
    // Launching is followed by EndModal, and run takes over from there.
    if (button_at(point) == released) {
        if (released == Button::Launch)
            state_ = State::Launching;
        if (typing_finished_)
            window_.EndModal();
        else
            finish_typing();
    }
    resume_blinking();
}

// Keys act on Close alone, in the same two stages: finish the typing, then close.
void StarShip::on_key(int key_code)
{
    if (!is_dismissing_key(key_code))
        return;
    draw_button(Button::Close, Held);
    if (typing_finished_)
        return window_.EndModal();
    finish_typing();
    draw_button(Button::Close, Plain);
}

} // namespace qor
