#include "editor/prompts.h"

#include "base/strings.h"
#include "host/dialogs/message_box.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "shell/popup/popup.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int signed_number_length = 6;

bool section_exists(std::string_view file_base, std::string_view key)
{
    const bool found = open_text_section(file_base, key);
    close_text_file();
    return found;
}

bool is_in_city_file(std::string_view name)
{
    bool found = false;
    if (open_text_file("CITY", Presence::Optional)) {
        while (!found && next_text_line())
            found = equals_ignoring_case(text_line, name);
    }
    close_text_file();
    return found;
}

} // namespace

int ask_editor_text(std::string_view file_base, std::string_view key, int max_length, std::string_view default_text)
{
    return section_exists(file_base, key) ? ask_text(file_base, key, max_length, default_text) : popup_cancelled;
}

int ask_signed_number(std::string_view file_base, std::string_view key, int default_number)
{
    const int result = ask_editor_text(file_base, key, signed_number_length, std::to_string(default_number));
    number_slots[0] = leading_number(string_slots[0]);
    return result;
}

bool is_valid_rules_name(std::string_view name)
{
    name = trimmed(name);
    return !name.empty() && !name.starts_with(';') && !name.starts_with('@') && name.find(',') == name.npos;
}

std::optional<std::string> ask_rules_name(std::string_view key, int max_length, std::string_view old_name)
{
    const std::string offered(old_name.substr(0, max_length));
    while (ask_editor_text(debug_text_base, key, max_length, offered) != popup_cancelled) {
        // Trimmed, because that is how the rules file will give it back.
        if (is_valid_rules_name(string_slots[0]))
            return std::string(trimmed(string_slots[0]));
    }
    return std::nullopt;
}

bool check_city_name(std::string_view name)
{
    if (is_in_city_file(name))
        return true;
    set_string_slot(0, std::string(name)); // `name` may be a view of that very slot.
    return show_popup(debug_text_base, "NOCITY") == 0;
}

int show_game_popup_masked(std::string_view key, int default_option, std::uint16_t disabled_options, PopupFlags flags)
{
    Popup popup;
    if (!popup.load_section(game_text_base, key, flags, default_option))
        return popup_cancelled;

    const bool has_checks = popup.flags.has(PopupFlag::CheckBoxes);
    for (PopupOption& option : popup.options) {
        if (has_checks)
            option.checked = get_popup_check(option.id);
        if (option.id < popup_check_count && (disabled_options >> option.id & 1) != 0)
            popup.set_option_disabled(option.id);
    }

    const int result = popup.run();
    popup_extra_button = popup.extra_button_number;
    if (has_checks) {
        clear_popup_checks();
        for (const PopupOption& option : popup.options)
            set_popup_check(option.id, option.checked);
    }
    return result;
}

std::optional<int> choose_picture(std::string_view key, int count, std::string_view help_key)
{
    for (;;) {
        popup_extra_button = 0; // A missing section leaves it as it was.
        const int chosen = show_popup(debug_text_base, key, PopupFlag::Cancel);
        if (popup_extra_button == 0 || help_key.empty())
            return chosen >= 0 && chosen < count ? std::optional(chosen) : std::nullopt;
        show_editor_help(help_key);
    }
}

void show_editor_help(std::string_view key)
{
    show_popup(help_text_base, key);
}

void show_clamp_notice()
{
    show_popup(debug_text_base, "NOTICE");
}

void report_update_failure(std::string_view file_base)
{
    host::show_message_box({.caption = "File I/O Error",
                            .text = fmt::format("Error updating {}.{}", file_base, text_extension),
                            .icon = host::BoxIcon::Stop});
}

} // namespace qor
