#include "editor/cheats/cheat_prompts.h"

#include "base/numbers.h"
#include "editor/prompts.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/text/substitution.h"

namespace qor {

void add_living_nations(Popup& popup, int first_slot)
{
    for (int nation = first_slot; nation < nation_slots; ++nation) {
        if (is_alive(nation))
            popup.add_option(nation_adjective(nation), nation);
    }
}

int run_list(Popup& popup)
{
    return popup.option_count() == 0 ? none : popup.run();
}

int pick_nation(bool with_barbarians)
{
    Popup popup;
    popup.load_section(debug_text_base, "PICKPLAYER", PopupFlag::Cancel);
    add_living_nations(popup, with_barbarians ? barbarians : first_nation);
    popup.select_option(viewing_nation);
    const int nation = run_list(popup);
    return is_alive(nation) ? nation : none;
}

std::optional<int> ask_in_range(std::string_view file_base, std::string_view key, int current, int lowest, int highest)
{
    if (ask_signed_number(file_base, key, current) != 0)
        return std::nullopt;
    return clamp(number_slots[0], lowest, highest);
}

} // namespace qor
