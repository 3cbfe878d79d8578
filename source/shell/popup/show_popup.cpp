/*
 * Shows popups in one call each: a function builds a Popup on the stack, loads its section, runs
 * it and returns the number it answered. What does not fit in that number is left in shared
 * variables: the ticked boxes in popup_checks, the extra button in popup_extra_button, and typed
 * answers in string slot 0 and number slot 0. The notice is the exception to the pattern, since it
 * has to outlive its call; it is owned by this file until it is closed, replaced or reset.
 */
#include "shell/popup/show_popup.h"

#include "base/resettable.h"
#include "base/strings.h"
#include "host/host.h"
#include "model/text/substitution.h"
#include "qx/pc/pump.h"
#include "shell/popup/popup.h"
#include "shell/popup/popup_pictures.h"

#include <algorithm>
#include <memory>

namespace qor {
namespace {

constexpr int number_field_length = 5;

std::unique_ptr<Popup> notice;

const OnReset reset_popups{[] {
    notice.reset();
    popup_checks = 0;
    popup_extra_button = 0;
}};

// Keeps the shifts below within the 16 bits of popup_checks. An option outside 0 to 15 is ignored
// when set and reads as unticked.
bool is_check_number(int option)
{
    return option >= 0 && option < popup_check_count;
}

// The popup dies with its caller, so the extra button is copied out as soon as run returns.
// ask_text and show_notice call run directly and leave the number of an earlier popup in place.
int run_and_note_button(Popup& popup)
{
    const int result = popup.run();
    popup_extra_button = popup.extra_button_number;
    return result;
}

// A null sprite shows the popup without a picture.
int show_with_sprite(std::string_view file_base, std::string_view key, PopupFlags flags, const Sprite* sprite, int zoom)
{
    Popup popup;
    popup.load_section(file_base, key, flags);
    if (sprite)
        popup.add_picture(*sprite);
    popup.set_picture_zoom(zoom);
    return run_and_note_button(popup);
}

int show_with_piece(std::string_view file_base, std::string_view key, PopupFlags flags, const Picture& piece)
{
    Popup popup;
    popup.load_section(file_base, key, flags);
    add_game_picture(popup, piece, piece.number);
    return run_and_note_button(popup);
}

} // namespace

void clear_popup_checks()
{
    popup_checks = 0;
}

// With a mask of binary 0101, switching option 1 on gives 0111, and switching option 0 off gives
// 0100.
void set_popup_check(int option, bool on)
{
    if (is_check_number(option))
        popup_checks = static_cast<std::uint16_t>(on ? popup_checks | 1 << option : popup_checks & ~(1 << option));
}

bool get_popup_check(int option)
{
    return is_check_number(option) && (popup_checks >> option & 1) != 0;
}

int show_popup(std::string_view key, PopupFlags flags, int default_option)
{
    return show_popup(game_text_base, key, flags, default_option);
}

int show_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int default_option,
               const PopupHost& host)
{
    // When the section is missing, popup_checks and popup_extra_button keep their old values.
    Popup popup;
    if (!popup.load_section(file_base, key, flags, default_option, host))
        return default_option;
    // Asks the popup and not the parameter, because the section itself can turn on check boxes
    // with its CHECKBOX keyword.
    if (!popup.flags.has(PopupFlag::CheckBoxes))
        return run_and_note_button(popup);

    for (PopupOption& option : popup.options)
        option.checked = get_popup_check(option.id);
    const int result = run_and_note_button(popup);
    // Cleared first so that bits without an option in this popup do not survive: options 0 to 2
    // leave bits 3 to 15 at 0.
    clear_popup_checks();
    for (const PopupOption& option : popup.options)
        set_popup_check(option.id, option.checked);
    return result;
}

int show_picture_popup(std::string_view file_base, std::string_view key, PopupFlags flags, const Sprite& sprite,
                       int zoom)
{
    return show_with_sprite(file_base, key, flags, &sprite, zoom);
}

int show_advance_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int advance, int zoom)
{
    return show_with_sprite(file_base, key, flags, picture_sprite(Picture::advance(advance)), zoom);
}

int show_improvement_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int improvement,
                           int zoom)
{
    return show_with_sprite(file_base, key, flags, picture_sprite(Picture::improvement(improvement)), zoom);
}

int show_unit_type_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int unit_type, int zoom)
{
    return show_with_sprite(file_base, key, flags, picture_sprite(Picture::unit_type(unit_type)), zoom);
}

int show_city_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int city)
{
    return show_with_piece(file_base, key, flags, Picture::city(city));
}

int show_unit_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int unit)
{
    return show_with_piece(file_base, key, flags, Picture::unit(unit));
}

int ask_text(std::string_view file_base, std::string_view key, int max_length, std::string_view default_text)
{
    Popup popup;
    // The answer goes into a string slot, so the field may not be longer than one.
    max_length = std::min(max_length, static_cast<int>(max_string_slot_length));
    if (!popup.load_input_section(file_base, key, max_length, default_text, PopupFlag::Cancel))
        return 0;
    const int result = popup.run();
    // The first field's text is stored whatever run answered, so a caller has to look for
    // popup_cancelled before using it.
    if (!popup.inputs.empty())
        set_string_slot(0, popup.inputs.front().value);
    return result;
}

int ask_number(std::string_view file_base, std::string_view key, int default_number)
{
    // The number makes the trip as text through string slot 0, which is therefore overwritten too.
    // Five digits allow up to 99999.
    const int result = ask_text(file_base, key, number_field_length, std::to_string(default_number));
    number_slots[0] = leading_number(string_slots[0]);
    return result;
}

void show_notice(std::string_view key)
{
    close_notice();
    notice = std::make_unique<Popup>();
    host::at_stop([] { notice.reset(); });
    if (notice->load_section(game_text_base, key, PopupFlag::Modeless)) {
        // A modeless popup does not hold up the caller, so it is painted here at once instead of
        // waiting for the next pass through the events.
        notice->run();
        QXPumpPaint();
    }
}

void close_notice()
{
    // With no notice up this does nothing. Otherwise the pump repaints what the notice covered.
    if (notice) {
        notice.reset();
        QXPumpPaint();
    }
}

} // namespace qor
