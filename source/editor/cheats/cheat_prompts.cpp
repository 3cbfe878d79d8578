/*
 * Puts up the lists and number questions of the cheat commands and reduces their outcomes to one
 * value that a caller can test: `none` for a nation, an empty optional for a number. Both nation
 * pickers go through pick_among_living, which fills its list with add_living_nations and shows it
 * with run_list.
 */
#include "editor/cheats/cheat_prompts.h"

#include "base/numbers.h"
#include "editor/prompts.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/text/substitution.h"

namespace qor {
namespace {

int pick_among_living(int first_slot, int left_out)
{
    Popup popup;
    popup.load_section(debug_text_base, "PICKPLAYER", PopupFlag::Cancel);
    add_living_nations(popup, first_slot, left_out);
    popup.select_option(viewing_nation);
    const int nation = run_list(popup);
    return is_alive(nation) ? nation : none;
}

} // namespace

void add_living_nations(Popup& popup, int first_slot, int left_out)
{
    for (int nation = first_slot; nation < nation_slots; ++nation) {
        if (is_alive(nation) && nation != left_out)
            popup.add_option(nation_adjective(nation), nation);
    }
}

int run_list(Popup& popup)
{
    return popup.option_count() == 0 ? none : popup.run();
}

int pick_nation(bool with_barbarians)
{
    return pick_among_living(with_barbarians ? barbarians : first_nation, none);
}

int pick_nation_other_than(int nation)
{
    return pick_among_living(first_nation, nation);
}

std::optional<int> ask_in_range(std::string_view file_base, std::string_view key, int current, int lowest, int highest)
{
    // Zero means that a number was entered, and it is then read from number_slots[0]. Within 0 to
    // 100, a typed 250 comes back as 100.
    if (ask_signed_number(file_base, key, current) != 0)
        return std::nullopt;
    return clamp(number_slots[0], lowest, highest);
}

} // namespace qor
