/*
 * Shows a unit type's sound slots and lets the designer replace their WAV files. A slot's button
 * leads from the file chooser through an audition to a copy in the scenario's SOUND folder; a
 * double click on a slot's box plays its present sound. Files are named after the sound and not
 * the unit type, so a replacement is heard for other types that use the same sound.
 */
#include "editor/sprites/unit_sounds.h"

#include "base/files.h"
#include "base/paths.h"
#include "editor/editor_dialog.h"
#include "editor/sprites/unit_sound_slots.h"
#include "host/dialogs/file_chooser.h"
#include "host/dialogs/message_box.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "shell/media/sound_effects.h"
#include "shell/menus/main_window.h"
#include "shell/popup/popup.h"
#include "shell/popup/show_popup.h"
#include "shell/window/drawing.h"

namespace qor {
namespace {

constexpr Size dialog_size{540, 280};
constexpr int slots_per_row = 3;
constexpr int heading_top = 10;
constexpr int file_name_drop = 4;
constexpr int preview_sound_number = 0;

std::string sound_file_name(Sound sound)
{
    return std::string(sound_name(sound)) + ".WAV";
}

/// A failure is reported, and leaves the target as it was.
void copy_file_blocks(std::string_view source, std::string_view target)
{
    // The designer may pick the very file that is already in place; there is nothing to copy then.
    if (same_path(source, target))
        return;
    const std::optional<Bytes> contents = read_file(source);
    // The whole source is in memory before the target is touched, and a failed read skips the
    // replacement.
    if (!contents || !replace_file(target, *contents))
        host::show_message_box({.text = "Error copying file", .icon = host::BoxIcon::Stop});
}

/// Lets the designer listen to the file as often as they like. True when they want it.
bool audition(const std::string& path)
{
    Popup popup;
    popup.load_section(debug_text_base, "PLAYSOUND", {PopupFlag::Cancel, PopupFlag::Keep});
    while (!program_is_closing()) {
        const int result = popup.run();
        // Button number 0 closes the audition, and a result of 0 then means that the file is
        // wanted. Any other number plays the file and runs the popup again.
        if (popup.extra_button_number == 0)
            return result == 0;
        QXPlayWave(path, WaveMode::Once, preview_sound_number);
    }
    return false;
}

class UnitSoundsDialog final : public EditorDialog {
public:
    UnitSoundsDialog(std::string_view caption, int unit_type);

private:
    /// In the window.
    Rect slot_box(int slot) const;

    std::optional<std::string> ask_for_sound_file();
    void replace_sound(Sound sound);
    void play_sound_at(Point at);
    void paint_contents() override;

    // Worked out once, when the dialog opens; later changes to the row don't show here.
    const UnitSoundSlots slots_;
    std::array<SButton, SoundSlot::Count> slot_buttons_;
};

UnitSoundsDialog::UnitSoundsDialog(std::string_view caption, int unit_type)
    : EditorDialog(editor_workspace.editor, caption, dialog_size),
      slots_(assign_unit_sound_slots(unit_type, editor_workspace.rows[unit_type]))
{
    for (int slot = 0; slot < SoundSlot::Count; ++slot) {
        // Puts the button below its box. The halves are subtracted instead of shortened to one
        // fraction so that rounding cancels: at a button height of 25 the box starts at 37, the
        // move is 38, and the button lands at exactly 75.
        const Rect area = slot_box(slot).moved(0, 3 * button_height - 3 * button_height / 2);
        create_editor_button(slot_buttons_[slot], *this, EditWin::first_control_id + slot, area,
                             Label::FirstSoundSlot + slot, [this, slot] {
                                 if (slots_[slot])
                                     replace_sound(*slots_[slot]);
                             });
        slot_buttons_[slot].Enable(slots_[slot].has_value());
    }
    // A sound is copied as soon as it is chosen, so OK has no more to do than Cancel.
    add_bottom_row({{Label::Ok, [this] { EndModal(); }}});
    on_left_double_click = [this](Point at) { play_sound_at(at); };
}

Rect UnitSoundsDialog::slot_box(int slot) const
{
    // Three boxes of a quarter width, with gaps and margins of a sixteenth. At a client width of
    // 320 they start at 20, 120 and 220, and the last ends at 300.
    const int width = client_width / 4;
    const Point corner{client_width / 16 + 5 * width * (slot % slots_per_row) / 4,
                       3 * button_height / 2 + 4 * button_height * (slot / slots_per_row)};
    return Rect::from_size(origin() + corner, {width, button_height});
}

std::optional<std::string> UnitSoundsDialog::ask_for_sound_file()
{
    return host::choose_file({.title = label_text(Label::ChooseSoundTitle),
                              .name = "*.WAV",
                              .filters = {{label_text(Label::SoundFiles) + " (*.WAV)", "*.WAV"}},
                              .default_extension = "WAV",
                              .must_exist = true,
                              .owner = hwnd()});
}

void UnitSoundsDialog::replace_sound(Sound sound)
{
    // Turning a file down in the audition leads back to the chooser; cancelling the chooser is the
    // way out without a copy.
    while (!program_is_closing()) {
        const std::optional<std::string> path = ask_for_sound_file();
        if (!path)
            return;
        if (audition(*path))
            return copy_file_blocks(*path, join_path(join_path(scenario_folder, "SOUND"), sound_file_name(sound)));
    }
}

void UnitSoundsDialog::play_sound_at(Point at)
{
    for (int slot = 0; slot < SoundSlot::Count; ++slot) {
        if (slots_[slot] && slot_box(slot).contains(at)) {
            // The sound option is switched on just for this call, so the designer's own setting
            // comes back when the scope ends.
            const ScopedValue restored(game.options);
            game.options.set(GameOption::SoundEffects);
            play_sound(*slots_[slot]);
        }
    }
}

void UnitSoundsDialog::paint_contents()
{
    set_text_font(editor_font());
    set_text_colours(Colour::Black);
    draw_text_centred(*this, label_text(Label::SoundsHeading), client_x, client_y + heading_top, client_width);
    for (int slot = 0; slot < SoundSlot::Count; ++slot) {
        const Rect box = slot_box(slot);
        // Empty slots get a box as well, but no file name.
        draw_bevel(*this, box, Colour::Black, Colour::Black);
        if (slots_[slot])
            draw_text_centred(*this, sound_file_name(*slots_[slot]), box.left, box.top + file_name_drop, box.width());
    }
}

} // namespace

// `unit_type` indexes `editor_workspace.rows` without a check, so it must be from 0 to
// `item_count` - 1.
void edit_unit_sounds(std::string_view title, int unit_type)
{
    UnitSoundsDialog(title, unit_type).run();
}

} // namespace qor
