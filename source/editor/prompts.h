// The questions and messages that the editors share. They open over the running editor, if there is one.
#pragma once

#include "shell/popup/show_popup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

/// `ask_text`, except that a missing section counts as Cancel.
int ask_editor_text(std::string_view file_base, std::string_view key, int max_length, std::string_view default_text);

/// Like `ask_number`, with room for a minus sign. The number, in 32 bits, is left in number slot 0.
int ask_signed_number(std::string_view file_base, std::string_view key, int default_number);

/// Whether the name can stand first in a line of the rules file and be read back.
bool is_valid_rules_name(std::string_view name);

/// Asks the editors' prompt `key` until the answer is a valid name; nothing after Cancel.
std::optional<std::string> ask_rules_name(std::string_view key, int max_length, std::string_view old_name);

/// True when the city-name file has the name, or the designer wants it all the same.
bool check_city_name(std::string_view name);

/// A section of the game text, with option i disabled when bit i of `disabled_options` is set. Otherwise like
/// `show_popup`, but a missing section counts as Cancel.
int show_game_popup_masked(std::string_view key, int default_option, std::uint16_t disabled_options, PopupFlags flags);

/// Asks which of `count` pictures to edit. The popup's extra button shows `help_key` and asks again.
std::optional<int> choose_picture(std::string_view key, int count, std::string_view help_key = {});

void show_editor_help(std::string_view key);

/// Says that a typed number was moved into its range.
void show_clamp_notice();

/// "Error updating RULES.TXT" for the `file_base` "RULES".
void report_update_failure(std::string_view file_base);

} // namespace qor
