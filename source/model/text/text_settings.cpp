/*
 * Sets the language and the places of the text files, going through set_language so that the
 * extension follows the language.
 */
#include "model/text/text_settings.h"

#include "base/resettable.h"

namespace qor {
namespace {

const OnReset reset_settings{[] { reset_text_settings("."); }};

} // namespace

void set_language(int chosen)
{
    language = chosen;
    text_extension = chosen == Language::French ? "FRE" : chosen == Language::German ? "GER" : "TXT";
}

void reset_text_settings(std::string folder)
{
    set_language(Language::English);
    game_text_base = "GAME";
    rules_text_base = "RULES";
    // Copied first, because the next line moves the string away.
    game_folder = folder;
    scenario_folder = std::move(folder);
}

} // namespace qor
