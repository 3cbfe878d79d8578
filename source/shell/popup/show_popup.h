// Popups in one call. Fill the substitution slots first (model/text/substitution.h).
//
//     show_popup("SAVEOK");
//     if (show_popup("REALLYQUIT", PopupFlag::Cancel) == 1) ...
//     show_popup(debug_text_base, "PICKNATION", PopupFlag::Cancel, current);
//
// Each answers as `Popup::run` does: the chosen option's number, `popup_cancelled`, or 0 for a plain OK. The forms
// without a file name read the game text.
#pragma once

#include "model/text/text_settings.h"
#include "shell/popup/popup_content.h"

#include <cstdint>
#include <string_view>

namespace qor {

inline constexpr std::string_view debug_text_base = "DEBUG";
inline constexpr std::string_view help_text_base = "HELP";

/// The number, from 1, of the extra button that closed the last popup shown here; 0 when none did.
inline int popup_extra_button = 0;

/// Bit i is option i of a popup with check boxes: `show_popup` reads it before and writes it after, even on Cancel.
inline std::uint16_t popup_checks = 0;
inline constexpr int popup_check_count = 16;
void clear_popup_checks();
void set_popup_check(int option, bool on);
bool get_popup_check(int option);

/// A missing section shows nothing and answers `default_option`.
int show_popup(std::string_view key, PopupFlags flags = {}, int default_option = 0);
int show_popup(std::string_view file_base, std::string_view key, PopupFlags flags = {}, int default_option = 0,
               const PopupHost& host = {});

int show_picture_popup(std::string_view file_base, std::string_view key, PopupFlags flags, const Sprite& sprite,
                       int zoom = 0);
int show_advance_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int advance, int zoom = 0);
/// Wonders too.
int show_improvement_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int improvement,
                           int zoom = 0);
int show_unit_type_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int unit_type,
                         int zoom = 0);
/// These two draw the city or unit as the map does.
int show_city_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int city);
int show_unit_popup(std::string_view file_base, std::string_view key, PopupFlags flags, int unit);

/// Answers 0 or `popup_cancelled`, and either way leaves the text in string slot 0.
int ask_text(std::string_view file_base, std::string_view key, int max_length, std::string_view default_text);
/// The same, and leaves the value in number slot 0.
int ask_number(std::string_view file_base, std::string_view key, int default_number);

/// A section of the game text that stays up while play goes on, in place of the one before.
void show_notice(std::string_view key);
void close_notice();

} // namespace qor
