/*
 * Takes the language from the settings, or asks for it and stores the answer. The stored number is
 * one more than the place in language_names, so that 0 can mean that nothing has been chosen yet.
 */
#include "shell/start/language.h"

#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "shell/popup/popup.h"
#include "shell/start/settings.h"

#include <array>

namespace qor {
namespace {

constexpr std::array<std::string_view, 3> language_names{"English", "Francais", "Deutsch"};
using Availability = std::array<bool, language_names.size()>;

// Reads one line per language, in the order of language_names; a missing line or a 0 withdraws
// that language. If none is left, all are offered, so ask_language can rely on having at least one
// option.
Availability read_available_languages()
{
    Availability available{};
    if (open_text_section("INTER.DAT", "KEY", Presence::Optional)) {
        for (bool& offered : available)
            offered = next_text_line() && next_text_number() != 0;
        close_text_file();
    }
    if (available == Availability{})
        available.fill(true);
    return available;
}

int ask_language()
{
    const Availability available = read_available_languages();
    Popup popup(PopupFlag::Cancel);
    for (int id = 0; id < std::ssize(available); ++id) {
        if (available[id])
            popup.add_option(language_names[id], id);
    }
    // A single language is taken without asking. With the flags 0, 0 and 1 that is id 2, which
    // choose_language stores as 3.
    return popup.option_count() > 1 ? popup.run() : popup.options.front().id;
}

} // namespace

bool choose_language()
{
    int chosen = read_setting(IniKey::Language) - 1;
    if (chosen < 0) {
        chosen = ask_language();
        write_setting(IniKey::Language, std::to_string(chosen + 1));
    }
    set_language(chosen);
    return chosen != Language::Cancelled;
}

} // namespace qor
